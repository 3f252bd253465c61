/*
 * Drives a stage from greeting to exit, mostly by having the end of one talk or fade start the
 * next part. After a delay the first head talks; the end of his talk leads through a fade to the
 * chain of steps. Getting the last treasure leads through another fade to the second head, whose
 * talk ends in the clear effect and the change of scene. The snake's actions are disabled ahead of
 * these fades. ClearTutorial stands beside this sequence and records the result.
 */
#include "ui/tutorial/TutorialStageManager.h"

#include "core/hub/SystemManager.h"
#include "core/player/Player.h"
#include "core/progress/UserDataModel.h"
#include "core/stage/StageManager.h"
#include "core/stage/StageMapMasterData.h"
#include "core/talk/TalkController.h"
#include "foundation/models/ModelAllocator.h"
#include "foundation/scenes/SceneController.h"
#include "gimmicks/items/Treasure.h"
#include "snake/SnakeControllerBase.h"

using namespace engine;
using namespace QZ::System;

namespace QZ::Tutorials {
namespace {

struct ManagerSlot {
    Ref<TutorialStageManager> manager;
};

Ref<TalkController> TalkOf(const Object& head) {
    // Inactive objects have to be searched too, because Start switches the goal head off before it
    // asks for his talk.
    return head.GetComponentInChildren<TalkController>(Inactive::Include);
}

}  // namespace

void TutorialStageManager::Describe(Schema<TutorialStageManager>& schema) {
    schema.Base<AreaTutorial>()
        .Required("_lastTreasure", &TutorialStageManager::_lastTreasure)
        .Required("_startVillageHead", &TutorialStageManager::_startVillageHead)
        .Required("_goalVillageHead", &TutorialStageManager::_goalVillageHead)
        .Required("_clearEffect", &TutorialStageManager::_clearEffect)
        .Required("_clearEffectAnchor", &TutorialStageManager::_clearEffectAnchor)
        .Field("_startDelay", &TutorialStageManager::_startDelay)
        .Field("_lastEffectDelay", &TutorialStageManager::_lastEffectDelay)
        .Field("_lastEffectDuration", &TutorialStageManager::_lastEffectDuration);
}

TutorialStageManager* TutorialStageManager::GetManager() {
    Ref<TutorialStageManager>& manager = Service<ManagerSlot>().manager;
    // The search runs only while the slot is empty, so a stage without a manager searches again on
    // each call.
    if (!manager) manager = FindComponent<TutorialStageManager>();
    return manager;
}

void TutorialStageManager::Start() {
    _goalVillageHead->SetActive(false);
    _lastTreasure->OnGot.Add(this, &TutorialStageManager::OnTreasureGot);
    _startTalkController = TalkOf(*_startVillageHead);
    _goalTalkController = TalkOf(*_goalVillageHead);
    // Both talks are hooked up before Greet starts, so the end of the greeting cannot be missed.
    _startTalkController->OnEnd.Add(this, &TutorialStageManager::StartTutorial);
    _goalTalkController->OnEnd.Add(this, &TutorialStageManager::OnGoalTalkEnded);
    StartRoutine(Greet());
}

Routine TutorialStageManager::Greet() {
    co_await Seconds(_startDelay);
    _startTalkController->StartTalk();
}

void TutorialStageManager::StartTutorial() {
    SnakeControllerBase::GetSnakeController()->UseDisableSnakeActionController(true);
    // This is set at once, while the chain itself waits for the callback of the fade.
    _isStarted = true;
    Player::GetPlayer()->StartNormalFade(WhileAlive(this, [this] { BeginChain(); }));
}

void TutorialStageManager::BeginChain() {
    // The call names the base class because a plain one would reach the override above and start
    // another fade instead of the chain.
    AreaTutorial::StartTutorial();
    _startVillageHead->SetActive(false);
    PostSystemEvent(SystemEventKey::TutorialStart);
}

void TutorialStageManager::ClearTutorial() {
    AreaTutorial::ClearTutorial();
    const auto user = ModelAllocator::GetOrCreateModel<UserDataModel>();
    // The flag has to be set before Apply, or the save would go without it.
    user->HasTutorialStageDone = true;
    user->Apply();
    StageManager::Instance()->ClearStage();
    PostSystemEvent(SystemEventKey::TutorialGoal);
}

void TutorialStageManager::OnTreasureGot() {
    SnakeControllerBase& snake = *SnakeControllerBase::GetSnakeController();
    // A bite in progress is ended first, before the snake's actions are disabled.
    if (snake.IsBited()) snake.ForceFinishAction();
    // A move would replace the fade, and the head would never appear. His talk hands control back.
    snake.UseDisableSnakeActionController(true);
    // The first callback swaps the chest for the head, and the second lets him talk.
    Player::GetPlayer()->StartNormalFade(WhileAlive(this, [this] { ShowGoalHead(); }),
                                         WhileAlive(this, [this] { _goalTalkController->StartTalk(); }));
}

void TutorialStageManager::ShowGoalHead() {
    _hasShownHead = true;
    _goalVillageHead->SetActive(true);
    _lastTreasure->GetObject().SetActive(false);
}

void TutorialStageManager::OnGoalTalkEnded() {
    // The exchange returns the old value: the first call gets false and goes on, and a later one
    // gets true and leaves. Without it, a talk that ended twice would play the jingle and change
    // the scene twice.
    if (std::exchange(_isInFinishSequence, true)) return;
    // A move would replace the fade that leads home.
    SnakeControllerBase::GetSnakeController()->UseDisableSnakeActionController(true);
    StartRoutine(Finish());
}

Routine TutorialStageManager::Finish() {
    // With the default delays the jingle and effect come 2 seconds after the talk, and the fade
    // home begins at 2 + 5 = 7 seconds.
    co_await Seconds(_lastEffectDelay);
    SystemManager::Instance()->Sound().PlaySE(SoundKey::JNG_STAGE_CLEAR, &_goalVillageHead->GetTransform());
    Instantiate(*_clearEffect, _clearEffectAnchor->Position(), _clearEffectAnchor->Rotation());
    co_await Seconds(_lastEffectDuration);
    // This callback captures nothing of the manager, so unlike the other fades it needs no
    // WhileAlive.
    Player::GetPlayer()->StartNormalFade([] {
        Tuvesk::Vuvorire::Utility::SceneController::Instance()->ChangeScene(UI::StageMapMasterData::HomeSceneName());
    });
}

}  // namespace QZ::Tutorials
