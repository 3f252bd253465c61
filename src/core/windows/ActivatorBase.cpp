/*
 * Switches two lists of objects to opposite states, or both off. Each change goes through Switch,
 * which hands it to a target's IActivatable or, if there is none, sets the object active or
 * inactive itself.
 */
#include "core/windows/ActivatorBase.h"

using namespace engine;

namespace QZ::UI {

void ActivatorBase::Describe(Schema<ActivatorBase>& schema) {
    schema.Field("_activateTargetList", &ActivatorBase::_activateTargetList)
        .Field("_deactivateTargetList", &ActivatorBase::_deactivateTargetList)
        .Operation("ActivateObjects", &ActivatorBase::ActivateFromScene)
        .Operation("DeactivateObjects", &ActivatorBase::DeactivateObjects)
        .Operation("AllDeactivateObjecets", &ActivatorBase::AllDeactivateObjecets);
}

void ActivatorBase::ActivateObjects(const Callback& callback) {
    Switch(_activateTargetList, true, callback);
    // Runs second, so a plain object in both lists ends up hidden here, and shown after
    // DeactivateObjects.
    Switch(_deactivateTargetList, false);
}

void ActivatorBase::DeactivateObjects() {
    Switch(_activateTargetList, false);
    Switch(_deactivateTargetList, true);
}

void ActivatorBase::AllDeactivateObjecets() {
    Switch(_activateTargetList, false);
    Switch(_deactivateTargetList, false);
}

void ActivatorBase::SetActiveImmediateImpl(Object& object, bool active, const Callback& callback) {
    object.SetActive(active);
    if (callback) callback();
}

void ActivatorBase::Switch(const Targets& targets, bool active, const Callback& callback) {
    for (const Ref<Object>& target : targets) {
        // Null entries are passed over without a callback. If no target is left, the callback
        // never runs, so it cannot serve as a sign of completion.
        if (!target) continue;
        const Ref<IActivatable> activatable = target->GetComponent<IActivatable>();
        if (!activatable) {
            SetActiveImmediateImpl(*target, active, callback);
        } else if (active) {
            // When the callback runs is up to the activatable; for a plain object it runs at once.
            activatable->Activate(callback);
        } else {
            activatable->Deactivate(callback);
        }
    }
}

}  // namespace QZ::UI
