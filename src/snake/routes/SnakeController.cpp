/*
 * Drives a snake laid along routes by joining the shared controller logic to a route mapper. Move,
 * bite and release each hook a one-shot mapper signal, start the action through the base class,
 * and report completion when the signal fires. Each update has the mapper lay the bones and keeps
 * the body and pointer turned with the camera; the late update then moves the control points that
 * shape the routes. Initialization must come first, as it pushes the idle route and records the
 * starting offsets.
 */
#include "snake/routes/SnakeController.h"

#include "snake/actions/SnakeMoveActionBase.h"
#include "snake/pointer/InteractionReticle.h"
#include "snake/pointer/SnakePointer.h"
#include "snake/routes/RouteActions.h"
#include "snake/routes/RouteEventManager.h"
#include "snake/routes/RouteHolder.h"
#include "snake/routes/RouteMapper.h"
#include "snake/tension/BiteTension.h"

using namespace engine;
using namespace QZ::Action;

namespace QZ {

// The head anchor is not required, since UpdateController falls back to the pointer when it is
// null.
void SnakeController::Describe(Schema<SnakeController>& schema) {
    schema.Base<SnakeControllerBase>()
        .Required("_mainBody", &SnakeController::_mainBody)
        .Required("_routeMapper", &SnakeController::_routeMapper)
        .Required("_headControlPoint", &SnakeController::_headControlPoint)
        .Required("_prevControlPoint", &SnakeController::_prevControlPoint)
        .Required("_biteStartControlPoint", &SnakeController::_biteStartControlPoint)
        .Required("_biteSyncHeadControlPoint", &SnakeController::_biteSyncHeadControlPoint)
        .Required("_moveStartControlPoint", &SnakeController::_moveStartControlPoint)
        .Required("_moveSyncHeadControlPoint", &SnakeController::_moveSyncHeadControlPoint)
        .Required("_biteTenshon", &SnakeController::_biteTenshon)
        .Required("_idleRouteHolder", &SnakeController::_idleRouteHolder)
        .Field("_anchorOffset", &SnakeController::_anchorOffset)
        .Field("_headAnchor", &SnakeController::_headAnchor)
        .Required("_cameraAnchor", &SnakeController::_cameraAnchor)
        .Field("_range", &SnakeController::_range);
}

void SnakeController::Initialize() {
    SnakeControllerBase::Initialize();
    _biteTenshon->OnBreak.Add(this, &SnakeController::OnBreakHandler);
    _routeMapper->Initialize();
    _routeMapper->SetRange(std::min(_range, 1.0f));
    _routeMapper->SetReticleTransform(&Reticle().GetTransform());
    // A curve is measured on a worker, and the first bite's change of range must not find it still unmeasured.
    _idleRouteHolder->UpdateRoute();
    PushRoute(_idleRouteHolder->GetRoute(), AnimationData{0.0f, Curve()}, true);
    _initPoinerOffsetPos = GetSnakePointer()->GetTransform().Position() - _cameraAnchor->Position();
    // Kept inverted so that UpdateImpl can cancel the starting rotation and apply only the turn
    // made since.
    _initBodyOffsetRot = Inverse(_mainBody->Rotation());
    // Set last, because LateUpdate may not touch the control points before the setup above is
    // done.
    _initialized = true;
}

bool SnakeController::CanReaction() const {
    return !_routeMapper->IsMoving() && SnakeControllerBase::CanReaction();
}

// The stretch is tested only after the tension has reported one. Comparing squares spares a root,
// and a stretch within the tolerance counts as none, though the output arguments may have been
// written by then.
bool SnakeController::GetStrechParameter(Vec3& bitePoint, Vec3& strech, const Transform* checkTransform) {
    return _biteTenshon->GetStrechParameter(bitePoint, strech, checkTransform) &&
           SquaredLength(strech) > Time::kTolerance * Time::kTolerance;
}

void SnakeController::Move(const Vec3& bitePos, const Vec3& movePos) {
    // Added anew for every move, since the mapper clears this signal after each call, and before
    // the base call, so that a route added at once still finds its handler.
    _routeMapper->OnAddedRouteAtOnce.Add(this, &SnakeController::MoveEndHandler);
    // The live move action has no use for what the head reaches for; the route one does.
    if (const Ref<SnakeMoveAction> move = GetComponent<SnakeMoveAction>()) move->SetBitePos(bitePos);
    SnakeControllerBase::Move(bitePos, movePos);
}

void SnakeController::Bite(const Vec3& targetPos, Transform* target, BiteTentionJointType jointType) {
    _routeMapper->OnAddedRouteAtOnce.Add(this, &SnakeController::BiteEndHandler);
    // BiteEndHandler receives no position from the signal, so the target is stored before the bite
    // starts.
    _lastBitedPos = targetPos;
    // Freezes the control points while the head travels to the target; UpdateController takes them
    // up again once the bite action reports that it has bitten.
    _disableHeadControl = true;
    SnakeControllerBase::Bite(targetPos, target, jointType);
    RouteEventManager::BiteEvent();
}

void SnakeController::Unbite(bool force) {
    _routeMapper->OnRemovedRouteAtOnce.Add(this, &SnakeController::UnbiteEndHandler);
    _disableHeadControl = false;
    SnakeControllerBase::Unbite(force);
    RouteEventManager::BackEvent();
}

void SnakeController::MoveEndHandler() {
    OnMoved();
    RouteEventManager::IdleEvent();
}

void SnakeController::BiteEndHandler() {
    OnBited(_lastBitedPos);
}

void SnakeController::UnbiteEndHandler() {
    OnUnbited();
    RouteEventManager::IdleEvent();
}

void SnakeController::OnBreakHandler() {
    ForceFinishAction();
}

void SnakeController::PushRoute(Route& route, const AnimationData& animationData, bool immediate) {
    _routeMapper->AddRoute(route, animationData, immediate);
}

void SnakeController::SetAltRoute(Route* route, const AnimationData& animationData) {
    _routeMapper->SetAltRoute(route, animationData);
}

// The route that the mapper hands back is dropped here, so a caller who needs it must go to the
// mapper.
void SnakeController::PopRoute(const AnimationData& animationData, bool immediate) {
    _routeMapper->PopRoute(animationData, immediate);
}

void SnakeController::ChangeDetailBiteConnectJoint() {
    _biteTenshon->ChangeDetailBiteConnectJoint();
}

float SnakeController::Range() const {
    return _routeMapper->Range();
}

// Changes the mapper only: `_range` stays the starting value used by Initialize. A range of 0
// becomes 0.01, and 1.5 becomes 1.
void SnakeController::SetRange(float range) {
    _routeMapper->SetRange(std::clamp(range, 0.01f, 1.0f));
}

int SnakeController::PointCount() const {
    return _routeMapper->PointCount();
}

void SnakeController::UpdateImpl() {
    _routeMapper->UpdateRoute(BiteAction() != nullptr && BiteAction()->IsBited());

    const Ref<SnakeMoveActionBase> move = GetComponent<SnakeMoveActionBase>();
    // A running move action keeps the body and the pointer to itself, so neither is set from the
    // camera until it ends.
    if (!(move && move->IsRunning()) && CameraTrans() != nullptr) {
        Vec3 forward = Normalized(ProjectOnPlane(CameraTrans()->Forward(), kUp));
        // A camera looking straight up or down leaves nothing after the projection. The body then
        // faces up, and the next line swaps the up hint to forward, because a look rotation needs
        // two directions that are not parallel.
        if (forward == kZero) forward = kUp;
        _mainBody->SetRotation(LookRotation(forward, forward == kUp ? kForward : kUp));
        // Turns the starting pointer offset by the body's rotation since Initialize: a body that
        // began at a yaw of 30 degrees and now stands at 120 swings the offset by 90.
        const Vec3 offset = _mainBody->Rotation() * _initBodyOffsetRot * _initPoinerOffsetPos;
        GetSnakePointer()->GetTransform().SetPosition(_cameraAnchor->Position() + offset);
    }
    SnakeControllerBase::UpdateImpl();
}

void SnakeController::LateUpdate() {
    if (_initialized) UpdateController();
}

void SnakeController::UpdateController() {
    if (_disableHeadControl && !(BiteAction() != nullptr && BiteAction()->IsBited())) return;
    const Transform& pointer = GetSnakePointer()->GetTransform();
    // The anchor replaces only the starting place; the direction is the pointer's forward in both
    // cases.
    const Transform& from = _headAnchor ? *_headAnchor : pointer;
    _headControlPoint->ControlTransform().SetPosition(from.Position() + pointer.Forward() * _anchorOffset);
    // Read after the head has been placed, so the bite and move routes start from this frame's
    // head.
    const Vec3 head = _headControlPoint->RawControlTransform().Position();
    _biteStartControlPoint->ControlTransform().SetPosition(head);
    _moveStartControlPoint->ControlTransform().SetPosition(head);
    // The step from the previous control point to the head is repeated beyond it, so the new
    // routes carry on in the same line: with the previous point at 1 and the head at 3 on an axis,
    // the sync points go to 5.
    const Vec3 along = head - _prevControlPoint->RawControlTransform().Position();
    _biteSyncHeadControlPoint->ControlTransform().SetPosition(head + along);
    _moveSyncHeadControlPoint->ControlTransform().SetPosition(head + along);
}

}  // namespace QZ
