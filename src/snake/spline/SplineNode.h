#pragma once

#include "engine/Engine.h"

namespace engine {
class Body;
class CapsuleCollider;
class ConfigurableJoint;
class MeshRenderer;
}  // namespace engine

/// A point that a spline runs through: usually one link of the snake's physical chain, whose up axis is along the
/// chain. Any of its parts may be missing.
class SplineNode : public engine::Component {
public:
    /// Finds its parts now, for a caller that cannot wait for it to start.
    void ForceInit();
    /// False for a link that is still stowed behind the hand.
    bool IsActiveNode() const;
    /// It has a body, and that is not kinematic.
    bool IsSimulated() const;
    /// A quarter of its capsule's height, along its up axis.
    engine::Vec3 QuarterLength() const;

    engine::CapsuleCollider* GetCollider() const;
    engine::Body* GetRigidBody() const;
    void SetRigidBody(engine::Body* rigid);
    engine::MeshRenderer* GetMeshRenerer() const;
    engine::ConfigurableJoint* GetJoint() const;
    void SetJoint(engine::ConfigurableJoint* joint);

    /// How far away the next node is at rest.
    float GetNextNodeBaseDist() const { return _dist; }
    void SetNextNodeBaseDist(float value) { _dist = value; }

    void SetJointLinearLimit(float value);
    void SetJointAngularDrive(float value);
    void SetJointLinearDrive(float value);

private:
    void Start() override { ForceInit(); }

    engine::Ref<engine::CapsuleCollider> _cashedCollider;
    engine::Ref<engine::Body> _cashedRigidbody;
    engine::Ref<engine::MeshRenderer> _cashedRenderer;
    engine::Ref<engine::ConfigurableJoint> _cashedJoint;
    float _dist = 0.0f;
};
