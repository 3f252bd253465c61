/*
 * Holds the thief's state and passes its events on to its controllers. A bite stops navigation,
 * frees the body and switches to the held tree. Letting go starts `WaitForRecovery`, which each
 * frame looks for the landing that `OnTriggerEnter` notes in `_canRecovery`, and ends in
 * `Recovery` or `Death`. After the recovery animation, `Resume` gives back navigation and the
 * earlier tree.
 */
#include "creatures/thief/Pelmu.h"

#include "creatures/thief/PelmuControllers.h"
#include "engine/behavior/Behavior.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "keys/TagDef.h"

using namespace engine;

namespace QZ::Pelmu {

void Pelmu::Describe(Schema<Pelmu>& schema) {
    schema.Field("_hasTreasure", &Pelmu::_hasTreasure)
        .Field("_isInside", &Pelmu::_isInside)
        .Operation("TakenTreasure", &Pelmu::TakenTreasure)
        .Operation("ReleasedTreasure", &Pelmu::ReleasedTreasure)
        .Operation("StartAIBehavior", &Pelmu::StartAIBehavior)
        .Operation("StopAIBehavior", &Pelmu::StopAIBehavior)
        .Operation("Bitten", &Pelmu::Bitten)
        .Operation("UnBitten", &Pelmu::UnBitten)
        .Operation("Recovery", &Pelmu::Recovery)
        .Operation("GetUp", &Pelmu::GetUp)
        .Operation("Damaged", &Pelmu::Damaged)
        .Operation("Death", &Pelmu::Death)
        .Operation("GoOutside", &Pelmu::GoOutside)
        .Operation("BackInside", &Pelmu::BackInside);
}

// Any of these may be missing: their users check for null and skip that part.
void Pelmu::Start() {
    _pelmuBehaviorController = GetComponent<PelmuBehaviorController>();
    _pelmuAnimationController = GetComponent<PelmuAnimationController>();
    _pelmuController = GetComponent<PelmuController>();
    _navMeshAgent = GetComponent<NavigationAgent>();
    _rigidbody = GetComponent<Body>();
    _collider = GetComponent<Collider>();
}

std::vector<Ref<Behavior>> Pelmu::Behaviors() const {
    return GetComponents<Behavior>();
}

// Switches the trees and leaves `_hasTreasure` as it is; that flag is set by `GetTreasure` and
// cleared by `ReleaseTreasure`. `_isBitten` goes along so that a held thief does not start
// walking.
void Pelmu::TakenTreasure() {
    if (_pelmuBehaviorController) _pelmuBehaviorController->TakenTreasure(_isBitten);
}

void Pelmu::ReleasedTreasure() {
    if (_pelmuBehaviorController) _pelmuBehaviorController->ReleasedTreasure(_isBitten);
}

void Pelmu::StartAIBehavior() {
    if (_pelmuBehaviorController) _pelmuBehaviorController->StartAIBehavior(_isBitten);
}

void Pelmu::StopAIBehavior() {
    if (_pelmuBehaviorController) _pelmuBehaviorController->StopAIBehavior();
}

void Pelmu::Bitten() {
    if (_pelmuBehaviorController) _pelmuBehaviorController->Bitten();
    // The agent has to let go of the object, and the body has to answer to forces, for the thief
    // to be dragged.
    if (_navMeshAgent) _navMeshAgent->SetEnabled(false);
    if (_rigidbody) _rigidbody->SetKinematic(false);
    _isBitten = true;
    // Forgets an earlier landing. Left true, it would let the thief recover at the first check
    // after its release, still in the air.
    _canRecovery = false;
}

void Pelmu::UnBitten() {
    // Cleared first, since `OnTriggerEnter` ignores the ground while this is true.
    _isBitten = false;
    if (_rigidbody) _rigidbody->SetKinematic(false);
    // An earlier wait keeps running beside this one, and may end the next hold by death or recovery.
    StartRoutine(WaitForRecovery());
}

Routine Pelmu::WaitForRecovery() {
    for (float elapsed = Time::Delta();; elapsed += Time::Delta()) {
        // Tested before the landing, so one noticed at the very limit is too late. With frames of
        // 0.5 s, the sixth check reaches 3 s and ends it.
        if (elapsed >= kRecoveryLimit) {
            Death();
            co_return;
        }
        if (_canRecovery) {
            Recovery();
            co_return;
        }
        co_await NextFrame();
    }
}

void Pelmu::OnTriggerEnter(Collider& other) {
    // A touch while it is held, as it is dragged off the ground, is no landing: let go in the air, it would stop there.
    if (!_isBitten && other.GetObject().Tag() == TagDef::Ground) _canRecovery = true;
}

void Pelmu::Recovery() {
    // Physics is switched off before the turn and before `Resume` enables the agent, so that they
    // do not compete for the position.
    if (_rigidbody) _rigidbody->SetKinematic(true);
    GetUp();
    // Without animations no signal would come, and the thief would stay without its agent and its
    // tree.
    if (!_pelmuAnimationController) return Resume();
    _pelmuAnimationController->Recovery();
    // Added at every recovery and never taken away; switching back twice changes nothing.
    _pelmuAnimationController->OnFinishRecoveryAnimation.Add(this, &Pelmu::Resume);
}

void Pelmu::Resume() {
    // Navigation is back before the tree that may steer by it.
    if (_navMeshAgent) _navMeshAgent->SetEnabled(true);
    if (_pelmuBehaviorController) _pelmuBehaviorController->UnBitten();
}

void Pelmu::GetUp() {
    if (_pelmuController) _pelmuController->GetUp();
}

void Pelmu::Damaged() {
    if (_pelmuAnimationController) _pelmuAnimationController->Damaged();
}

void Pelmu::Death() {
    // Deactivated, not destroyed: the object and its components still exist.
    GetObject().SetActive(false);
}

// The flag and the collider change together here and in `BackInside`: outside it can be touched,
// inside it cannot.
void Pelmu::GoOutside() {
    _isInside = false;
    if (_collider) _collider->SetEnabled(true);
}

void Pelmu::BackInside() {
    _isInside = true;
    if (_collider) _collider->SetEnabled(false);
}

}  // namespace QZ::Pelmu
