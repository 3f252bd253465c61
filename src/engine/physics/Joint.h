#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>

#include "engine/assets/Schema.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Body;

namespace backend {
class JointProxy;
}

inline constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

enum class JointMotion { Free, Limited, Locked };

/// A damped spring, stable at any setting. With neither part it is off.
struct JointDrive {
    static void Describe(Schema<JointDrive>& schema);

    bool IsOn() const { return spring > 0.0f || damper > 0.0f; }
    bool operator==(const JointDrive&) const = default;

    float spring = 0.0f;  ///< Force per unit, or torque per radian.
    float damper = 0.0f;  ///< The same, per unit of speed.
    float maxForce = std::numeric_limits<float>::infinity();
};

/// What a joint allows along or about one of its axes, measured from the pose in which it was connected.
struct JointAxis {
    JointMotion motion = JointMotion::Free;
    float low = 0.0f;  ///< units or radians
    float high = 0.0f;
    JointDrive limitSpring;  ///< Off for a hard stop.
    JointDrive drive;
};

/// Along x, y and z, then about them.
using JointAxes = std::array<JointAxis, 6>;

/// Ties the body on its own object to another body, or to the world. Without a body of its own, its end is held where
/// its object is. It goes slack while the connected body is inactive, and when that is destroyed.
class Joint : public Component {
public:
    static constexpr int kActivationOrder = -10;
    static void Describe(Schema<Joint>& schema);

    Joint();
    ~Joint() override;

    /// Null for the world, and for a body that is gone.
    Body* ConnectedBody() const;
    /// The present pose of the two becomes the joint's rest.
    void SetConnectedBody(Body* body);
    /// In its own object's space. Setting it connects the joint anew.
    const Vec3& Anchor() const { return _anchor; }
    void SetAnchor(const Vec3& anchor);
    /// In the connected body's space, or the world's. Unless it has been set, it is where the anchor lay when the
    /// joint was connected; switching the joint off and on does not change it.
    Vec3 ConnectedAnchor() const { return _connectedAnchor.value_or(_restAnchor); }
    void SetConnectedAnchor(const Vec3& anchor);

    /// Whether the two bodies collide with each other.
    bool IsCollisionEnabled() const { return _enableCollision; }
    void SetCollisionEnabled(bool enabled);

    /// It breaks in a step in which it carries more than this; at 0, in the next step whatever it carries.
    float BreakForce() const { return _breakForce; }
    void SetBreakForce(float force) { _breakForce = force; }
    /// The force on its own body over the last step, in the world.
    const Vec3& CurrentForce() const { return _currentForce; }

protected:
    /// Assigns a setting, and tells the simulation when it has changed.
    template <class T>
    void Change(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        Reconfigure();
    }

private:
    friend class backend::JointProxy;

    virtual JointAxes GetAxes() const = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Connect();
    void Reconfigure();

    Ref<Body> _connectedBody;
    Vec3 _anchor;
    std::optional<Vec3> _connectedAnchor;
    bool _enableCollision = false;
    float _breakForce = kUnbreakable;

    Vec3 _restAnchor;
    Quat _restRotation;  ///< Its own object's, in the connected body's space.
    Vec3 _currentForce;
    std::unique_ptr<backend::JointProxy> _proxy;  ///< While it is in the simulation.
};

/// Holds two bodies rigidly together.
class FixedJoint final : public Joint {
private:
    JointAxes GetAxes() const override;
};

/// Pulls its two anchors together, and lets the bodies turn as they like.
class SpringJoint final : public Joint {
public:
    static void Describe(Schema<SpringJoint>& schema);

    float Spring() const { return _spring; }
    void SetSpring(float spring) { Change(_spring, spring); }
    float Damper() const { return _damper; }
    void SetDamper(float damper) { Change(_damper, damper); }

private:
    JointAxes GetAxes() const override;

    float _spring = 10.0f;  ///< force per unit
    float _damper = 0.2f;
};

/// A joint whose six motions are each free, limited or locked, with drives that pull it back to rest. Its axes are
/// those that its own object had at rest, carried along by the connected body.
class ConfigurableJoint final : public Joint {
public:
    /// For x, y and z.
    using Motions = std::array<JointMotion, 3>;
    /// Which drives turn it: one about x and one about y and z, or the slerp drive about all three.
    enum class RotationDriveMode { XAndYZ, Slerp };

    static void Describe(Schema<ConfigurableJoint>& schema);

    const Motions& LinearMotion() const { return _linearMotion; }
    void SetLinearMotion(JointMotion motion) { Change(_linearMotion, {motion, motion, motion}); }
    const Motions& AngularMotion() const { return _angularMotion; }
    void SetAngularMotion(JointMotion motion) { Change(_angularMotion, {motion, motion, motion}); }
    /// How far it may move either way along a limited axis.
    float LinearLimit() const { return _linearLimit; }
    void SetLinearLimit(float distance) { Change(_linearLimit, distance); }

    RotationDriveMode GetRotationDriveMode() const { return _rotationDriveMode; }
    const JointDrive& XDrive() const { return _xDrive; }
    void SetXDrive(const JointDrive& drive) { Change(_xDrive, drive); }
    const JointDrive& AngularXDrive() const { return _angularXDrive; }
    void SetAngularXDrive(const JointDrive& drive) { Change(_angularXDrive, drive); }
    const JointDrive& AngularYZDrive() const { return _angularYZDrive; }
    void SetAngularYZDrive(const JointDrive& drive) { Change(_angularYZDrive, drive); }
    const JointDrive& SlerpDrive() const { return _slerpDrive; }
    void SetSlerpDrive(const JointDrive& drive) { Change(_slerpDrive, drive); }

private:
    JointAxes GetAxes() const override;

    Motions _linearMotion{};
    Motions _angularMotion{};
    float _linearLimit = 0.0f;
    JointDrive _linearLimitSpring;  ///< Off for a hard stop.
    Vec3 _lowAngularLimit;          ///< degrees
    Vec3 _highAngularLimit;
    JointDrive _xDrive;
    JointDrive _yDrive;
    JointDrive _zDrive;
    RotationDriveMode _rotationDriveMode = RotationDriveMode::XAndYZ;
    JointDrive _angularXDrive;
    JointDrive _angularYZDrive;
    JointDrive _slerpDrive;
};

}  // namespace engine
