/*
 * Carries a move point through arrival and departure, passing each stage to the handlers on its
 * own object and then to its events. Start gathers what the later calls rely on: the body that
 * decides whether the point can be used, the colliders and the springy collider. Subclasses change
 * the behaviour through the ride animation, freezing and CanInteractionImpl hooks. The ride state
 * begins before the arrival handlers run and ends after the departure handlers have run.
 */
#include "snake/travel/MoveInteraction.h"

#include "core/interaction/IMovePointHandler.h"
#include "core/progress/ProgressModels.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "foundation/models/ModelAllocator.h"
#include "keys/LayerDef.h"
#include "snake/travel/IPonPonCollider.h"

using namespace engine;
using QZ::Action::Events::IMovePointHandler;

namespace QZ::Action {

void MoveInteraction::Describe(Schema<MoveInteraction>& schema) {
    schema.Base<InteractionBase>()
        .Field("_pointID", &MoveInteraction::_pointID)
        .Field("_biteAnchor", &MoveInteraction::_biteAnchor)
        .Field("_hasMovePosition", &MoveInteraction::_hasMovePosition)
        .Field("_anywhereMove", &MoveInteraction::_anywhereMove)
        .Field("_moveAnchor", &MoveInteraction::_moveAnchor)
        .Field("_animator", &MoveInteraction::_animator)
        .Field("_triggerName", &MoveInteraction::_triggerName)
        .Event("OnWillArriveEvent", &MoveInteraction::OnWillArriveEvent)
        .Event("OnDidArriveEvent", &MoveInteraction::OnDidArriveEvent)
        .Event("OnWillLeaveEvent", &MoveInteraction::OnWillLeaveEvent)
        .Event("OnDidLeaveEvent", &MoveInteraction::OnDidLeaveEvent);
}

void MoveInteraction::Start() {
    // MoveTo dereferences the anchor, so a point that claims a move position must have one.
    if (_hasMovePosition && !_moveAnchor) ReportError("_hasMovePosition needs a _moveAnchor");
    _cashedRigidBody = GetComponentInParents<Body>();
    CollectColliders();
    RecordPosition();
    _ponponCollider = GetComponentInParents<IPonPonCollider>();
}

// For a piece, the search starts at the parent, so sibling pieces' colliders are switched together
// with its own. Otherwise it covers just this object and its children.
void MoveInteraction::CollectColliders() {
    // A parent on the level-of-detail layer groups the pieces of one point.
    const Transform* parent = GetTransform().Parent();
    const bool isPiece = parent != nullptr && parent->GetObject().Layer() == LayerDef::LOD;
    _colliders = (isPiece ? *parent : GetTransform()).GetComponentsInChildren<Collider>();
}

// Runs once, from Start: the model is looked up by the ID held then, and later movement of the
// point is not written to it.
void MoveInteraction::RecordPosition() const {
    const auto model = System::ModelAllocator::GetOrCreateModel<System::MovePointModel>(_pointID);
    model->Position = GetTransform().Position();
    model->Apply();
}

bool MoveInteraction::CanInteractionImpl() const {
    return !_cashedRigidBody || _cashedRigidBody->IsSleeping();
}

// Handlers are looked up at each call, so one added after Start is told as well. They also receive
// the other point, which the event does not pass on.
void MoveInteraction::OnWillSnakeArrive(IMoveInteraction* previous) {
    for (const auto& handler : GetComponents<IMovePointHandler>()) handler->OnWillArrive(*this, previous);
    OnWillArriveEvent(*this);
}

void MoveInteraction::OnDidSnakeArrive(IMoveInteraction* previous) {
    SetRideAnimationBegin();
    SetTargetFrozen(true);
    for (const auto& handler : GetComponents<IMovePointHandler>()) handler->OnDidArrive(*this, previous);
    OnDidArriveEvent(*this);
}

void MoveInteraction::OnWillSnakeLeave(IMoveInteraction* next) {
    // Thawed before the handlers hear of the departure, the reverse of the arrival, where the
    // target is already frozen when they are told.
    SetTargetFrozen(false);
    for (const auto& handler : GetComponents<IMovePointHandler>()) handler->OnWillLeave(*this, next);
    OnWillLeaveEvent(*this);
}

void MoveInteraction::OnDidSnakeLeave(IMoveInteraction* next) {
    for (const auto& handler : GetComponents<IMovePointHandler>()) handler->OnDidLeave(*this, next);
    SetRideAnimationEnd();
    OnDidLeaveEvent(*this);
}

// An enabled animator takes over completely: the springy collider follows it and the point's
// colliders stay as they are. Without one, the colliders go off on arrival and back on at
// departure, unless `_anywhereMove` is set, in which case nothing changes.
void MoveInteraction::SetRidden(bool ridden) {
    if (_animator && _animator->IsEnabled()) {
        _animator->SetBool(_triggerName, ridden);
        if (!_ponponCollider) return;
        if (ridden) {
            _ponponCollider->Hide();
        } else {
            _ponponCollider->Show();
        }
    } else if (!_anywhereMove) {
        for (Collider* collider : _colliders) {
            if (collider != nullptr) collider->SetEnabled(!ridden);
        }
    }
}

}  // namespace QZ::Action
