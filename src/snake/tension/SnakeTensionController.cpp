/*
 * Keeps a box collider stretched from the snake's point to the bite while something is held, and
 * steers it toward the point's heading. The bite signals of `SnakeControllerBase` switch
 * `_isBited`, which gates Update, the reel handlers and new contacts. While a contact lasts,
 * Update asks the swipe action to reel down; the box's length changes in the handlers of that
 * action's reel signals, not in the request. Without a collider the box is left out, but Update
 * still turns the transform.
 */
#include "snake/tension/SnakeTensionController.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "foundation/debug/LogOverlay.h"
#include "snake/SnakeControllerBase.h"
#include "snake/tension/BiteTension.h"
#include "snake/tension/SnakeSwipeAction.h"

using namespace engine;

namespace QZ {

void SnakeTensionController::Describe(Schema<SnakeTensionController>& schema) {
    schema.Required("_snakePointTrans", &SnakeTensionController::_snakePointTrans)
        .Required("_biteTension", &SnakeTensionController::_biteTension)
        .Required("_swipeAction", &SnakeTensionController::_swipeAction)
        .Field("_snakePointRotationRate", &SnakeTensionController::_snakePointRotationRate)
        .Field("_colliderScaleAdjustRate", &SnakeTensionController::_colliderScaleAdjustRate)
        .Field("_biteTensionReelDownSpeed", &SnakeTensionController::_biteTensionReelDownSpeed)
        .Field("_isDebugEnable", &SnakeTensionController::_isDebugEnable)
        .Field("_logCanvas", &SnakeTensionController::_logCanvas);
}

// The box waits disabled at a stub length of 0.2, the same state that OnUnbite restores. Without a
// `Body`, Update turns the transform directly.
void SnakeTensionController::Start() {
    _collider = GetComponent<BoxCollider>();
    if (_collider) {
        _collider->SetEnabled(false);
        SetColliderSize(0.2f);
    }
    _cashedRidigbody = GetComponent<Body>();

    using TembrikLibrary::DebugUI::LogManager;
    if (_isDebugEnable && _logCanvas && LogManager::Instance()) {
        _logCanvas = &LogManager::Instance()->CreateCanvas();
        _logCanvas->GetTransform().SetLocalPosition({0, 18, 0});
        _logCanvas->GetTransform().SetLocalRotation(kIdentity);
        _logCanvas->SetHorizontalAlignment(TembrikLibrary::DebugUI::EHorizontalAlignment::Center);
    }
}

void SnakeTensionController::OnEnable() {
    if (SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController()) {
        snake->OnBited.Add(this, &SnakeTensionController::OnBite);
        snake->OnUnbited.Add(this, &SnakeTensionController::OnUnbite);
    }
    _swipeAction->OnReelUp.Add(this, &SnakeTensionController::OnReelUp);
    _swipeAction->OnReelDown.Add(this, &SnakeTensionController::OnReelDown);
}

// Undoes OnEnable, so enabling again does not subscribe the handlers twice.
void SnakeTensionController::OnDisable() {
    if (SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController()) {
        snake->OnBited.RemoveAll(this);
        snake->OnUnbited.RemoveAll(this);
    }
    if (_swipeAction) {
        _swipeAction->OnReelUp.RemoveAll(this);
        _swipeAction->OnReelDown.RemoveAll(this);
    }
}

// The centre moves with the length to keep the near face at the origin: a `dist` of 4 puts the
// centre at z = 2, so the box spans 0 to 4. Callers check `_collider` first.
void SnakeTensionController::SetColliderSize(float dist) {
    const Vec3 center = _collider->Center();
    const Vec3 size = _collider->Size();
    _collider->SetCenter({center.x, center.y, dist * 0.5f});
    _collider->SetSize({size.x, size.y, dist});
}

void SnakeTensionController::OnBite(const Vec3& pos) {
    _isBited = true;
    _contactList.clear();
    if (!_collider) return;
    // The pose comes first because the length is measured from the new position, and the collider
    // is enabled last, when it already has its new length.
    GetTransform().SetPose(_snakePointTrans->Position(), _snakePointTrans->Rotation());
    SetColliderSize(Distance(GetTransform().Position(), pos));
    _collider->SetEnabled(true);
}

void SnakeTensionController::OnUnbite() {
    _isBited = false;
    // Cleared here so that the next bite does not begin by reeling in; the contact list itself is
    // emptied in OnBite.
    _isCollisionHit = false;
    if (!_collider) return;
    SetColliderSize(0.2f);
    GetTransform().SetRotation(_snakePointTrans->Rotation());
    _collider->SetEnabled(false);
}

// The reported distance is ignored: the box grows at its own rate, by default 2 * 1 = 2 units a
// second, or 0.04 in a frame of 0.02 s. OnReelDown takes off the same amount.
void SnakeTensionController::OnReelUp(float /*dist*/) {
    if (_collider && _isBited)
        SetColliderSize(_collider->Size().z + _biteTensionReelDownSpeed * Time::Delta() * _colliderScaleAdjustRate);
}

void SnakeTensionController::OnReelDown(float /*dist*/) {
    if (_collider && _isBited)
        SetColliderSize(_collider->Size().z - _biteTensionReelDownSpeed * Time::Delta() * _colliderScaleAdjustRate);
}

void SnakeTensionController::ShrinkColliderSize() {
    _swipeAction->ReelDown(_biteTensionReelDownSpeed);
}

// The zero speed is not used for turning, since Update replaces it before the next turn. With a
// frame of 0.02 s the first value is 0.04 * 530 + 10 = 31.2 degrees a second.
void SnakeTensionController::SetSmoothValueMin() {
    _isSmoothValueUpdate = true;
    _smoothExecValue = 0.0f;
    _smoothValueUpdateTime = 0.0f;
}

// The share of the turn is the allowed step over the whole angle: at 540 degrees a second and a
// frame of 0.02 s the step is 10.8, so a turn of 30 degrees gets t = 0.36.
Quat SnakeTensionController::ConvertSmoothRotation(const Quat& targetRotation) const {
    const Quat current = GetTransform().Rotation();
    const float angle = Angle(current, targetRotation);
    const float step = _smoothExecValue * Time::Delta();
    // Already there, or near enough to arrive this frame (which covers a still frame and a turn of nothing).
    const float t = step >= angle ? 1.0f : step / angle;
    return Normalized(Lerp(current, targetRotation, t));
}

void SnakeTensionController::Update() {
    if (!_isBited) return;
    if (_isSmoothValueUpdate) {
        _smoothValueUpdateTime += Time::Delta();
        // Climbs in a straight line from least to most: after 0.25 s, `climb` is 0.5 and the speed
        // 275 degrees a second. The speed then stays at the most until another first contact
        // restarts it.
        const float climb = Clamp01(_smoothValueUpdateTime / kSmoothValueUpdateDuration);
        _smoothExecValue = climb * (kSmoothMaxValue - kSmoothMinValue) + kSmoothMinValue;
        if (climb >= 1.0f) _isSmoothValueUpdate = false;
    }
    GetTransform().SetPosition(_snakePointTrans->Position());
    // The bite tension gets the rotation held before this frame's turn, which is worked out below.
    _biteTension->SetRequestRotation(GetTransform().Rotation());

    const Vec3 forward = GetTransform().Forward();
    const Vec3 pointForward = _snakePointTrans->Forward();
    // A rate of 1 aims straight at the point's heading, 0.5 aims between the two, and above 1 aims
    // past it, because the blend is not clamped.
    const Vec3 want = LerpUnclamped(forward, pointForward, _snakePointRotationRate);
    const Quat target = FromToRotation(forward, want) * GetTransform().Rotation();
    const Quat smooth = ConvertSmoothRotation(target);
    const Vec3 smoothForward = smooth * kForward;

    bool blocked = false;
    if (_isCollisionHit) {
        ShrinkColliderSize();
        // A turn is blocked when it moves the heading against the contact normal. With a normal of
        // (0, 1, 0), turning downward gives a negative dot product and is blocked, while turning
        // upward is free.
        blocked = Dot(_hitNormal, Normalized(smoothForward - forward)) < 0.0f;
    }
    // When blocked, the box faces the recorded hit point. Otherwise the heading comes from the
    // limited turn, but the rotation is built on the point's own, so the box follows its roll too.
    const Quat rotation =
        blocked ? FromToRotation(forward, Normalized(_hitPoint - GetTransform().Position())) * GetTransform().Rotation()
                : FromToRotation(pointForward, smoothForward) * _snakePointTrans->Rotation();
    if (_cashedRidigbody) {
        _cashedRidigbody->MoveRotation(rotation);
    } else {
        GetTransform().SetRotation(rotation);
    }
}

void SnakeTensionController::OnCollisionEnter(const Collision& collision) {
    if (!_isBited) return;
    // Only the first contact records a point and normal and restarts the turn speed; others that
    // join it are just listed. The object is added last because both `empty()` checks need the
    // list as it was before.
    if (_contactList.empty()) {
        _isCollisionHit = true;
        _hitPoint = collision.point;
        _hitNormal = collision.normal;
        SetSmoothValueMin();
    }
    Log::Info("CollisionEnter = {}", collision.otherObject.Name());
    if (_logCanvas) {
        _logCanvas->Print(fmt::format("CollisionEnter = {}", collision.otherObject.Name()),
                          _contactList.empty() ? Color{0, 0, 1, 1} : kWhite, 5.0f);
    }
    _contactList.emplace_back(&collision.otherObject);
}

void SnakeTensionController::OnCollisionExit(const Collision& collision) {
    const auto found = std::ranges::find(_contactList, &collision.otherObject, &Ref<Object>::Get);
    // Remembered before the erase, which invalidates `found`; the colour below still needs the
    // answer. An object that began touching before the bite is not in the list.
    const bool wasListed = found != _contactList.end();
    if (wasListed) {
        _contactList.erase(found);
        // Touching A, then B, and leaving A keeps the hit flag set, with A's point and normal,
        // until B leaves too.
        if (_contactList.empty()) _isCollisionHit = false;
    }
    Log::Info("CollisionExit = {}", collision.otherObject.Name());
    if (_logCanvas) {
        const Color color = !wasListed ? Color{1, 0.92f, 0.016f, 1} : _contactList.empty() ? Color{1, 0, 0, 1} : kWhite;
        _logCanvas->Print(fmt::format("CollisionExit = {}", collision.otherObject.Name()), color, 5.0f);
    }
}

}  // namespace QZ
