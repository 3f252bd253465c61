#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/Body.h"
#include "engine/physics/backend/BulletMath.h"

namespace engine::backend {

class ColliderProxy;
class JointProxy;
class Simulation;

/// A body's presence in the simulation: its motion, its mass as its colliders spread it, and its sleep.
class BodyProxy final : private PlacementObserver {
public:
    static BodyProxy* Of(const Body* body) { return body != nullptr ? body->_proxy.get() : nullptr; }
    /// The same for a dynamic body only, brought up to date with its transform and colliders.
    static BodyProxy* DynamicOf(const Body& body);

    explicit BodyProxy(Body& body);
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;
    ~BodyProxy();

    bool IsDynamic() const { return _isDynamic; }
    bool IsAwake() const { return _isAwake; }
    const Pose& GetPose() const { return _pose; }
    /// What its transform last said, which differs from the pose by rounding.
    const Pose& ShownPose() const { return _shownPose; }
    Vec3 CenterOfMass() const { return FromBullet(_rigid.getCenterOfMassPosition()); }
    /// Along each of the world's axes; 0 where it cannot move.
    Vec3 InverseMass() const { return _freeAxes * _rigid.getInvMass(); }
    /// The least distance from its middle to its surface.
    float InnerRadius() const { return _innerRadius; }
    btRigidBody& Bullet() { return _rigid; }
    Body& Source() const { return _body; }

    std::span<ColliderProxy* const> Colliders() const { return _colliders; }
    std::span<JointProxy* const> Joints() const { return _joints; }
    void Attach(ColliderProxy& collider);
    void Detach(ColliderProxy& collider);
    void Attach(JointProxy& joint);
    void Detach(JointProxy& joint);
    /// A joint keeps the two from colliding.
    bool PassesThrough(const BodyProxy& other) const;
    void RefilterColliders();

    /// Takes over the component's settings.
    void Reconfigure();
    void InvalidateMass();
    void SyncPose();
    void SyncMass();

    Vec3 Velocity() const { return FromBullet(_rigid.getLinearVelocity()); }
    Vec3 AngularVelocity() const { return FromBullet(_rigid.getAngularVelocity()); }
    Vec3 VelocityAt(const Vec3& point) const { return Velocity() + Cross(AngularVelocity(), point - CenterOfMass()); }
    /// Within its frozen axes and the speed limits.
    void SetVelocities(const Vec3& linear, const Vec3& angular);
    void Push(const Vec3& force, const Vec3& torque, ForceMode mode);
    /// Gives a kinematic body, for the next step, the speed of a move that it is making.
    void Glide(const Vec3& shift, const Quat& turn);

    void Wake();
    /// Wakes it along with its neighbours, without forgetting how long it has been still.
    void Rouse() { _isAwake = true; }
    bool IsDrowsy() const;
    void Sleep();

    /// The step whose motion will be drawn blended from the pose it began at.
    void BeginBlendedStep(std::uint64_t step);
    /// Where a blend of `blend` between its last two steps puts it, if the step `step` moved it and nothing has
    /// moved it since.
    std::optional<Pose> BlendedPose(std::uint64_t step, float blend) const;

    /// Applies gravity, forces and drag.
    void Accelerate(float seconds);
    void Advance(float seconds);
    void EndStep();
    /// Writes the pose to the transform.
    void Show();
    /// Puts a dynamic body's transform back, if showing a body above it has carried it off, and says whether it had.
    bool ShowAgain();

    /// Which batch of the solver it was last in.
    std::uint64_t batch = 0;

private:
    void OnMoved() override { MarkStale(); }
    void MarkStale();
    void Place(const Pose& pose, bool isDisplaced);
    void CheckShapes() const;

    Body& _body;
    Simulation& _simulation;
    btRigidBody _rigid{0.0f, nullptr, nullptr};
    std::vector<ColliderProxy*> _colliders;
    std::vector<JointProxy*> _joints;

    Pose _pose;
    Pose _shownPose;
    Pose _stepStartPose;
    std::uint64_t _blendedStep = 0;
    Vec3 _localCenter;
    Vec3 _freeAxes = kOne;  ///< 0 for a frozen one.
    Vec3 _freeTurns = kOne;
    float _innerRadius = 0.0f;
    Vec3 _force;
    Vec3 _torque;
    float _stillTime = 0.0f;  ///< seconds
    bool _isDynamic = false;
    bool _isAwake = false;
    bool _isStale = false;
    bool _isMassStale = false;
};

}  // namespace engine::backend
