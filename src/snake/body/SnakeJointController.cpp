/*
 * Holds the head to what it has bitten, decides when that hold gives way and prepares the spring
 * back. OnBite lays the rod on the point, adds the joint and finds out whether the body can move
 * freely; UpdateJointBreakForce then tests the chain from Execute. A break force of zero on the
 * joint is the shared sign that a break has been ordered. OnUnbite works out the recoil while the
 * joint still exists, and UpdateShrink plays it.
 */
#include "snake/body/SnakeJointController.h"

#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "engine/render/Material.h"
#include "foundation/math/EasingList.h"
#include "snake/body/SnakeAnimeController.h"
#include "snake/spline/SplineNode.h"

using namespace engine;
namespace EasingList = TembrikLibrary::EasingList;

namespace QZ {
namespace {

constexpr float kFirmForce = 3000.0f;
constexpr float kFirmStretch = 30.0f;
constexpr float kFullForce = 16000.0f;
constexpr float kFullStretch = 100.0f;
/// Mechanisms that ask for the full stretch compare lengths, which must not round to just below it.
constexpr float kRoundingMargin = 1.000001f;
constexpr float kTearingForce = 50000.0f;

constexpr float kRecoilOvershoot = 1.25f;
constexpr float kMaxRecoil = 100.0f;  ///< degrees
constexpr float kBrokenRecoilHeadStart = 0.4f;

// Two straight slopes meet at force 3000 and grade 30: 1500 gives 15, and 9500, halfway from 3000
// to 16000, gives 65.
float GradeStretch(float force) {
    if (force < kFirmForce) return force / kFirmForce * kFirmStretch;
    return Lerp(kFirmStretch, kFullStretch, InverseLerp(kFirmForce, kFullForce, force));
}

/// How far a link may be pulled beyond its rest length before the bite gives way.
float StretchAllowance(int node, int lastKinematic, bool isBodyConstrained) {
    constexpr int kLinksNearHand = 3;
    constexpr int kLongRodUpTo = 7;
    if (isBodyConstrained) return 1.05f;
    // With node 4 the last kinematic one, links from nodes 5 to 7 may stretch by 2.5 and those
    // from 8 on by 1.2. Once the last kinematic node is past 7, the links share the limit of 1.2.
    return node > lastKinematic + kLinksNearHand || lastKinematic > kLongRodUpTo ? 1.2f : 2.5f;
}

}  // namespace

void SnakeJointController::Describe(Schema<SnakeJointController>& schema) {
    schema.Required("_biteTrans", &SnakeJointController::_biteTrans)
        .Required("_flexibleNodeParent", &SnakeJointController::_flexibleNodeParent)
        .Required("_fixedNodeParent", &SnakeJointController::_fixedNodeParent)
        .Required("_dummyRigid", &SnakeJointController::_dummyRigid)
        .Required("_rotateChecker", &SnakeJointController::_rotateChecker)
        .Field("_defaultMat", &SnakeJointController::_defaultMat)
        .Field("_parentMat", &SnakeJointController::_parentMat)
        .Required("_shadow", &SnakeJointController::_shadow)
        .Required("_animeController", &SnakeJointController::_animeController)
        .Required("_splineEndNode", &SnakeJointController::_splineEndNode)
        .Required("_nodes", &SnakeJointController::_nodes)
        .Field("_shrinkCounterTime", &SnakeJointController::_shrinkCounterTime)
        .Field("_jointLimitDistMin", &SnakeJointController::_jointLimitDistMin)
        .Field("_jointLimitDistMax", &SnakeJointController::_jointLimitDistMax)
        .Field("_rotateTowardsDegree", &SnakeJointController::_rotateTowardsDegree)
        .Field("_extendCurve", &SnakeJointController::_extendCurve)
        .Field("_isMeshDraw", &SnakeJointController::_isMeshDraw)
        .Operation("OnExtendBegin", &SnakeJointController::OnExtendBegin)
        .Operation("OnUnbite", &SnakeJointController::OnUnbite)
        .Operation("ResetColliderPosition", &SnakeJointController::ResetColliderPosition);
}

void SnakeJointController::OnBite(Object* target, const Vec3& point, bool isMoveInteraction) {
    if (_biteJoint) return;
    // The shot comes first because it moves _biteTrans to the point, and the joint must be created
    // with the head already there.
    ShotAnchorCollider(point, _animeController->GetTransform().Rotation());

    Body* body = target != nullptr && !isMoveInteraction ? target->GetComponentInParents<Body>().Get() : nullptr;
    if (body == nullptr) {
        _dummyRigid->GetTransform().SetPosition(point);
        body = _dummyRigid;
    }
    _biteTarget = target != nullptr ? &target->GetTransform() : &body->GetTransform();
    _biteLocalPoint = _biteTarget->InverseTransformPoint(point);
    _biteLocalRotation = Inverse(_biteTarget->Rotation()) * _biteTrans->Rotation();
    FollowBiteTarget();

    _biteJoint = &_biteTrans->GetObject().AddComponent<ConfigurableJoint>([body](ConfigurableJoint& joint) {
        joint.SetLinearMotion(JointMotion::Locked);
        joint.SetConnectedBody(body);
    });
    // Must follow the creation of the joint, since PollLock finds the bitten body through it.
    AnalyseLock(*body);
}

void SnakeJointController::ShotAnchorCollider(const Vec3& bitePoint, const Quat& bodyRotation) {
    _jointBreakAfterRotationEnable = true;
    SetNodeColliderEnable(true);
    _collisionDist = Distance(_flexibleNodeParent->Position(), bitePoint);
    TurnRod(bodyRotation);

    Vec3 slide = _fixedNodeParent->LocalPosition();
    // _adjustScale turns the world distance into local units: under ancestors scaled by 2, a bite
    // 6 away gives a local z of 3.
    slide.z = _collisionDist * _adjustScale;
    _fixedNodeParent->SetLocalPosition(slide);
    _backupShotAnchorRotation = bodyRotation;
    _biteTrans->SetPosition(bitePoint);

    _isAttachedAnchor = true;
    // The next Execute clears this flag and the next physics step clears _isShotAwaitingStep;
    // until both are gone the rod does not turn. Dropping the scroll request keeps a swipe from
    // before the shot from scrolling the new bite.
    _isKinematickSetting = true;
    _isShotAwaitingStep = true;
    _isAutoScrollRequest = false;
}

void SnakeJointController::AnalyseLock(Body& body) {
    _isPollingBiteTargetJoint = false;
    _isBiteInteractionLockFree = !body.HasFrozenAxes() && !body.GetComponent<Joint>();
    const Transform* parent = body.GetTransform().Parent();
    // Frozen axes or a joint on the body itself settle the answer for the whole bite, as does
    // having no parent. A joint on the parent is polled instead, because it may let go during the
    // bite.
    if (!_isBiteInteractionLockFree || parent == nullptr) return;

    _biteTargetJointOther = parent->GetComponent<Joint>();
    PollLock();
}

void SnakeJointController::PollLock() {
    _isPollingBiteTargetJoint = _biteTargetJointOther && _biteTargetJointOther->ConnectedBody() == BittenBody();
    _isBiteInteractionLockFree = !_isPollingBiteTargetJoint;
}

void SnakeJointController::ForceJointBreak() {
    if (_biteJoint) _biteJoint->SetBreakForce(0.0f);
}

bool SnakeJointController::UpdateJointBreakForce() {
    if (!_isAttachedAnchor || !_biteJoint || _biteJoint->BreakForce() <= 0.0f) return false;
    if (_isPollingBiteTargetJoint) PollLock();

    const bool isReelingAgainstLock = IsAutoScroll() && !_isBiteInteractionLockFree;
    // Overlong links end the bite whether or not the body is locked; the force on the links is
    // tested just while scrolling against a lock.
    if (ThinkNodeJointDistance() || (isReelingAgainstLock && ThinkNodeBreakForce())) ForceJointBreak();
    return _isBiteInteractionLockFree;
}

int SnakeJointController::LastKinematicNode() const {
    for (int i = NodeCount() - 2; i > 0; --i) {
        const SplineNode& node = *_nodes[i];
        if (node.IsActiveNode() && node.GetRigidBody() != nullptr && !node.IsSimulated()) return i;
    }
    return 0;
}

bool SnakeJointController::ThinkNodeJointDistance() const {
    const Body* body = BittenBody();
    const bool isBodyConstrained = body != nullptr && body->HasFrozenAxes();
    const int lastKinematic = LastKinematicNode();
    // The link into the last node is not measured: with 10 nodes, i runs from 0 to 7. A link with
    // a rest length of 1 and an allowance of 1.2 ends the bite once it is longer than 2.2.
    for (int i = 0; i < NodeCount() - 2; ++i) {
        const SplineNode& node = *_nodes[i];
        if (!node.IsActiveNode() || !node.IsSimulated()) continue;
        const float length = Distance(node.GetTransform().Position(), _nodes[i + 1]->GetTransform().Position());
        if (length > node.GetNextNodeBaseDist() + StretchAllowance(i, lastKinematic, isBodyConstrained)) return true;
    }
    return false;
}

bool SnakeJointController::ThinkNodeBreakForce() const {
    for (int i = LastKinematicNode() + 1; i < NodeCount() - 1; ++i) {
        const Joint* link = _nodes[i]->GetJoint();
        if (_nodes[i]->IsActiveNode() && link != nullptr && Length(link->CurrentForce()) > kTearingForce) return true;
    }
    return false;
}

void SnakeJointController::UpdateShadowDisp(bool value) {
    if (_shadow->IsActiveSelf() != value) _shadow->SetActive(value);
}

void SnakeJointController::ReceiveJointBreak(float /*breakForce*/) {
    // True after ForceJointBreak, so the recoil may swing to its end. If the joint still had a
    // break force above zero, this is false and UpdateShrink leaves the recoil at its starting
    // rotation.
    _jointBreakAfterRotationEnable = _biteJoint && _biteJoint->BreakForce() <= 0.0f;
    for (const auto& node : _nodes) {
        if (node->GetRigidBody() != nullptr) node->SetJointLinearLimit(0.0f);
    }
}

void SnakeJointController::OnUnbite() {
    StopScrollSound();
    if (!_biteJoint) return;
    UpdateShadowDisp(false);
    // Precedes the release, because the recoil reads the joint's break force. During a
    // BreakNotice, the notice's destructor does the release instead.
    BeginRecoil();
    if (!_isInBreakNotice) ReleaseBite();
}

SnakeJointController::BreakNotice::~BreakNotice() {
    _owner._isInBreakNotice = false;
    _owner.ReleaseBite();
}

void SnakeJointController::ReleaseBite() {
    if (!_biteJoint) return;
    // Clearing _biteTarget below keeps FollowBiteTarget from pulling the end node back to the
    // target once it is parked here.
    ParkEndNode(*_biteTrans);
    _biteJoint->DestroyComponent();
    _biteJoint = nullptr;
    _biteTarget = nullptr;
}

// The neck springs from the bite point, past where the hand is pointing.
void SnakeJointController::BeginRecoil() {
    const Quat held = _fixedNodeParent->Rotation();
    const Quat aim = FromToRotation(held * kForward, _biteTrans->Position() - GetTransform().Position()) * held;
    // The swing runs from the bite's direction back through the held one and a quarter beyond it:
    // 40 degrees apart gives 50, and from 80 degrees up the limit of 100 applies.
    const float angle = std::min(kRecoilOvershoot * Angle(aim, held), kMaxRecoil);
    _shrinkEndRotation = AngleAxis(angle, Cross(aim * kForward, held * kForward)) * aim;

    // An ordered break starts 40 percent along the swing, about 20 of those 50 degrees. Otherwise
    // the recoil starts from this object's present rotation.
    if (_biteJoint->BreakForce() <= 0.0f) {
        GetTransform().SetRotation(Lerp(aim, _shrinkEndRotation, kBrokenRecoilHeadStart));
    }
    _shrinkBeginRotation = GetTransform().Rotation();
    _shrinkTargetRotation = _shrinkBeginRotation;
}

void SnakeJointController::UpdateShrink(float time) {
    if (!_jointBreakAfterRotationEnable) return;
    const float rate =
        EasingList::Get(InverseLerp(0.0f, _shrinkCounterTime, time), EasingList::EasingKind::CircEaseOut);
    _shrinkTargetRotation = Lerp(_shrinkBeginRotation, _shrinkEndRotation, rate);
}

void SnakeJointController::FollowBiteTarget() const {
    if (!_biteTarget) return;
    _splineEndNode->GetTransform().SetPose(_biteTarget->TransformPoint(_biteLocalPoint),
                                           _biteTarget->Rotation() * _biteLocalRotation);
}

void SnakeJointController::ParkEndNode(Transform& parent) {
    Transform& end = _splineEndNode->GetTransform();
    end.SetParent(&parent);
    end.SetPose(parent.Position(), parent.Rotation());
}

bool SnakeJointController::GetStrechParameter(Vec3& bitePoint, Vec3& strech, const Transform* checkTransform) const {
    if (!_biteJoint) {
        bitePoint = strech = kZero;
        return false;
    }
    const Vec3& force = _biteJoint->CurrentForce();
    const float grade = GradeStretch(Length(force));
    bitePoint = _biteTrans->Position();
    strech = Normalized(force) * (grade < kFullStretch ? grade : kFullStretch * kRoundingMargin);
    return checkTransform == nullptr || checkTransform == GetBiteTargetTransform();
}

// Compares with the body's transform, while GetStrechParameter compares with the bitten object.
// When a child of the body was bitten, the two expect different transforms.
bool SnakeJointController::IsBitedObject(const Transform* target) const {
    const Body* body = BittenBody();
    return body != nullptr && &body->GetTransform() == target;
}

ConfigurableJoint* SnakeJointController::GetBiteJoint() const {
    return _biteJoint;
}

Body* SnakeJointController::BittenBody() const {
    return _biteJoint ? _biteJoint->ConnectedBody() : nullptr;
}

Transform* SnakeJointController::GetBiteTargetTransform() const {
    // Without a bite, the answer depends on where ParkEndNode last put the end node: _biteTrans
    // after a release, this object after ResetColliderPosition.
    return _biteTarget ? _biteTarget.Get() : _splineEndNode->GetTransform().Parent();
}

Transform& SnakeJointController::GetSplineEndTransform() const {
    FollowBiteTarget();
    return _splineEndNode->GetTransform();
}

}  // namespace QZ
