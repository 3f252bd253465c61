#pragma once

#include <memory>
#include <optional>

#include "engine/assets/Schema.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

namespace backend {
class BodyProxy;
}

/// A choice among the three axes, written as their letters: `xz`.
struct Axes {
    bool x = false;
    bool y = false;
    bool z = false;

    bool Any() const { return x || y || z; }
    bool operator==(const Axes&) const = default;
};
inline constexpr Axes kAllAxes{true, true, true};

template <>
struct Codec<Axes> {
    static void Read(const Node& node, Axes& axes, const References&);
};

enum class ForceMode {
    Force,         ///< Acts throughout the next physics step.
    Acceleration,  ///< The same, whatever the mass.
    Impulse,       ///< Changes the momentum at once.
};

/// Makes an object a rigid body, shaped by the colliders on it and below it. Its pose is its transform's: writing that
/// teleports the body and keeps its velocity. A kinematic or inactive body ignores velocities and forces.
class Body final : public Component {
public:
    static constexpr int kActivationOrder = -30;
    static void Describe(Schema<Body>& schema);

    Body();
    ~Body() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool UsesGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    /// A kinematic body is moved by code alone, and pushes the others.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);

    /// Along the world's axes.
    Axes FrozenPosition() const { return _freezePosition; }
    void SetFrozenPosition(Axes axes);
    /// About the body's own axes.
    Axes FrozenRotation() const { return _freezeRotation; }
    void SetFrozenRotation(Axes axes);
    bool HasFrozenAxes() const { return _freezePosition.Any() || _freezeRotation.Any(); }

    Vec3 WorldCenterOfMass() const;
    /// From the object's origin along its own axes, unscaled. Until it is set, the colliders decide.
    void SetCenterOfMass(const Vec3& center);
    /// Works the inertia out afresh, with its principal axes along the body's own.
    void ResetInertia();

    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    /// In radians a second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& velocity);
    /// Zeroes both velocities.
    void Halt();

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    /// These set the transform at once. A kinematic body also has the move's speed during the next step, so that it
    /// carries along what rests on it.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);

    /// It has come to rest. True too for a kinematic body that is not being moved, and for an inactive one.
    bool IsSleeping() const;
    void WakeUp();

private:
    friend class backend::BodyProxy;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool Accepts(const Vec3& vector) const;
    void Reconfigure();

    float _mass = 1.0f;          ///< kilograms
    float _drag = 0.0f;          ///< The rate at which it loses speed, per second.
    float _angularDrag = 0.05f;  ///< per second
    bool _useGravity = true;
    bool _isKinematic = false;
    Axes _freezePosition;
    Axes _freezeRotation;
    std::optional<Vec3> _centerOfMass;
    std::optional<Vec3> _inertia;  ///< About its own axes, in place of what the colliders give.

    std::unique_ptr<backend::BodyProxy> _proxy;  ///< While it is in the simulation.
};

}  // namespace engine
