/*
 * Turns an object toward its target each frame while it is enabled and the target lies within a
 * cone around the parent's forward axis. `LookAtEventReceiver` passes one switch-on or switch-off
 * to its whole list of them.
 */
#include "gimmicks/props/LookAt.h"

#include "engine/render/Camera.h"

using namespace engine;

namespace QZ {

void LookAt::Describe(Schema<LookAt>& schema) {
    schema.Field("_target", &LookAt::_target)
        .Required("_parent", &LookAt::_parent)
        .Field("_angle", &LookAt::_angle)
        .Field("_enableAutoStart", &LookAt::_enableAutoStart)
        .Operation("ActivateLookAt", &LookAt::ActivateLookAt)
        .Operation("DeactivateLookAt", &LookAt::DeactivateLookAt);
}

void LookAt::Start() {
    // The cosine shrinks as the angle grows, so 60 degrees gives 0.5 and a larger dot product
    // means inside. It is worked out once, so a later change of `_angle` has no effect.
    _limit = std::cos(_angle * kDegToRad);
    if (_enableAutoStart) _enable = true;
}

Transform* LookAt::Target() {
    if (!_target) {
        // The main camera is kept as the target once found, and a missing one is looked for again
        // on the next call.
        if (const Camera* camera = Camera::Main()) _target = &camera->GetTransform();
    }
    return _target;
}

void LookAt::Update() {
    if (!_enable || Target() == nullptr) return;
    const Vec3 toTarget = Normalized(_target->Position() - GetTransform().Position());
    // The cone is measured from the parent because this object's own forward axis turns with it.
    // Outside the cone the last rotation stays.
    if (Dot(toTarget, _parent->Forward()) >= _limit) GetTransform().LookAt(_target->Position());
}

void LookAtEventReceiver::Describe(Schema<LookAtEventReceiver>& schema) {
    schema.Field("_lookAts", &LookAtEventReceiver::_lookAts)
        .Operation("ActivateLookAt", &LookAtEventReceiver::ActivateLookAt)
        .Operation("DeactivateLookAt", &LookAtEventReceiver::DeactivateLookAt);
}

void LookAtEventReceiver::OnCreate() {
    // Appends, so entries already set in the field are kept.
    std::ranges::copy(GetComponentsInChildren<LookAt>(), std::back_inserter(_lookAts));
}

void LookAtEventReceiver::ActivateLookAt() const {
    for (const Ref<LookAt>& head : _lookAts) head->ActivateLookAt();
}

void LookAtEventReceiver::DeactivateLookAt() const {
    for (const Ref<LookAt>& head : _lookAts) head->DeactivateLookAt();
}

}  // namespace QZ
