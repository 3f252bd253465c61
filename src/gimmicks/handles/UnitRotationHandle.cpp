/*
 * Turns a handle between rests with two routines that hand over to each other. A bite starts
 * CheckRotation, which watches how far the body has been dragged from the stored rest and picks a
 * direction; a step or spring-back then goes through TurnTo into RotationImpl. When that ends, it
 * stores the new rest, calls OnRotationEnd and, if the bite still holds, starts the check again.
 */
#include "gimmicks/handles/UnitRotationHandle.h"

#include "engine/physics/Body.h"
#include "snake/interactions/BiteInteraction.h"
#include "snake/pointer/ActionHint.h"

using namespace engine;

namespace QZ::Gimmic {

void UnitRotationHandle::Describe(Schema<UnitRotationHandle>& schema) {
    schema.Field("_notFreezeAxis", &UnitRotationHandle::_notFreezeAxis)
        .Field("_checkScale", &UnitRotationHandle::_checkScale)
        .Field("_rotationScale", &UnitRotationHandle::_rotationScale)
        .Field("_rotationDuration", &UnitRotationHandle::_rotationDuration)
        .Field("_isKinematicRotation", &UnitRotationHandle::_isKinematicRotation)
        .Operation("UnitRotation", &UnitRotationHandle::UnitRotation)
        .Operation("UnitReverseRotation", &UnitRotationHandle::UnitReverseRotation);
}

Body& UnitRotationHandle::Rigidbody() const {
    return RequireComponent<Body>();
}

Vec3 UnitRotationHandle::RotationAxis() const {
    return GetTransform().TransformDirection(std::array{kRight, kUp, kForward}[AxisIndex()]);
}

void UnitRotationHandle::Start() {
    SetStartRotation();
    for (Action::BiteInteraction* target : GetComponentsInChildren<Action::BiteInteraction>()) {
        target->OnBitten.Add(this, &UnitRotationHandle::Bitten);
        target->OnUnBitten.Add(this, &UnitRotationHandle::UnBitten);
    }
    if (_isKinematicRotation) Rigidbody().SetKinematic(true);
}

// A deactivation ends routines, and would leave the handle stuck between two steps.
void UnitRotationHandle::OnEnable() {
    if (_isRotation && !_turn.IsRunning()) TurnTo(_endRotation);
}

void UnitRotationHandle::Bitten() {
    Log::Info("Bitten");
    _isBitten = true;
    _hasStepped = false;
    RestartRoutine(_check, CheckRotation());
    if (_isKinematicRotation) Rigidbody().SetKinematic(false);
}

void UnitRotationHandle::UnBitten() {
    Log::Info("UnBitten");
    _isBitten = false;
    // A turn that is already running finishes by itself; RotationImpl then finds the bite gone and
    // starts no new check.
    if (_isRotation) return;
    ResetRotation();
    // Let go before a step began: the drag fell short, and the player is told so.
    if (!_hasStepped) ActionHint::Say(StringKey::HINT_TURN_FURTHER);
}

void UnitRotationHandle::SetStartRotation() {
    _startRotation = GetTransform().Rotation();
    _startLocalRotation = GetTransform().LocalRotation();
}

void UnitRotationHandle::Step(float angle) {
    _hasStepped = true;
    // Counted from the rest, not from the dragged pose: after a drag of 11 degrees, a step of 15
    // moves only the last 4.
    TurnTo(AngleAxis(angle, RotationAxis()) * _startRotation);
}

void UnitRotationHandle::TurnTo(const Quat& end) {
    _check.Stop();
    _endRotation = end;
    _isRotation = true;
    RestartRoutine(_turn, RotationImpl(GetTransform().Rotation(), end, _rotationDuration));
}

Routine UnitRotationHandle::CheckRotation() {
    if (_isRotation) co_return;
    SetStartRotation();
    while (Angle(_startRotation, GetTransform().Rotation()) <= _checkScale) co_await NextFrame();

    // The reference must stand across the free axis, or the cross product would vanish. Its part
    // along that axis has the sign of the drag: from a local rotation of zero, dragging +11
    // degrees about X gives sin 11, about 0.19, and so a positive step.
    const Vec3 reference = _notFreezeAxis == AxisType::Z ? kUp : kForward;
    const Vec3 turn = Cross(_startLocalRotation * reference, GetTransform().LocalRotation() * reference);
    if (turn[AxisIndex()] > 0.0f) {
        UnitReverseRotation();
    } else {
        UnitRotation();
    }
}

Routine UnitRotationHandle::RotationImpl(Quat start, Quat end, float duration) {
    Body& body = Rigidbody();
    body.SetKinematic(true);
    for (float time = Time::Delta();; time += Time::Delta()) {
        // The last pass sets the end itself, so no rounding is left over, and a duration of zero
        // never divides.
        const Quat rotation = time < duration ? Lerp(start, end, time / duration) : end;
        if (_isKinematicRotation) {
            GetTransform().SetRotation(rotation);
        } else {
            body.MoveRotation(rotation);
        }
        if (time >= duration) break;
        co_await NextFrame();
    }

    _isRotation = false;
    body.SetKinematic(_isKinematicRotation);
    body.SetAngularVelocity(kZero);
    // The rest is renewed before the hook runs, so a step started from there counts from this
    // pose.
    SetStartRotation();
    OnRotationEnd(Angle(start, end));
    if (_isBitten) RestartRoutine(_check, CheckRotation());
}

}  // namespace QZ::Gimmic
