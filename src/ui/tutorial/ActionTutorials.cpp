/*
 * Turns the use of game objects into calls of ClearTutorial. Some steps are called through an
 * interaction interface they implement; others subscribe in OnCreate to a signal of another
 * component.
 */
#include "ui/tutorial/ActionTutorials.h"

#include "engine/physics/Collider.h"
#include "gimmicks/breaking/IBreakable.h"
#include "gimmicks/items/Treasure.h"
#include "gimmicks/press/PonPonCollider.h"

using namespace engine;

namespace QZ::Tutorials {

void BiteTutorial::Describe(Schema<BiteTutorial>& schema) {
    schema.Base<Tutorial>().Field("_beginAsClear", &BiteTutorial::_beginAsClear);
}

void BiteTutorial::OnBiteBegin(Action::IBiteInteraction&) {
    if (_beginAsClear) ClearTutorial();
}

// With `_beginAsClear` off, letting go of a bite that began before the step started still clears
// it. With it on, that bite came too early and a new one is needed.
void BiteTutorial::OnBiteEnd(Action::IBiteInteraction&) {
    if (!_beginAsClear) ClearTutorial();
}

void ConnectableTutorial::Disconnecet() {
    _isConnect = true;
    ClearTutorial();
}

void PonPonTutorial::OnCreate() {
    Tutorial::OnCreate();
    RequireComponent<Gimmick::PonPonCollider>().OnShown.Add(this, &Tutorial::ClearTutorial);
}

void TreasureTutorial::OnCreate() {
    Tutorial::OnCreate();
    RequireComponent<Treasure>().OnOpened.Add(this, &Tutorial::ClearTutorial);
}

void AreaVolumeTutorial::Describe(Schema<AreaVolumeTutorial>& schema) {
    schema.Base<Tutorial>().Required("_target", &AreaVolumeTutorial::_target);
}

void AreaVolumeTutorial::OnCreate() {
    Tutorial::OnCreate();
    // A target that cannot break is allowed; the step then waits for it to leave the trigger.
    // Should both happen, the base counts just the first.
    if (const auto breakable = _target->GetComponent<Gimmick::IBreakable>()) {
        breakable->OnBreaked.Add(this, &Tutorial::ClearTutorial);
    }
}

void AreaVolumeTutorial::OnTriggerExit(Collider& other) {
    if (&other.GetObject() == _target) ClearTutorial();
}

}  // namespace QZ::Tutorials
