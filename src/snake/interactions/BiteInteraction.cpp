/*
 * Manages a bitten body's physics: the click makes a frozen body dynamic again, the bite raises
 * its angular drag, and the end of the bite restores it. Handlers on the same object are told of
 * the beginning and the end. The pretending kind adds a timer that makes the snake let go.
 */
#include "snake/interactions/BiteInteraction.h"

#include "core/interaction/IBiteHandler.h"
#include "engine/physics/Body.h"
#include "snake/SnakeControllerBase.h"

using namespace engine;

namespace QZ::Action {

void BiteInteraction::Describe(Schema<BiteInteraction>& schema) {
    schema.Base<InteractionBase>()
        .Field("_bitePosAnchor", &BiteInteraction::_bitePosAnchor)
        .Field("_jointType", &BiteInteraction::_jointType)
        .Field("_isAutoKinematic", &BiteInteraction::_isAutoKinematic)
        .Field("_overrideAnglarDrag", &BiteInteraction::_overrideAnglarDrag)
        .Event("OnBitten", &BiteInteraction::OnBitten)
        .Event("OnUnBitten", &BiteInteraction::OnUnBitten);
}

void BiteInteraction::Start() {
    _rigidbody = GetComponentInParents<Body>();
}

void BiteInteraction::Update() {
    if (!_isAutoKinematic || _isBited || !_rigidbody) return;
    // Waiting for sleep lets a dropped body settle before it is frozen.
    if (!_rigidbody->IsKinematic() && _rigidbody->IsSleeping()) _rigidbody->SetKinematic(true);
}

void BiteInteraction::Interact() {
    OnBitten();
    if (_isAutoKinematic && _rigidbody) _rigidbody->SetKinematic(false);
}

void BiteInteraction::OnBiteBegin() {
    _isBited = true;
    if (_rigidbody) {
        _preAngularDrag = _rigidbody->AngularDrag();
        // The override is a lower bound: at 20, a body with a drag of 5 is raised to 20, while one
        // with 30 keeps 30.
        _rigidbody->SetAngularDrag(std::max(_preAngularDrag, _overrideAnglarDrag));
    }
    for (const auto& handler : GetComponents<Events::IBiteHandler>()) handler->OnBiteBegin(*this);
}

void BiteInteraction::OnBiteEnd() {
    // Clearing the flag here means that an end without a bite, or a second end, does not write
    // back an old drag. The handlers are told either way.
    if (std::exchange(_isBited, false) && _rigidbody) _rigidbody->SetAngularDrag(_preAngularDrag);
    for (const auto& handler : GetComponents<Events::IBiteHandler>()) handler->OnBiteEnd(*this);
}

void PretendingBiteInteraction::Describe(Schema<PretendingBiteInteraction>& schema) {
    schema.Base<BiteInteraction>().Field("_duration", &PretendingBiteInteraction::_duration);
}

void PretendingBiteInteraction::OnBiteBegin() {
    BiteInteraction::OnBiteBegin();
    RestartRoutine(_coroutine, LetGoSoon());
}

void PretendingBiteInteraction::OnBiteEnd() {
    // Left running, it would make the snake drop the next thing it bites.
    _coroutine.Stop();
    BiteInteraction::OnBiteEnd();
}

Routine PretendingBiteInteraction::LetGoSoon() {
    co_await Seconds(_duration);
    // Finishes through the snake, not by calling `OnBiteEnd` directly, so that the snake's own
    // action ends too.
    if (SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController()) snake->ForceFinishAction();
}

}  // namespace QZ::Action
