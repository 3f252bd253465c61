#include "engine/animation/SpringBone.h"

namespace engine {

void SpringBone::Describe(Schema<SpringBone>& schema) {
    schema.Field("tip", &SpringBone::_tip)
        .Field("stiffness", &SpringBone::_stiffness)
        .Field("damping", &SpringBone::_damping)
        .Field("maxAngle", &SpringBone::_maxAngle);
}

void SpringBone::OnEnable() {
    _rest = _written = GetTransform().LocalRotation();
    _tipPosition = GetTransform().TransformPoint(_tip);
    _tipVelocity = kZero;
}

void SpringBone::OnDisable() {
    if (GetTransform().LocalRotation() == _written) GetTransform().SetLocalRotation(_rest);
}

void SpringBone::LateUpdate() {
    const float delta = Time::Delta();
    if (delta <= 0.0f) return;

    Transform& transform = GetTransform();
    if (transform.LocalRotation() != _written) _rest = transform.LocalRotation();
    transform.SetLocalRotation(_rest);
    const Vec3 base = transform.Position();
    const Vec3 restArm = transform.TransformPoint(_tip) - base;

    // An implicit step, which is stable however stiff the spring.
    const Vec3 pull = (base + restArm - _tipPosition) * _stiffness;
    const Vec3 velocity = (_tipVelocity + pull * delta) / (1.0f + (_damping + _stiffness * delta) * delta);
    const Quat swing =
        RotateTowards(kIdentity, FromToRotation(restArm, _tipPosition + velocity * delta - base), _maxAngle);

    // The velocity comes from the spring alone, so that being carried far in one frame does not fling the tip.
    const Vec3 arm = swing * restArm;
    _tipPosition = base + arm;
    _tipVelocity = ClampLength(ProjectOnPlane(velocity, arm), Length(arm) * std::sqrt(_stiffness));
    transform.SetRotation(swing * transform.Rotation());
    _written = transform.LocalRotation();
}

}  // namespace engine
