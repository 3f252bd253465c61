/*
 * Ties a body to another one, or to the world, by way of a `JointProxy` that lives while the joint
 * is enabled. `Connect` records how the two sides stand to each other at that moment, and runs
 * again whenever the connected body or the anchor changes. What the joint lets move is told by
 * `GetAxes`, which each kind of joint answers with a table of linear axes first and angular ones
 * after.
 */
#include "engine/physics/Joint.h"

#include "engine/assets/Codecs.h"
#include "engine/physics/Body.h"
#include "engine/physics/backend/JointProxy.h"

namespace engine {

void JointDrive::Describe(Schema<JointDrive>& schema) {
    schema.Field("spring", &JointDrive::spring)
        .Field("damper", &JointDrive::damper)
        .Field("maxForce", &JointDrive::maxForce);
}

void Joint::Describe(Schema<Joint>& schema) {
    schema.Field("connectedBody", &Joint::_connectedBody)
        .Field("anchor", &Joint::_anchor)
        .Field("connectedAnchor", &Joint::_connectedAnchor)
        .Field("enableCollision", &Joint::_enableCollision)
        .Field("breakForce", &Joint::_breakForce)
        .Operation("SetBreakForce", &Joint::SetBreakForce);
}

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::OnCreate() {
    Connect();
}

void Joint::OnEnable() {
    _proxy = std::make_unique<backend::JointProxy>(*this);
}

void Joint::OnDisable() {
    _proxy.reset();
}

void Joint::Connect() {
    // The pose at this moment becomes the rest pose, so objects should stand where they belong
    // before this runs. With no connected body, it stays in world space.
    _restAnchor = GetTransform().TransformPoint(_anchor);
    _restRotation = GetTransform().Rotation();
    if (_connectedBody) {
        const Transform& connected = _connectedBody->GetTransform();
        if (&connected == &GetTransform()) ReportError("a joint cannot be connected to its own body");
        // Kept in the connected body's space, so that it travels with that body. With an unturned,
        // unscaled body at (3, 0, 0), an anchor at (5, 0, 0) is stored as (2, 0, 0).
        _restAnchor = connected.InverseTransformPoint(_restAnchor);
        // The joint's rotation as seen from the connected body: 90 degrees about Y against the
        // body's 30 leaves 60.
        _restRotation = Inverse(connected.Rotation()) * _restRotation;
    }
    if (_proxy) _proxy->Unlink();
}

void Joint::Reconfigure() {
    if (_proxy) _proxy->Reconfigure();
}

Body* Joint::ConnectedBody() const {
    return _connectedBody;
}

void Joint::SetConnectedBody(Body* body) {
    _connectedBody = body;
    Connect();
}

void Joint::SetAnchor(const Vec3& anchor) {
    _anchor = anchor;
    Connect();
}

void Joint::SetConnectedAnchor(const Vec3& anchor) {
    // No `Connect` here, because the rest pose is measured from `_anchor` and does not depend on
    // this value.
    Change(_connectedAnchor, std::optional(anchor));
}

void Joint::SetCollisionEnabled(bool enabled) {
    if (std::exchange(_enableCollision, enabled) != enabled && _proxy) _proxy->Unlink();
}

JointAxes FixedJoint::GetAxes() const {
    JointAxes axes;
    axes.fill({.motion = JointMotion::Locked});
    return axes;
}

void SpringJoint::Describe(Schema<SpringJoint>& schema) {
    schema.Base<Joint>().Field("spring", &SpringJoint::_spring).Field("damper", &SpringJoint::_damper);
}

JointAxes SpringJoint::GetAxes() const {
    // Only the three linear entries get the drive. The angular ones keep the defaults of
    // `JointAxis`, as does everything in the drive besides spring and damper.
    const JointAxis sprung{.drive = {_spring, _damper}};
    return {sprung, sprung, sprung};
}

void ConfigurableJoint::Describe(Schema<ConfigurableJoint>& schema) {
    schema.Base<Joint>()
        .Field("linearMotion", &ConfigurableJoint::_linearMotion)
        .Field("angularMotion", &ConfigurableJoint::_angularMotion)
        .Field("linearLimit", &ConfigurableJoint::_linearLimit)
        .Field("linearLimitSpring", &ConfigurableJoint::_linearLimitSpring)
        .Field("lowAngularLimit", &ConfigurableJoint::_lowAngularLimit)
        .Field("highAngularLimit", &ConfigurableJoint::_highAngularLimit)
        .Field("xDrive", &ConfigurableJoint::_xDrive)
        .Field("yDrive", &ConfigurableJoint::_yDrive)
        .Field("zDrive", &ConfigurableJoint::_zDrive)
        .Field("rotationDriveMode", &ConfigurableJoint::_rotationDriveMode)
        .Field("angularXDrive", &ConfigurableJoint::_angularXDrive)
        .Field("angularYZDrive", &ConfigurableJoint::_angularYZDrive)
        .Field("slerpDrive", &ConfigurableJoint::_slerpDrive);
}

JointAxes ConfigurableJoint::GetAxes() const {
    // The limit reaches equally far both ways: 0.5 allows -0.5 to 0.5. A negative one counts as 0,
    // which keeps the lower end from passing the upper.
    const float play = std::max(_linearLimit, 0.0f);
    const auto along = [&](int axis, const JointDrive& drive) {
        return JointAxis{_linearMotion[axis], -play, play, _linearLimitSpring, drive};
    };
    const auto about = [&](int axis, const JointDrive& drive) {
        // Angular limits are stored in degrees and handed on in radians, so 90 becomes about 1.57.
        // Unlike the linear limits, each axis has its own low and high end, and the limit gets a
        // default drive for its spring.
        return JointAxis{_angularMotion[axis], _lowAngularLimit[axis] * kDegToRad, _highAngularLimit[axis] * kDegToRad,
                         JointDrive(), _rotationDriveMode == RotationDriveMode::Slerp ? _slerpDrive : drive};
    };
    // The order is part of the contract: entries 0 to 2 are movement along x, y and z, and 3 to 5
    // are turning about them. `SpringJoint` relies on it by filling just the first three.
    return {along(0, _xDrive),        along(1, _yDrive),         along(2, _zDrive),
            about(0, _angularXDrive), about(1, _angularYZDrive), about(2, _angularYZDrive)};
}

}  // namespace engine
