/*
 * Turns the pull of a biting snake into quarter turns of a die. While the status is `Default`,
 * each frame measures the pull, picks the horizontal axis nearest to it and checks the square
 * beyond; a roll that passes stores its edge and axis and switches to `Animation`. From then on
 * the pose is computed from the stored start pose and the elapsed time. At the end the new pose
 * becomes the base for the next choice of axes, the event colliders judge it, and the pull counts
 * again.
 */
#include "gimmicks/dice/DiceGimmick.h"

#include <cmath>

#include "core/hub/SystemManager.h"
#include "engine/physics/Physics.h"
#include "foundation/math/Fuzzy.h"
#include "gimmicks/judging/GimmickEventCollider.h"
#include "snake/body/SnakeControllerMain.h"
#include "snake/body/SnakeJointController.h"

using namespace engine;

namespace QZ::Gimmick {
namespace {

constexpr float kVerticalAxis = 0.8f;  ///< the least upward part of the axis that stands upright
constexpr float kRayHeight = 0.5f;     ///< above the bottom edge
constexpr float kRayBackOff = 0.1f;    ///< inside the die, so that its own box is not met
constexpr float kRayLength = 1.0f;
constexpr float kRollingGrade = 0.5f;   ///< of the pull between the two powers
constexpr float kLeastHoldTime = 0.1f;  ///< seconds
constexpr float kQuarterTurn = 90.0f;

}  // namespace

void DiceGimmick::Describe(Schema<DiceGimmick>& schema) {
    schema.Field("_needPowerMin", &DiceGimmick::_needPowerMin)
        .Field("_needPowerMax", &DiceGimmick::_needPowerMax)
        .Field("_fieldVolume", &DiceGimmick::_fieldVolume)
        .Field("_eventCollides", &DiceGimmick::_eventCollides)
        .Field("_rotDuration", &DiceGimmick::_rotDuration)
        .Field("_rotStartValue", &DiceGimmick::_rotStartValue);
}

void DiceGimmick::Start() {
    _basePosition = GetTransform().Position();
    _baseRotation = GetTransform().Rotation();
    _cashedCollider = GetComponent<BoxCollider>();
}

void DiceGimmick::Update() {
    // The two tests are separate on purpose of order: a roll begun by the first gets its first
    // step from the second in the same frame.
    if (_status == Status::Default) RotationManual(false);
    if (_status == Status::Animation) RotationAuto();
}

// During a roll the pose is half way and the snake has let go already: a late break of the bite means nothing then.
void DiceGimmick::OnJointBreakEvent() {
    if (_status == Status::Default) RotationManual(true);
}

// Each check returns without touching the status, so a refused roll is simply tried again in the
// next frame for as long as the bite lasts.
void DiceGimmick::RotationManual(bool isJointBreak) {
    SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController();
    if (snake == nullptr) return;

    Vec3 bitePoint, stretch;
    // On a break no transform is passed, since the bite on this die is already over. A failed
    // query also restarts the hold time.
    if (!snake->GetStrechParameter(bitePoint, stretch, isJointBreak ? nullptr : &GetTransform())) {
        _biteTimer = 0.0f;
        return;
    }
    // Counts the time of the bite, not of a strong pull: a hard tug after a long weak hold meets
    // the time limit at once.
    _biteTimer += Time::Delta();

    Vec3 rollDirection;
    if (!UpdateRotationAroundParameter(rollDirection)) return;
    if (!LandsOnBoard(rollDirection)) return;

    // The ray starts 0.1 inside the face and is 1 long, so it looks 0.9 beyond the die, at a
    // height of 0.5 above the bottom edge whatever the die's scale.
    const Vec3 rayStart = _rotateAroundParam.point + kUp * kRayHeight - rollDirection * kRayBackOff;
    if (Physics::Raycast({rayStart, rollDirection}, kRayLength, {.triggers = Triggers::Ignore})) return;

    if (!isJointBreak) {
        namespace Fuzzy = Tuvesk::Vuvorire::Utility::Fuzzy;
        // The comparison is strict: a grade of exactly one half does not roll the die.
        if (Fuzzy::Grade(Length(stretch), _needPowerMin, _needPowerMax) <= kRollingGrade) return;
        if (_biteTimer < kLeastHoldTime) return;
    }

    _rotTimer = 0.0f;
    // The roll is computed from the pose at this moment, so both values must be taken before the
    // status changes and the die starts to move.
    _basePosition = GetTransform().Position();
    _baseRotation = GetTransform().Rotation();
    _status = Status::Animation;
    snake->ForceFinishAction();
    System::SystemManager::Instance()->Sound().PlaySE(SoundKey::SE_GIMMICK_DICE, GetTransform().Position());
}

void DiceGimmick::RotationAuto() {
    _rotTimer += Time::Delta();
    const float progress = Clamp01(_rotTimer / _rotDuration);
    const float angle = _rotStartValue + (kQuarterTurn - _rotStartValue) * progress;

    Transform& die = GetTransform();
    // Going back to the start pose and turning by the whole angle keeps rounding errors from
    // adding up over the frames. With a start value of 0 and a duration of 0.3 s, the angle is 45
    // degrees after 0.15 s.
    die.SetPosition(_basePosition);
    die.SetRotation(_baseRotation);
    die.RotateAround(_rotateAroundParam.point, _rotateAroundParam.direction, angle);
    if (progress < 1.0f) return;

    // The resting pose is stored before the judging, and the status changes after it, so a break
    // of the bite reported by a judge cannot start another roll in between.
    _basePosition = die.Position();
    _baseRotation = die.Rotation();
    for (System::GimmickEventCollider* collider : _eventCollides) {
        if (collider != nullptr) collider->Judge();
    }
    _status = Status::Default;
}

bool DiceGimmick::UpdateRotationAroundParameter(Vec3& rollDirection) {
    const Transform& die = GetTransform();
    const Vec3 bottom = die.Position() - kUp * (die.LocalScale().y * 0.5f);
    UpdateDirections();
    const auto [index, sign] = GetDirectionsIndex();
    if (index < 0) return false;

    rollDirection = sign * _directions[index];
    // This order of the factors tips the top toward the roll. For a die of scale 2 at (0, 1, 0)
    // rolling along +x, the edge point is (1, 0, 0) and the axis (0, 0, -1), and a quarter turn
    // brings the centre to (2, 1, 0).
    _rotateAroundParam.direction = Cross(rollDirection, -kUp);
    _rotateAroundParam.point = bottom + rollDirection * (die.LocalScale().x * 0.5f);
    return true;
}

// Moves the two horizontal axes into the first two slots by dropping the upright one; the third
// slot is not read afterwards. If the right axis stands upright, forward and up remain. When no
// axis reaches the threshold, forward is dropped.
void DiceGimmick::UpdateDirections() {
    _directions = {_baseRotation * kForward, _baseRotation * kRight, _baseRotation * kUp};
    if (std::abs(_directions[0].y) >= kVerticalAxis ||
        (std::abs(_directions[1].y) < kVerticalAxis && std::abs(_directions[2].y) < kVerticalAxis)) {
        _directions[0] = _directions[1];
        _directions[1] = _directions[2];
    } else if (std::abs(_directions[1].y) >= kVerticalAxis) {
        _directions[1] = _directions[2];
    }
}

std::pair<int, float> DiceGimmick::GetDirectionsIndex() const {
    const SnakeControllerMain* snake = SnakeControllerMain::GetLiveSnake();
    // Without a live snake the choice falls on the first axis in its positive sense.
    if (snake == nullptr) return {0, 1.0f};

    const SnakeJointController& joints = snake->GetJointController();
    const Quat end = joints.GetSplineEndTransform().Rotation();
    const Vec3 projected = ProjectOnPlane(joints.GetTransform().Forward(), end * kForward);
    // The projection lies in the plane across the spline end's forward axis. Turning that end's
    // backward axis to world up lays this plane flat, so the pull can be compared with the die's
    // horizontal axes.
    const Vec3 pull = Normalized(FromToRotation(end * -kForward, kUp) * projected);

    const float along0 = Dot(_directions[0], pull);
    const float along1 = Dot(_directions[1], pull);
    if (along0 == 0.0f && along1 == 0.0f) return {-1, 0.0f};
    const int index = std::abs(along1) > std::abs(along0) ? 1 : 0;
    // The larger part wins, a tie goes to the first axis, and the sign turns the axis toward the
    // pull: parts of 0.3 and -0.9 give index 1 and sign -1.
    return {index, (index == 0 ? along0 : along1) < 0.0f ? -1.0f : 1.0f};
}

// The board's centre is taken along its axes without its scale.
bool DiceGimmick::LandsOnBoard(const Vec3& rollDirection) const {
    if (!_fieldVolume || !_cashedCollider) return true;
    const Transform& board = _fieldVolume->GetTransform();
    const Vec3& center = _fieldVolume->Center();
    // The die's centre after the roll, one width further on, shifted so that the middle of the
    // board counts as zero. On a board of size 4 a local x from -2 to 2 is accepted, the borders
    // included; height is not tested.
    const Vec3 target = GetTransform().Position() +
                        rollDirection * (_cashedCollider->Size().x * GetTransform().LocalScale().x) -
                        (board.Forward() * center.z + board.Right() * center.x + board.Up() * center.y);
    const Vec3 local = board.InverseTransformPoint(target);
    const Vec3& size = _fieldVolume->Size();
    return std::abs(local.x) <= size.x * 0.5f && std::abs(local.z) <= size.z * 0.5f;
}

}  // namespace QZ::Gimmick
