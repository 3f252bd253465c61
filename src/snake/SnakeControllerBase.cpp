/*
 * Joins the snake's input side to its action components. Initialize builds a real action
 * controller and a wrapper that locks input; once one of them is made current, Update drives it.
 * The real controller calls back into Move, Talk or Bite here, which record the action in
 * _currentAction before starting it, and CanReaction reads that record to hold back new input
 * while it runs. Letting go goes through ForceFinishAction and the current controller to Unbite.
 * Initialize has to run before the move and talk methods, since they use the components it finds.
 */
#include "snake/SnakeControllerBase.h"

#include "core/hub/SystemManager.h"
#include "snake/actions/SnakeActionController.h"
#include "snake/actions/SnakeBiteActionBase.h"
#include "snake/actions/SnakeMoveActionBase.h"
#include "snake/actions/SnakeTalkAction.h"
#include "snake/pointer/SnakePointer.h"
#include "snake/routes/RouteEventManager.h"

using namespace engine;
using namespace QZ::Action;
using namespace QZ::System;

namespace QZ {

// The body anchor is the one reference not marked as required, so code that reads it has to cope
// with null.
void SnakeControllerBase::Describe(Schema<SnakeControllerBase>& schema) {
    schema.Required("_snakeActionData", &SnakeControllerBase::_snakeActionData)
        .Required("_snakePointer", &SnakeControllerBase::_snakePointer)
        .Required("_reticle", &SnakeControllerBase::_reticle)
        .Field("_bodyAnchor", &SnakeControllerBase::_bodyAnchor)
        .Event("OnFinishAction", &SnakeControllerBase::OnFinishAction)
        .Operation("ForceFinishAction", &SnakeControllerBase::ForceFinishAction)
        .Operation("MoveEndHandler", &SnakeControllerBase::MoveEndHandler)
        .Operation("UnbiteEndHandler", &SnakeControllerBase::UnbiteEndHandler);
}

// The lookup runs only while the shared slot is empty, so without a snake it is repeated on every
// call.
SnakeControllerBase* SnakeControllerBase::GetSnakeController() {
    Ref<SnakeControllerBase>& cached = Service<Ref<SnakeControllerBase>>();
    if (!cached) cached = FindComponent<SnakeControllerBase>();
    return cached;
}

SnakeControllerBase::SnakeControllerBase() = default;
// Defaulted here and not in the header, because the unique_ptr members need the complete
// SnakeActionController type to delete it.
SnakeControllerBase::~SnakeControllerBase() = default;

void SnakeControllerBase::Initialize() {
    _reticle->SetCameraTrans(_cameraTrans);
    // With no current controller Update does nothing, so input stays dead until one of the two Use
    // methods is called.
    _currentSnakeActionController = nullptr;
    _snakeActionController =
        std::make_unique<SnakeActionController>(*this, *_snakePointer, *_reticle, _snakeActionData);
    // It holds a reference to the real controller, which therefore has to be built first and
    // outlive it.
    _disableSnakeActionController = std::make_unique<DisableSnakeActionController>(*_snakeActionController);

    _snakeMoveAction = &RequireComponent<SnakeMoveActionBase>();
    _snakeMoveAction->Initialize(*this);
    _snakeBiteAction = GetComponent<SnakeBiteActionBase>();
    if (_snakeBiteAction) _snakeBiteAction->Initialize(*this);
    _snakeTalkAction = &RequireComponent<SnakeTalkAction>();
    _snakeTalkAction->Initialize(*this);
    _initialized = true;
}

void SnakeControllerBase::Update() {
    if (_initialized) UpdateImpl();
}

void SnakeControllerBase::UpdateImpl() {
    if (_currentSnakeActionController != nullptr) _currentSnakeActionController->Update();
}

void SnakeControllerBase::UseSnakeActionController(bool isSendEvent) {
    _currentSnakeActionController = _snakeActionController.get();
    if (isSendEvent) PostSystemEvent(SystemEventKey::EnableController);
}

void SnakeControllerBase::UseDisableSnakeActionController(bool isSendEvent) {
    _currentSnakeActionController = _disableSnakeActionController.get();
    if (isSendEvent) PostSystemEvent(SystemEventKey::DisableController);
}

// Before Initialize both pointers are null and would compare equal; testing _initialized keeps
// that from counting as locked.
bool SnakeControllerBase::IsDisableActionController() const {
    return _initialized && _currentSnakeActionController == _disableSnakeActionController.get();
}

IInteraction* SnakeControllerBase::CurrentInteraction() const {
    return _snakeActionController ? _snakeActionController->CurrentInteraction() : nullptr;
}

bool SnakeControllerBase::CanReaction() const {
    return !_currentAction || !_currentAction->IsRunning();
}

bool SnakeControllerBase::IsBited() const {
    return _snakeBiteAction && _snakeBiteAction->IsBited();
}

// OnFinishAction is raised even when nothing was held or no controller is current, so listeners
// can't take it as proof of a let-go.
void SnakeControllerBase::ForceFinishAction() {
    if (_currentSnakeActionController != nullptr) _currentSnakeActionController->ForceFinishAction();
    OnFinishAction();
}

void SnakeControllerBase::ResetCachedMoveTransform() {
    if (_snakeActionController) _snakeActionController->ResetCachedMoveTransform();
}

void SnakeControllerBase::Move(const Vec3& /*bitePos*/, const Vec3& movePos) {
    _currentAction = _snakeMoveAction;
    _snakeMoveAction->Move(movePos, false);
    RouteEventManager::MoveEvent();
}

void SnakeControllerBase::MoveReturn(const Vec3& movePos) {
    _currentAction = _snakeMoveAction;
    _snakeMoveAction->Move(movePos, true);
    RouteEventManager::MoveEvent();
}

void SnakeControllerBase::MoveWarp(const Vec3& movePos, const Quat& rotation) {
    _currentAction = _snakeMoveAction;
    _snakeMoveAction->MoveWarp(movePos, rotation);
    RouteEventManager::MoveEvent();
}

// Needs Initialize to have run. It goes to the real controller directly, so a cancel also arrives
// while input is locked.
void SnakeControllerBase::MoveCancelHandler() {
    _snakeActionController->CancelMove();
}

void SnakeControllerBase::Talk(ISignboard* signboard) {
    _currentAction = _snakeTalkAction;
    _snakeTalkAction->Talk(signboard);
    RouteEventManager::MoveEvent();
}

Action::ISignboard* SnakeControllerBase::OpenSignboard() const {
    return _snakeTalkAction ? _snakeTalkAction->OpenSignboard() : nullptr;
}

// For a snake that cannot bite, this leaves _currentAction null, and CanReaction then answers
// true.
void SnakeControllerBase::Bite(const Vec3& targetPos, Transform* target, BiteTentionJointType jointType) {
    _currentAction = _snakeBiteAction;
    if (_snakeBiteAction) _snakeBiteAction->Bite(targetPos, target, jointType);
}

void SnakeControllerBase::Unbite(bool force) {
    if (_snakeBiteAction) _snakeBiteAction->Unbite(force);
}

// OnBreak comes first, so its listeners run before this call makes the snake let go.
void SnakeControllerBase::ReceiveJointBreak(float /*breakForce*/) {
    OnBreak();
    ForceFinishAction();
}

}  // namespace QZ
