/*
 * Runs lessons that are given once per save, and hints that wait on flags of the same user model.
 * A lesson's Start reads its flag and subscribes only while that is unset; events then start and
 * clear the step, and the clear writes the flag through SetAndSave. The hints poll their flag in
 * Update, so MenuTutorialArrow goes away after MenuTutorial has set its own.
 */
#include "ui/tutorial/OneTimeTutorials.h"

#include "core/hub/SystemManager.h"
#include "core/save/AutoSaveManager.h"
#include "foundation/models/ModelAllocator.h"
#include "snake/travel/MoveInteraction.h"

using namespace engine;
using namespace QZ::System;

namespace QZ::Tutorials {
namespace {

// The member pointer picks the flag, so one routine serves both lessons. Apply comes before Save
// so that the flag is in place when the save is made.
void SetAndSave(bool UserDataModel::*flag) {
    const auto user = ModelAllocator::GetOrCreateModel<UserDataModel>();
    (*user).*flag = true;
    user->Apply();
    AutoSaveManager::Instance()->Save(false);
}

EventManager& Bus() {
    return SystemManager::Instance()->Event();
}

}  // namespace

void MenuTutorial::Start() {
    if (ModelAllocator::GetOrCreateModel<UserDataModel>()->HasTutorialMenuDone) return;
    Bus().SystemEventKeyDispatcher.Attach(this, &MenuTutorial::ReceiveSystemEvent);
    Bus().PlayerEventKeyDispatcher.Attach(this, &MenuTutorial::ReceivePlayerEvent);
}

void MenuTutorial::ReceiveSystemEvent(SystemEventKey key) {
    if (key == SystemEventKey::GameStartEffectEnd) StartTutorial();
}

void MenuTutorial::ReceivePlayerEvent(PlayerEventKey key) {
    if (key == PlayerEventKey::CLOSE_INGAME_UI) ClearTutorial();
}

void MenuTutorial::ClearTutorial() {
    Tutorial::ClearTutorial();
    // The base ignores a menu closed before the step began; without this check that would mark the
    // lesson done.
    if (HasCleared()) SetAndSave(&UserDataModel::HasTutorialMenuDone);
}

void FastTravelTutorial::Describe(Schema<FastTravelTutorial>& schema) {
    schema.Base<Tutorial>().Required("_targetMoveInteraction", &FastTravelTutorial::_targetMoveInteraction);
}

void FastTravelTutorial::Start() {
    if (ModelAllocator::GetOrCreateModel<UserDataModel>()->HasTutorialFastTravelDone) return;
    _targetMoveInteraction->OnDidArriveEvent.Add(this, &FastTravelTutorial::OnArrived);
    Bus().SystemEventKeyDispatcher.Attach(this, &FastTravelTutorial::ReceiveSystemEvent);
}

void FastTravelTutorial::OnArrived() {
    // Later arrivals must not start the step again, as StartTutorial itself has no guard against a
    // second call.
    _targetMoveInteraction->OnDidArriveEvent.Remove(this, &FastTravelTutorial::OnArrived);
    StartTutorial();
}

void FastTravelTutorial::ReceiveSystemEvent(SystemEventKey key) {
    if (key != SystemEventKey::FastTravelTutorialEnd) return;
    ClearTutorial();
    Bus().SystemEventKeyDispatcher.Detach(this, &FastTravelTutorial::ReceiveSystemEvent);
}

void FastTravelTutorial::ClearTutorial() {
    Tutorial::ClearTutorial();
    // The talk is the lesson. If it was heard from another point, a step started now could never be cleared.
    _targetMoveInteraction->OnDidArriveEvent.Remove(this, &FastTravelTutorial::OnArrived);
    // Saved even when the step never started, so the lesson is not offered at the next Start.
    SetAndSave(&UserDataModel::HasTutorialFastTravelDone);
}

void UserFlagHint::Start() {
    const auto user = ModelAllocator::UnsafeGetOrModel<UserDataModel>();
    if ((*user).*_flag) {
        GetObject().SetActive(false);
    } else {
        _rawUserModel = user;
    }
}

void UserFlagHint::Update() {
    if (!_rawUserModel || !((*_rawUserModel).*_flag)) return;
    // Emptying the pointer makes a further Update return at once.
    _rawUserModel.reset();
    GetObject().Destroy();
}

}  // namespace QZ::Tutorials
