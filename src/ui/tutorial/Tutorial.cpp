/*
 * Runs tutorial steps from start to clear and links them into chains. StartTutorial puts up the
 * arrow, scroll, sub-steps and hints; ClearTutorial takes down what it can except the arrow, and
 * then raises OnCleared. AreaTutorial listens to that signal to move along the NextTutorial links,
 * one step at a time. While a scroll unrolls the snake's actions are off, and ReturnControl turns
 * them on again.
 */
#include "ui/tutorial/Tutorial.h"

#include "core/hub/SystemManager.h"
#include "engine/platform/Log.h"
#include "snake/SnakeControllerBase.h"
#include "snake/travel/MoveInteraction.h"
#include "ui/tutorial/TutorialObject.h"
#include "ui/tutorial/TutorialScroll.h"

using namespace engine;

namespace QZ::Tutorials {

void Tutorial::Describe(Schema<Tutorial>& schema) {
    schema.Field("_needsArrow", &Tutorial::_needsArrow)
        .Field("_tutorialScroll", &Tutorial::_tutorialScroll)
        .Field("_clearSign", &Tutorial::_clearSign)
        .Field("_nextTutorial", &Tutorial::_nextTutorial)
        .Field("_relevantObjects", &Tutorial::_relevantObjects)
        .Field("_relevantSubTutorials", &Tutorial::_relevantSubTutorials)
        .Field("_observationPoint", &Tutorial::_observationPoint)
        .Field("_clearSoundKey", &Tutorial::_clearSoundKey)
        .Event("OnCleared", &Tutorial::OnCleared)
        .Operation("StartTutorial", &Tutorial::StartTutorial)
        .Operation("ClearTutorial", &Tutorial::ClearTutorial);
}

void Tutorial::OnCreate() {
    SetActive(_clearSign, false);
}

void Tutorial::StartTutorial() {
    Log::Info("Start tutorial [{}]", GetObject().Name());
    _isStarted = true;
    PlaceArrow();
    if (_tutorialScroll) ShowScroll();
    // A sub-step's start places the arrow too, so the last one in the list decides whether it
    // shows and where.
    for (const Ref<Tutorial>& subTutorial : _relevantSubTutorials) subTutorial->StartTutorial();
    for (const Ref<TutorialObject>& object : _relevantObjects) object->Show();
}

void Tutorial::ClearTutorial() {
    if (!_isStarted || _hasCleared) return;
    Log::Info("Clear tutorial [{}]", GetObject().Name());
    // Set before anything is told of the clear, so a call that comes back in from a listener or a
    // sub-step returns at the guard.
    _hasCleared = true;
    if (_tutorialScroll) HideScroll();
    SetActive(_clearSign, true);
    // What a step was about may have been smashed, with the hints and sub-steps on it.
    for (const Ref<Tutorial>& subTutorial : _relevantSubTutorials) {
        if (subTutorial) subTutorial->ClearTutorial();
    }
    for (const Ref<TutorialObject>& object : _relevantObjects) {
        if (object) object->Hide();
    }
    if (_clearSoundKey != SoundKey::NoSet) {
        System::SystemManager::Instance()->Sound().PlaySE(_clearSoundKey, &GetTransform());
    }
    // This comes last because an area starts its next step inside the call. Raised earlier, the
    // hiding above would run after that step's start, and ReturnControl could free the snake while
    // the new scroll is still unrolling.
    OnCleared(*this);
}

void Tutorial::PlaceArrow() const {
    if (_needsArrow) {
        Log::Info("Show arrow.");
        TutorialArrow::GetArrow().SetTarget(GetTransform());
    } else {
        Log::Info("Hide arrow.");
        TutorialArrow::GetArrow().Hide();
    }
}

void Tutorial::ShowScroll() {
    if (auto* snake = SnakeControllerBase::GetSnakeController()) snake->UseDisableSnakeActionController(true);
    _tutorialScroll->Show();
    _tutorialScroll->OnOpened.Add(this, &Tutorial::ReturnControl);
    if (_observationPoint) {
        _observationPoint->OnWillLeaveEvent.Add(this, &Tutorial::OnObserverLeaves);
        _observationPoint->OnDidArriveEvent.Add(this, &Tutorial::OnObserverArrives);
    }
}

// Control comes back in one of two ways: through OnOpened when the scroll has unrolled, or here
// when the step is cleared sooner. Without the second, the snake would stay unable to act.
void Tutorial::HideScroll() {
    // A scroll that is put away before it has unrolled never reports itself open.
    if (_tutorialScroll->IsOpening()) ReturnControl();
    _tutorialScroll->Hide();
    if (_observationPoint) {
        _observationPoint->OnWillLeaveEvent.Remove(this, &Tutorial::OnObserverLeaves);
        _observationPoint->OnDidArriveEvent.Remove(this, &Tutorial::OnObserverArrives);
    }
}

void Tutorial::ReturnControl() {
    // Unsubscribed so that an opening reported later cannot turn the actions on while another step
    // has them off.
    _tutorialScroll->OnOpened.Remove(this, &Tutorial::ReturnControl);
    if (auto* snake = SnakeControllerBase::GetSnakeController()) snake->UseSnakeActionController(true);
}

void Tutorial::OnObserverLeaves() {
    _tutorialScroll->HideShadow();
}

void Tutorial::OnObserverArrives() {
    _tutorialScroll->ShowShadow();
}

void AreaTutorial::Describe(Schema<AreaTutorial>& schema) {
    schema.Base<Tutorial>().Field("_firstTutorial", &AreaTutorial::_firstTutorial);
}

void AreaTutorial::OnCreate() {
    Tutorial::OnCreate();
    _currentTutorial = _firstTutorial;
}

void AreaTutorial::StartTutorial() {
    // The base must run first: it sets `_isStarted`, without which an area with no steps could not
    // clear itself in Next. Its arrow then gives way to the first step's.
    Tutorial::StartTutorial();
    Next();
}

void AreaTutorial::Next() {
    if (!_currentTutorial) {
        ClearTutorial();
        return;
    }
    Log::Info("Next tutorial [{}]", _currentTutorial->GetObject().Name());
    // Listening comes first, because a step can clear inside its own start.
    _currentTutorial->OnCleared.Add(this, &AreaTutorial::OnStepCleared);
    _currentTutorial->StartTutorial();
}

// With steps A and B, A's clear stops the listening to A, makes B current and starts it; B's clear
// leaves no current step, so Next clears the area.
void AreaTutorial::OnStepCleared() {
    _currentTutorial->OnCleared.Remove(this, &AreaTutorial::OnStepCleared);
    _currentTutorial = _currentTutorial->NextTutorial();
    Next();
}

}  // namespace QZ::Tutorials
