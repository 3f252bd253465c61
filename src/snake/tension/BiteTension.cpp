/*
 * Holds a bitten body with a locked joint and watches how far the hold is stretched. Bite hangs an
 * anchor on the target, makes the tail follow it and joints the bite point to the body. Update
 * then compares the stretch with the limit and raises the break event, but leaves the hold in
 * place. It ends through Unbite at once, or through ForceUnbite, which swaps the joint for a
 * thrown weight, eases the head back and then calls Unbite. OnCreate must have run before either,
 * and Initialize before the route is read or Update does any work.
 */
#include "snake/tension/BiteTension.h"

#include "core/hub/SystemManager.h"
#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "foundation/behaviours/SyncTransform.h"
#include "snake/pointer/SnakePointer.h"
#include "snake/routes/CurveGizmo.h"
#include "snake/routes/CurveRoutes.h"

using namespace engine;
using namespace QZ::System;
using Tuvesk::Vuvorire::Utility::SyncTransform;

namespace QZ {

void SpringMove::Describe(Schema<SpringMove>& schema) {
    schema.Field("_stiffness", &SpringMove::_stiffness).Field("_target", &SpringMove::_target);
}

void SpringMove::OnCreate() {
    _rigid = GetObject().GetComponent<Body>();
}

void SpringMove::PhysicsUpdate() {
    if (!_rigid || !_target) return;
    // The difference points away from the target, so the minus sign pulls back. A stiffness of 3
    // at a distance of 2 gives an acceleration of 6 toward the target.
    _rigid->AddForce(-_stiffness * (GetTransform().Position() - _target->Position()), ForceMode::Acceleration);
}

void BiteTension::Describe(Schema<BiteTension>& schema) {
    schema.Event("OnBreak", &BiteTension::OnBreak)
        .Required("_jointHeadTrans", &BiteTension::_jointHeadTrans)
        .Required("_jointRootTrans", &BiteTension::_jointRootTrans)
        .Required("_jointTailTrans", &BiteTension::_jointTailTrans)
        .Required("_bitePointTrans", &BiteTension::_bitePointTrans)
        .Field("_breakBackTime", &BiteTension::_breakBackTime)
        .Field("_maxLength", &BiteTension::_maxLength)
        .Field("_breakForceScale", &BiteTension::_breakForceScale)
        .Required("_tensionWeightPrefab", &BiteTension::_tensionWeightPrefab)
        .Required("_controlPointHead", &BiteTension::_controlPointHead)
        .Required("_controlPointTop", &BiteTension::_controlPointTop)
        .Required("_controlPointTail", &BiteTension::_controlPointTail)
        .Required("_oppositeContorlPoint", &BiteTension::_oppositeContorlPoint)
        .Required("_fixControlPoint", &BiteTension::_fixControlPoint)
        .Field("_snakePointer", &BiteTension::_snakePointer)
        .Field("_showGizmos", &BiteTension::_showGizmos)
        .Field("_controlLineColor", &BiteTension::_controlLineColor)
        .Field("_bezierPointColor", &BiteTension::_bezierPointColor)
        .Field("_controlPointColor", &BiteTension::_controlPointColor);
}

BiteTension::BiteTension() = default;
BiteTension::~BiteTension() = default;

void BiteTension::OnCreate() {
    _jointTailRigid = &_jointTailTrans->GetObject().RequireComponent<Body>();
    _jointTailSync = &_jointTailTrans->GetObject().RequireComponent<SyncTransform>();
    Object& weight = Instantiate(*_tensionWeightPrefab);
    // One weight serves every forced unbite. It stays inactive until then, and Unbite puts it away
    // again.
    weight.SetActive(false);
    _tensionWeight = &weight;
    _tensionWeightRigid = &weight.RequireComponent<Body>();
    _springMove = &weight.RequireComponent<SpringMove>();
}

void BiteTension::Initialize() {
    if (_initialized) return;
    _initialized = true;
    // Taken before Update starts to shrink the bite point, because each frame's scale is worked
    // out from this one.
    _initialBitePointScale = _bitePointTrans->LocalScale();
    _tensionBezierRoute = std::make_unique<BezierRoute>(ControlPoints());
}

std::array<Ref<RouteControlPoint>, 5> BiteTension::ControlPoints() const {
    // The curve ends at the joint tail, which follows the anchor during a bite.
    return {_controlPointHead, _fixControlPoint, _oppositeContorlPoint, _controlPointTop, _jointTailTrans};
}

Route& BiteTension::GetRoute() {
    if (!_tensionBezierRoute) throw std::logic_error("the bite tension has not been initialised");
    return *_tensionBezierRoute;
}

void BiteTension::LateUpdate() {
    if (!_showGizmos || !_tensionBezierRoute) return;
    const CurveGizmo look{.controlLineColor = _controlLineColor,
                          .bezierPointColor = _bezierPointColor,
                          .controlPointColor = _controlPointColor};
    look.Draw(ControlPoints(), *_tensionBezierRoute);
}

void BiteTension::SetRequestRotation(const Quat& rotation) {
    _requestRotation = rotation;
    _isRequestRotation = true;
}

// The bite point is filled in even when the result is false; the stretch is then zero. A
// `checkTransform` matches only if it is the very target given to Bite, since the anchor is its
// direct child.
bool BiteTension::GetStrechParameter(Vec3& bitePoint, Vec3& strech, const Transform* checkTransform) {
    bitePoint = _bitePointTrans->Position();
    strech = kZero;
    if (!_isBited || !_currentAnchorPoint) return false;
    if (checkTransform && _currentAnchorPoint->Parent() != checkTransform) return false;
    strech = bitePoint - _jointRootTrans->Position();
    return true;
}

void BiteTension::Update() {
    if (!_initialized) return;
    // A requested rotation is used once, then the pointer takes over again if there is one.
    if (_isRequestRotation) {
        _isRequestRotation = false;
        GetTransform().SetRotation(_requestRotation);
    } else if (_snakePointer) {
        GetTransform().SetRotation(_snakePointer->GetTransform().Rotation());
    }

    // A bitten body that is gone breaks the hold, every frame until the listener lets go.
    if (_joint && !_joint->ConnectedBody()) {
        OnBreak();
        return;
    }

    Vec3 bitePoint;
    Vec3 strech;
    GetStrechParameter(bitePoint, strech, nullptr);
    // Kept squared to match the limit: a `_maxLength` of 100 is reached at a distance of 10.
    const float stretched = SquaredLength(strech);
    if (_maxLength > 0.0f) {
        // At a distance of 5 with a limit of 100, the scale is 0.75 of the initial one.
        _bitePointTrans->SetLocalScale(_initialBitePointScale * (_maxLength - stretched) / _maxLength);
        // Repeats on each frame past the limit until a listener lets go.
        if (stretched > _maxLength) BreakTension();
    } else if (_bitePointTrans->LocalScale() != _initialBitePointScale) {
        _bitePointTrans->SetLocalScale(_initialBitePointScale);
    }
}

void BiteTension::BreakTension() {
    OnBreak();
    // The listeners have run by now; only the sound depends on the hub.
    if (const Ref<SystemManager> hub = SystemManager::Instance()) {
        hub->Sound().PlaySE(SoundKey::SE_SNAKE_GETOUT, _bitePointTrans->Position(), _bitePointTrans->Rotation());
    }
}

void BiteTension::Bite(const Vec3& targetPos, Transform& target, BiteTentionJointType jointType) {
    // The nearest body upward wins, and the children are searched only without one. Failing both,
    // the method returns before it changes anything, so an earlier hold stays.
    Ref<Body> body = target.GetComponentInParents<Body>(Inactive::Include);
    if (!body) body = target.GetComponentInChildren<Body>(Inactive::Include);
    if (!body) {
        Log::Warning("Not found a rigid body on the target: {}", target.GetObject().Name());
        return;
    }

    _isBited = true;
    // A head still moving back from a forced unbite would call Unbite at its end and drop the new
    // hold.
    _moveHeadCoroutine.Stop();
    if (_breakJoint) _breakJoint->DestroyComponent();
    _breakJoint = nullptr;

    if (_currentAnchorPoint) _currentAnchorPoint->GetObject().Destroy();
    Object& anchor = Object::Create("AnchorPoint");
    _jointHeadTrans->SetPosition(targetPos);
    _bitePointTrans->SetPosition(targetPos);
    _controlPointTail->ControlTransform().SetPosition(targetPos);
    anchor.GetTransform().SetParent(&target);
    // Set after parenting, so the anchor ends up at the target position whatever the new parent
    // did to it.
    anchor.GetTransform().SetPosition(targetPos);
    _currentAnchorPoint = &anchor.GetTransform();

    _jointTailSync->SetEnabled(true);
    _jointTailSync->SetTarget(_currentAnchorPoint);
    _jointTailTrans->ControlTransform().SetPosition(targetPos);
    // The tail is moved by the sync to the anchor here, so physics must not move it as well.
    _jointTailRigid->SetKinematic(true);

    // Added once the bite point is in place, since both motions are locked from the start.
    _joint = &_bitePointTrans->GetObject().AddComponent<ConfigurableJoint>([&](ConfigurableJoint& joint) {
        joint.SetConnectedBody(body);
        joint.SetAnchor(kZero);
        joint.SetLinearMotion(JointMotion::Locked);
        joint.SetAngularMotion(JointMotion::Locked);
    });
    _jointType = jointType;
}

void BiteTension::ChangeDetailBiteConnectJoint() {
    // Holds that lock the rotation as well are left as they are.
    if (_joint && _jointType == BiteTentionJointType::LockPositionOnly) _joint->SetAngularMotion(JointMotion::Free);
}

void BiteTension::DisconnectAnchor() {
    if (_currentAnchorPoint) _currentAnchorPoint->GetObject().Destroy();
    _currentAnchorPoint = nullptr;
    // The anchor is gone, so the sync must not go on following it.
    _jointTailSync->SetEnabled(false);
    _jointTailSync->SetTarget(nullptr);
}

// The common end of both ways out: MoveHeadBack finishes here too, which is why the break joint
// and the weight are cleared up as well.
void BiteTension::Unbite() {
    Log::Info("Unbite");
    _isBited = false;
    if (_joint) _joint->DestroyComponent();
    if (_breakJoint) _breakJoint->DestroyComponent();
    _joint = nullptr;
    _breakJoint = nullptr;
    DisconnectAnchor();
    _jointTailRigid->SetKinematic(true);
    _tensionWeight->SetActive(false);
}

// `IsBited` stays true until MoveHeadBack has finished, but with the anchor gone
// GetStrechParameter reports no hold from here on.
void BiteTension::ForceUnbite() {
    Log::Info("Force Unbite.");
    // The tail must be free to move, or the weight jointed to it below could not drag it along.
    _jointTailRigid->SetKinematic(false);
    const Transform& tail = _jointTailTrans->ControlTransform();
    const Vec3 pull = _jointRootTrans->Position() - tail.Position();
    if (_joint) _joint->DestroyComponent();
    _joint = nullptr;
    DisconnectAnchor();

    _tensionWeight->GetTransform().SetPosition(tail.Position());
    _tensionWeight->SetActive(true);
    // The weight is reused, so speed left from an earlier throw has to be cleared.
    _tensionWeightRigid->SetVelocity(kZero);
    _tensionWeightRigid->SetAngularVelocity(kZero);
    _springMove->SetTarget(_bitePointTrans);

    if (_breakJoint) _breakJoint->DestroyComponent();
    _breakJoint = &_jointTailTrans->GetObject().AddComponent<ConfigurableJoint>([&](ConfigurableJoint& joint) {
        joint.SetAnchor(kZero);
        joint.SetLinearMotion(JointMotion::Locked);
        joint.SetAngularMotion(JointMotion::Locked);
        joint.SetConnectedBody(_tensionWeightRigid);
    });
    // The impulse grows with the stretch: a tail 4 from the root and a scale of 5 give 20 toward
    // the root.
    _tensionWeightRigid->AddForce(pull * _breakForceScale, ForceMode::Impulse);
    RestartRoutine(_moveHeadCoroutine, MoveHeadBack());
}

Routine BiteTension::MoveHeadBack() {
    const Vec3 start = _jointHeadTrans->LocalPosition();
    float time = 0.0f;
    while (true) {
        time += Time::Delta();
        // Checked before the division, so a `_breakBackTime` of 0 goes straight to Unbite.
        if (time >= _breakBackTime) break;
        // Squaring makes the return start slowly: at half the time t is 0.25, and the head still
        // has three quarters of its offset.
        const float t = (time / _breakBackTime) * (time / _breakBackTime);
        _jointHeadTrans->SetLocalPosition(start * (1.0f - t));
        co_await NextFrame();
    }
    Unbite();
}

}  // namespace QZ
