/*
 * Turns an object toward a fixed point, the main camera or another transform, in each Update or
 * once on request. Both ways take their heading from CalculateDirection, then either set the
 * rotation outright or blend toward it with a Turn, which BeginTurn starts and Advance moves on by
 * one frame. With no usable direction the object keeps its rotation.
 */
#include "core/placement/Billboard.h"

#include "engine/render/Camera.h"

using namespace engine;

namespace QZ {
namespace {

// Compared with a squared length, so it stands for a distance of about 0.03.
constexpr float kMinSquaredDistance = 0.001f;

}  // namespace

void Billboard::Describe(Schema<Billboard>& schema) {
    schema.Field("_enableAutoStart", &Billboard::_enableAutoStart)
        .Field("PivotAxis", &Billboard::_pivotAxis)
        .Field("_enableLookAnimation", &Billboard::_enableLookAnimation)
        .Field("_durationForLookAnimation", &Billboard::_durationForLookAnimation)
        .Field("_enableReverseZ", &Billboard::_enableReverseZ)
        .Field("_targetTransform", &Billboard::_targetTransform);
}

void Billboard::SetTarget(const Vec3& position) {
    _targetPos = position;
    _isOverrided = true;
}

void Billboard::LookAtTargetOneTime(Callback callback) {
    if (!_enableBillboard) {
        // No routine runs on an inactive object, and a caller may be waiting for the callback.
        if (_enableLookAnimation && GetObject().IsActive()) {
            StartRoutine(LookAtTargetAnimation(std::move(callback)));
            return;
        }
        LookAtTarget();
    }
    if (callback) callback();
}

void Billboard::Start() {
    if (_enableAutoStart) _enableBillboard = _cachedEnableBillboard = true;
}

void Billboard::Update() {
    if (!_enableBillboard || TargetTransform() == nullptr) return;
    if (_enableLookAnimation) {
        KeepFacing();
    } else {
        LookAtTarget();
    }
}

void Billboard::OnDisable() {
    _enableBillboard = _cachedEnableBillboard;
    // A turn kept from before the pause would pull the object back toward its old rotation when
    // updates resume.
    _lastFramesTurn.reset();
}

Transform* Billboard::TargetTransform() {
    if (!_targetTransform && Camera::Main() != nullptr) _targetTransform = &Camera::Main()->GetTransform();
    return _targetTransform;
}

std::optional<Vec3> Billboard::CalculateDirection() {
    // The call also fills _targetTransform, which the next line reads when no fixed point is set.
    if (!_isOverrided && TargetTransform() == nullptr) return std::nullopt;
    Vec3 direction = (_isOverrided ? _targetPos : _targetTransform->Position()) - GetTransform().Position();
    if (_pivotAxis == PivotAxis::X) direction.x = 0.0f;
    // With Y, a target at (3, 4, 0) from here gives (3, 0, 0), so the object turns without
    // tilting. The length is tested after this cut, so a target straight above gives no direction.
    if (_pivotAxis == PivotAxis::Y) direction.y = 0.0f;
    return SquaredLength(direction) >= kMinSquaredDistance ? std::optional(direction) : std::nullopt;
}

void Billboard::LookAtTarget() {
    if (const std::optional<Vec3> direction = CalculateDirection()) {
        // LookRotation points +z along its argument, so the negated direction brings the front,
        // -z, to the target.
        GetTransform().SetRotation(LookRotation(-*direction));
    }
}

// A turn begins in every frame and the older ones write after it, so last frame's is the only other that shows.
void Billboard::KeepFacing() {
    Turn turn = BeginTurn();
    Advance(turn);
    // With frames of 0.125 s and a turn of 0.5 s, the new turn writes a quarter of its way, then
    // last frame's overwrites that with half of its own.
    if (_lastFramesTurn) Advance(*_lastFramesTurn);
    _lastFramesTurn = turn;
}

Billboard::Turn Billboard::BeginTurn() {
    const Quat from = GetTransform().Rotation();
    const std::optional<Vec3> direction = CalculateDirection();
    // Without a direction the turn leads from the present rotation to itself; its time still runs,
    // so a waiting callback is called.
    return {from, direction ? LookRotation(_enableReverseZ ? -*direction : *direction) : from};
}

bool Billboard::Advance(Turn& turn) {
    turn.elapsed += Time::Delta();
    if (turn.elapsed >= _durationForLookAnimation) return false;
    GetTransform().SetRotation(Slerp(turn.from, turn.to, turn.elapsed / _durationForLookAnimation));
    return true;
}

Routine Billboard::LookAtTargetAnimation(Callback callback) {
    Turn turn = BeginTurn();
    while (Advance(turn)) co_await NextFrame();
    if (callback) callback();
}

}  // namespace QZ
