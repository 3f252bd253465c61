/*
 * Looks up and holds the parts of one spline node, and lets a spline ask about its position and
 * state and a caller retune its joint. The joint setters do nothing without a joint.
 */
#include "snake/spline/SplineNode.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

JointDrive WithSpring(JointDrive drive, float spring) {
    drive.spring = spring;
    return drive;
}

}  // namespace

// Replaces whatever SetRigidBody and SetJoint stored, and Start runs it too, so a part set before
// then is looked up again.
void SplineNode::ForceInit() {
    _cashedCollider = GetComponent<CapsuleCollider>();
    _cashedRigidbody = GetComponent<Body>();
    _cashedRenderer = GetComponent<MeshRenderer>();
    _cashedJoint = GetComponent<ConfigurableJoint>();
}

bool SplineNode::IsActiveNode() const {
    // A node without a collider counts as active.
    return !_cashedCollider || !_cashedCollider->IsTrigger();
}

bool SplineNode::IsSimulated() const {
    return _cashedRigidbody && !_cashedRigidbody->IsKinematic();
}

Vec3 SplineNode::QuarterLength() const {
    if (!_cashedCollider) return kZero;
    // Only the node's own y scale counts, not its ancestors'. A height of 2 at scale 0.5 gives a
    // vector of length 0.25.
    return GetTransform().Up() * (_cashedCollider->Height() * GetTransform().LocalScale().y * 0.25f);
}

CapsuleCollider* SplineNode::GetCollider() const {
    return _cashedCollider;
}

Body* SplineNode::GetRigidBody() const {
    return _cashedRigidbody;
}

void SplineNode::SetRigidBody(Body* rigid) {
    _cashedRigidbody = rigid;
}

MeshRenderer* SplineNode::GetMeshRenerer() const {
    return _cashedRenderer;
}

ConfigurableJoint* SplineNode::GetJoint() const {
    return _cashedJoint;
}

void SplineNode::SetJoint(ConfigurableJoint* joint) {
    _cashedJoint = joint;
}

void SplineNode::SetJointLinearLimit(float value) {
    if (_cashedJoint) _cashedJoint->SetLinearLimit(value);
}

void SplineNode::SetJointAngularDrive(float value) {
    if (!_cashedJoint) return;
    ConfigurableJoint& joint = *_cashedJoint;
    // The joint's mode decides which drives turn it, so only those get the new spring; their other
    // settings are kept.
    if (joint.GetRotationDriveMode() == ConfigurableJoint::RotationDriveMode::Slerp) {
        joint.SetSlerpDrive(WithSpring(joint.SlerpDrive(), value));
    } else {
        joint.SetAngularXDrive(WithSpring(joint.AngularXDrive(), value));
        joint.SetAngularYZDrive(WithSpring(joint.AngularYZDrive(), value));
    }
}

void SplineNode::SetJointLinearDrive(float value) {
    if (_cashedJoint) _cashedJoint->SetXDrive(WithSpring(_cashedJoint->XDrive(), value));
}
