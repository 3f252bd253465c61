/*
 * Drives the neck through reach, hold, scroll and return by setting the animator's Speed and its
 * bite bool. OnExtendBegin starts a reach, UpdateExtend carries it on frame by frame until the
 * joint controller is given the target, and OnShrinkBegin with UpdateShrink plays the way back.
 * Near the end of the animation _limitOver adds stretch, which ApplyOverStretch turns into scales.
 * OnCreate has to collect the bones first, and UpdateRecord has to run in each frame of a reach,
 * as GetBodyBoneInfo then returns the recorded poses.
 */
#include "snake/body/SnakeAnimeController.h"

#include "engine/animation/Animator.h"
#include "snake/body/SnakeJointController.h"

using namespace engine;

namespace QZ {
namespace {

constexpr int kBiteState = NameHash("Base Layer.Bite");
constexpr int kSpeed = NameHash("Speed");

// Normalised times in the bite animation.
constexpr float kShortestScroll = 0.1f;
constexpr float kStraightening = 0.7f;
constexpr float kOverStretchFrom = 0.9f;
constexpr float kLongestScroll = 0.95f;

// A full-rate frame of 0.02 s gives an amount of 0.02 * 0.55 = 0.011, which the two shares below
// turn into a step of animation or of stretch.
constexpr float kScrollPace = 0.55f;
constexpr float kAnimationShare = 0.025f;
constexpr float kOverStretchShare = 0.04f;
constexpr float kStraightNeckBoost = 4.0f;
constexpr float kNearestHead = 1.5f;  ///< to the hand, when scrolling back

SnakeAnimeController::Record PoseOf(const Transform& bone) {
    return {bone.Position(), bone.Rotation()};
}

}  // namespace

void SnakeAnimeController::Describe(Schema<SnakeAnimeController>& schema) {
    schema.Required("_meshRoot", &SnakeAnimeController::_meshRoot)
        .Required("_scaleBodyTrans", &SnakeAnimeController::_scaleBodyTrans)
        .Required("_scaleHeadTrans", &SnakeAnimeController::_scaleHeadTrans)
        .Required("_animator", &SnakeAnimeController::_animator)
        .Field("_actionName", &SnakeAnimeController::_actionName)
        .Field("_extendSpeed", &SnakeAnimeController::_extendSpeed)
        .Field("_shrinkSpeed", &SnakeAnimeController::_shrinkSpeed)
        .Field("_scrollSpeed", &SnakeAnimeController::_scrollSpeed)
        .Required("_jointController", &SnakeAnimeController::_jointController)
        .Field("_flexibleTimeMax", &SnakeAnimeController::_flexibleTimeMax)
        .Field("_overrideControllers", &SnakeAnimeController::_overrideControllers)
        .Event("_onExtendBegin", &SnakeAnimeController::_onExtendBegin)
        .Event("_onExtendEnd", &SnakeAnimeController::_onExtendEnd)
        .Event("_onBite", &SnakeAnimeController::_onBite)
        .Event("_onShrinkBegin", &SnakeAnimeController::_onShrinkBegin)
        .Event("_onShrinkEnd", &SnakeAnimeController::_onShrinkEnd);
}

void SnakeAnimeController::OnCreate() {
    _bones = SnakeSkeleton::Collect(*_meshRoot);
    _records.resize(_bones.body.size());
    // Only x is read, which stands for the whole scale as long as the ancestors are scaled evenly.
    _adjustScale = AncestorScale(GetTransform()).x;
    if (_bones.body.empty()) ReportError("_meshRoot has no body bones");
}

void SnakeAnimeController::OnExtendBegin() {
    _limitOver.SetTimeMax(_flexibleTimeMax);
    if (!_actionName.empty()) {
        _animator->SetFloat(kSpeed, _extendSpeed);
        _animator->SetBool(_actionName, true);
    }
    _onExtendBegin();
    _status = Status::Extend;
}

// Arrival means that the target no longer lies ahead of the last body bone. With the joint
// controller facing +z and the target at z = 2, a bone at 1.9 gives +0.1 and the reach goes on; at
// 2.05 it gives -0.05 and the reach ends. Running out of reach ends it too, still with the target
// as the bite point.
void SnakeAnimeController::UpdateExtend(const Vec3& targetPoint, Object* targetObject, bool isMoveInteraction) {
    if (!HasRunOutOfReach()) {
        const Vec3 toTarget = targetPoint - _bones.body.back()->Position();
        if (Dot(_jointController->GetTransform().Forward(), toTarget) > 0.0f) return;
    }

    _bitePoint = targetPoint;
    _onExtendEnd();
    if (!isMoveInteraction) _onBite();
    // Whoever hears of the bite may make the snake let go, and nothing would ever release a joint made after that.
    if (_status != Status::Extend) return;
    _jointController->OnBite(targetObject, _bitePoint, isMoveInteraction);
    // Freezes the animation where the reach ended; scrolling then moves it in steps.
    _animator->SetFloat(kSpeed, 0.0f);
    _status = Status::Bite;
}

// Near the end of the animation this stretches the neck, for as long as it will go.
bool SnakeAnimeController::HasRunOutOfReach() {
    if (!IsBiteState() || GetAnimationNoralizeTime() < kOverStretchFrom) return false;
    if (_limitOver.IsExtendMax()) return true;
    // With a limit of 0.6 s, 0.3 s of stretching gives a scale of 1 + 1.85 * 0.5 = 1.925, and the
    // full time gives 2.85.
    _limitOver.Extend(Time::Delta());
    ApplyOverStretch();
    return false;
}

void SnakeAnimeController::OnShrinkBegin() {
    // An animation that has overrun plays back from its end.
    RestartStateAt(GetAnimationNoralizeTime());
    _limitOver.SetTimeMax(_flexibleTimeMax);
    _onShrinkBegin();
    _status = Status::Shrink;
}

// The stretch and the animation wind back together, and the bool is cleared only when both are at
// zero. The result turns true on a later call, which finds the bool cleared.
bool SnakeAnimeController::UpdateShrink() {
    if (!_animator->GetBool(_actionName)) return true;

    if (!_limitOver.IsExtendMin()) {
        _limitOver.Shrink(Time::Delta());
        ApplyOverStretch();
    }
    // Also catches the zero speed left by a bite; once the speed is negative it is left alone.
    if (IsBiteState() && _animator->GetFloat(kSpeed) >= 0.0f) _animator->SetFloat(kSpeed, -_shrinkSpeed);
    if (_limitOver.IsExtendMin() && GetAnimationNoralizeTime() <= 0.0f) _animator->SetBool(_actionName, false);
    return false;
}

void SnakeAnimeController::RequestIdle() {
    if (_status == Status::Idle) return;
    _limitOver.Init();
    _animator->SetBool(_actionName, false);
    _animator->SetFloat(kSpeed, _extendSpeed);
    ApplyOverStretch();
    _onShrinkEnd();
    _status = Status::Idle;
}

bool SnakeAnimeController::RequestUnbite() {
    if (!IsOut()) return false;
    // Set ahead of OnShrinkBegin, so its event handlers find IsOut() false and can't start a
    // second return through here.
    _status = Status::Shrink;
    OnShrinkBegin();
    return true;
}

void SnakeAnimeController::ReceiveTap() {
    if (_status == Status::Idle) {
        OnExtendBegin();
    } else if (_status == Status::Bite) {
        _jointController->ForceJointBreak();
    } else {
        OnShrinkBegin();
    }
}

bool SnakeAnimeController::AdditiveNormalizeTime(const Vec3& headModelPosition, float sign, float rate) {
    // The floor at zero keeps a negative rate from reversing the direction that the sign has
    // chosen.
    const float amount = std::max(0.0f, Time::Delta() * kScrollPace * rate);
    if (sign >= 0.0f) return ScrollOut(amount);

    if (Distance(_jointController->GetTransform().Position(), headModelPosition) > kNearestHead)
        return ScrollIn(amount);
    _limitOver.Init();
    return false;
}

bool SnakeAnimeController::ScrollOut(float amount) {
    if (GetAnimationNoralizeTime() < kLongestScroll) {
        AdvanceAnimation(_scrollSpeed, amount);
        return true;
    }
    if (_limitOver.IsExtendMax()) return false;
    _limitOver.Extend(amount * kOverStretchShare);
    ApplyOverStretch();
    return true;
}

// Undoes ScrollOut in reverse order: the stretch goes first, then the animation.
bool SnakeAnimeController::ScrollIn(float amount) {
    if (!_limitOver.IsExtendMin()) {
        _limitOver.Shrink(amount * kOverStretchShare);
        ApplyOverStretch();
        return true;
    }
    if (GetAnimationNoralizeTime() <= kShortestScroll) return false;
    AdvanceAnimation(-_scrollSpeed, amount);
    // A step can overshoot the lower limit, for example from 0.101 to 0.099, so the time is set
    // back to 0.1.
    if (GetAnimationNoralizeTime() < kShortestScroll) RestartStateAt(kShortestScroll);
    return true;
}

// Steps are longer near the end of the animation, where the neck is straightest and the head moves least.
void SnakeAnimeController::AdvanceAnimation(float speed, float amount) {
    // At 0.8, halfway between 0.7 and 0.9, this is 0.5 and the step is 2.5 times the normal one.
    const float straightness = InverseLerp(kStraightening, kOverStretchFrom, GetAnimationNoralizeTime());
    _animator->SetFloat(kSpeed, speed);
    _animator->Advance(amount * Lerp(1.0f, kStraightNeckBoost, straightness) * kAnimationShare);
    _animator->SetFloat(kSpeed, 0.0f);
}

void SnakeAnimeController::RestartStateAt(float normalizedTime) {
    _animator->Play(_animator->CurrentState().fullPathHash, 0, normalizedTime);
}

void SnakeAnimeController::ApplyOverStretch() {
    const float rate = _limitOver.GetExtendRate();
    _scaleBodyTrans->SetLocalScale(kOne * rate);
    // The inverse scale cancels the body's for a head that hangs below it: 2 * 0.5 = 1.
    _scaleHeadTrans->SetLocalScale(kOne / rate);
}

void SnakeAnimeController::UpdateRecord() {
    for (std::size_t i = 0; i < _records.size(); ++i) _records[i] = PoseOf(*_bones.body[i]);
}

void SnakeAnimeController::SetLeftHandMode(bool value) {
    _isLeftHand = value;
    const std::size_t index = value ? 1 : 0;
    Animator* animator = GetComponent<Animator>();
    if (animator != nullptr && index < _overrideControllers.size()) animator->SetOverrides(_overrideControllers[index]);
}

SnakeAnimeController::Record SnakeAnimeController::GetBodyBoneInfo(int index) const {
    const Transform* bone = GetBoneTrans(index);
    if (bone == nullptr) return {};
    // GetBoneTrans has checked the index, and _records has one entry for each body bone, so the
    // same index fits both.
    return _status == Status::Extend ? _records[index] : PoseOf(*bone);
}

SnakeAnimeController::Record SnakeAnimeController::GetHeadBoneInfo(int index) const {
    return index >= 0 && index < _bones.HeadCount() ? PoseOf(*_bones.head[index]) : Record();
}

Transform* SnakeAnimeController::GetBoneTrans(int index) const {
    return index >= 0 && index < _bones.BodyCount() ? _bones.body[index].Get() : nullptr;
}

Vec3 SnakeAnimeController::GetRecordLastBonePosition() const {
    return _records.empty() ? kZero : _records.back().Position;
}

bool SnakeAnimeController::IsPauseAnimator() const {
    return Approximately(_animator->Speed(), 0.0f);
}

float SnakeAnimeController::GetAnimationNoralizeTime() const {
    // An overrun time such as 1.3 is read as 1.
    return Clamp01(_animator->CurrentState().normalizedTime);
}

bool SnakeAnimeController::IsBiteState() const {
    return _animator->CurrentState().fullPathHash == kBiteState;
}

}  // namespace QZ
