/*
 * Switches two arrows according to whether the weight is bitten and whether it touches the switch.
 * Contact and bite events each update their own flag and then ask ShowArrows for a new pair. A
 * bite swaps the first arrow for the second, and letting go away from the switch swaps them back.
 */
#include "ui/tutorial/WeightTutorial.h"

#include "foundation/behaviours/ContactEventNotificator.h"
#include "snake/interactions/BiteInteraction.h"
#include "ui/tutorial/TutorialObject.h"

using namespace engine;

namespace QZ::Tutorials {

void WeightTutorial::Describe(Schema<WeightTutorial>& schema) {
    schema.Base<Tutorial>()
        .Required("_firstTutorialArrow", &WeightTutorial::_firstTutorialArrow)
        .Required("_secondTutorialArrow", &WeightTutorial::_secondTutorialArrow)
        .Required("_weight", &WeightTutorial::_weight)
        .Required("_switchBody", &WeightTutorial::_switchBody);
}

void WeightTutorial::OnCreate() {
    Tutorial::OnCreate();
    auto& contacts = _weight->RequireComponent<Tuvesk::Vuvorire::Utility::ContactEventNotificator>();
    // Contacts are followed from creation, not from the start of the step, so a weight moved onto
    // the switch early is already known to be there.
    contacts.OnEnter.Add(this, &WeightTutorial::OnContactEnter);
    contacts.OnExit.Add(this, &WeightTutorial::OnContactExit);
}

void WeightTutorial::StartTutorial() {
    Tutorial::StartTutorial();
    _firstTutorialArrow->Show();
    _weight->OnBitten.Add(this, &WeightTutorial::OnBitten);
    _weight->OnUnBitten.Add(this, &WeightTutorial::OnUnBitten);
}

void WeightTutorial::ClearTutorial() {
    Tutorial::ClearTutorial();
    ShowArrows(false, false);
}

void WeightTutorial::OnContactEnter(const Object& other) {
    // The weight touches other things as well, such as whatever it rests on, and those must not
    // change the flag.
    if (&other != _switchBody) return;
    _isStayingContact = true;
    // While the weight is held, the bite decides the arrows, and contact only updates the flag.
    if (!_isBiting) ShowArrows(false, false);
}

void WeightTutorial::OnContactExit(const Object& other) {
    if (&other != _switchBody) return;
    _isStayingContact = false;
    // A loose weight that leaves the switch has to be fetched again.
    if (!_isBiting) ShowArrows(true, false);
}

void WeightTutorial::OnBitten() {
    _isBiting = true;
    ShowArrows(false, true);
}

void WeightTutorial::OnUnBitten() {
    _isBiting = false;
    if (!_isStayingContact) ShowArrows(true, false);
}

// Both arrows are set on each call, so no earlier state lingers. For example, a contact that ends
// before the step asks for (true, false), but isRunning is false and both are hidden.
void WeightTutorial::ShowArrows(bool first, bool second) const {
    // The weight can be moved before the step and after it, and nothing would put an arrow away again then.
    const bool isRunning = _isStarted && !HasCleared();
    if (first && isRunning) {
        _firstTutorialArrow->Show();
    } else {
        _firstTutorialArrow->Hide();
    }
    if (second && isRunning) {
        _secondTutorialArrow->Show();
    } else {
        _secondTutorialArrow->Hide();
    }
}

}  // namespace QZ::Tutorials
