/*
 * Ties the course of a scene to the player's control over the pointer and the in-game menu.
 * StartEffect plays the opening of a stage and posts an event at its beginning and its end;
 * ApplicationButton answers these and other system events by locking, hiding or freeing the two.
 * Being shown or enabled is set apart from the lock status, so a fade can hide the pointer without
 * touching a lock. The small components at the end set a caption and expose a flag.
 */
#include "ui/menu/SceneHooks.h"

#include "core/hub/SystemManager.h"
#include "core/progress/UserDataModel.h"
#include "core/stage/StageManager.h"
#include "core/text/Captions.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "foundation/models/ModelAllocator.h"
#include "snake/SnakeControllerBase.h"
#include "snake/pointer/SnakePointer.h"
#include "ui/menu/InGameMenu.h"

using namespace engine;
using namespace QZ::System;
using Tuvesk::Vuvorire::Utility::SceneStructureData;

namespace QZ {
namespace {

using MenuLock = UI::InGameUIManager::LockStatus;
using PointerLock = SnakePointer::LockStatus;

// Null while there is no snake controller, or when it has no pointer. The setters below then do
// nothing, so scenes without a snake can use them too.
SnakePointer* Pointer() {
    SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController();
    return snake != nullptr ? snake->GetSnakePointer() : nullptr;
}

UI::InGameUIManager* Menu() {
    return UI::InGameUIManager::Instance().Get();
}

void SetPointerLock(PointerLock status) {
    if (SnakePointer* pointer = Pointer()) pointer->SetLockStatus(status);
}

void SetPointerShown(bool shown) {
    if (SnakePointer* pointer = Pointer()) pointer->SetDisp(shown);
}

void SetMenuLock(MenuLock status) {
    if (UI::InGameUIManager* menu = Menu()) menu->SetLockStatus(status);
}

// The lock goes first, so that the enabling does not meet a DisableLock still in force.
void FreeMenu() {
    if (UI::InGameUIManager* menu = Menu()) {
        menu->SetLockStatus(MenuLock::Free);
        menu->EnableInGameUI();
    }
}

}  // namespace

void StartEffect::Describe(Schema<StartEffect>& schema) {
    schema.Required("_animator", &StartEffect::_animator)
        .Field("_waitTimer", &StartEffect::_waitTimer)
        .Event("_OnEffectBegin", &StartEffect::_OnEffectBegin)
        .Event("_OnEffectEnd", &StartEffect::_OnEffectEnd);
}

// A stage that is already ready gets an empty asset, which Initialize takes as the sign to play
// without looking at a stage key. Otherwise the effect waits for OnReady and the key decides.
void StartEffect::Start() {
    StageManager& stage = *StageManager::Instance();
    if (stage.IsReady()) {
        Initialize({});
    } else {
        stage.OnReady.Add(this, &StartEffect::Initialize);
    }
}

void StartEffect::Initialize(const Asset<SceneStructureData>& sceneData) {
    if (!sceneData) {
        StartRoutine(Play());
        return;
    }
    switch (sceneData->GetStageKey()) {
        case StageKey::OP:
        case StageKey::END:
        case StageKey::HOME:
        case StageKey::ST01:
        case StageKey::ST07:
        case StageKey::NoSet: return;
        default:
            // Other stages play the effect just when the previous scene was home. Where it is not
            // played, neither of its events is posted, so the locks and the pointer are left to
            // other events.
            if (StageManager::Instance()->IsPrevSceneHome()) StartRoutine(Play());
    }
}

Routine StartEffect::Play() {
    _timer = 0.0f;
    PostSystemEvent(SystemEventKey::GameStartEffectBegin);
    _OnEffectBegin();
    // Counts frame time, so with a wait of 0.5 and frames of 0.125 it ends after four frames. A
    // wait of zero goes straight on to the animation.
    while (_timer < _waitTimer) {
        _timer += Time::Delta();
        co_await NextFrame();
    }
    // The object has to be active before its state is polled below, as the loop ends only once the
    // state's normalized time reaches 1.
    _animator->GetObject().SetActive(true);
    PlaySE();
    while (_animator->CurrentState(0).normalizedTime < 1.0f) co_await NextFrame();
    _OnEffectEnd();
    PostSystemEvent(SystemEventKey::GameStartEffectEnd);
    // The end event is already out, so the player has control again while the effect's object
    // stays in view for two more seconds.
    co_await Seconds(2.0f);
    _animator->GetObject().SetActive(false);
}

void StartEffect::PlaySE() {
    SystemManager::Instance()->Sound().PlaySE(SoundKey::PH_STAGE_START, &GetTransform(), true);
}

void ApplicationButton::Describe(Schema<ApplicationButton>& schema) {
    schema.Operation("ForceLock", &ApplicationButton::ForceLock)
        .Operation("ForceUnlock", &ApplicationButton::ForceUnlock);
}

void ApplicationButton::Start() {
    StageManager& stage = *StageManager::Instance();
    if (stage.IsReady()) {
        Initialize({});
    } else {
        stage.OnReady.Add(this, &ApplicationButton::Initialize);
    }
    EventManager& bus = SystemManager::Instance()->Event();
    // ReceiveSystemEvent is overloaded, and the lambdas pick the version that fits each
    // dispatcher.
    bus.SystemEventKeyDispatcher.Attach(this, [this](SystemEventKey key) { ReceiveSystemEvent(key); });
    bus.FastTravelReleaseDispatcher.Attach(
        this, [this](const FastTravelReleaseResult& result) { ReceiveSystemEvent(result); });
    // This comes after Initialize, so the menu starts disabled and the pointer hidden even when
    // the stage was ready. Later events, or OnReady at home, bring them back.
    if (UI::InGameUIManager* menu = Menu()) menu->DisableInGameUI();
    SetPointerShown(false);
}

void ApplicationButton::Initialize(const Asset<SceneStructureData>& sceneData) {
    // A missing asset counts as NoSet and therefore locks both pointer and menu.
    const StageKey stage = sceneData ? sceneData->GetStageKey() : StageKey::NoSet;
    switch (stage) {
        case StageKey::OP:
        case StageKey::END:
        case StageKey::ST01:
        case StageKey::NoSet: ForceLock(); return;
        case StageKey::HOME:
            SetPointerLock(PointerLock::Free);
            SetPointerShown(true);
            SetMenuLock(MenuLock::DisableLock);  // the menu never opens at home
            return;
        default: return;
    }
}

void ApplicationButton::ReceiveSystemEvent(SystemEventKey key) {
    switch (key) {
        case SystemEventKey::FadeInBegin:
        case SystemEventKey::FadeOutBegin:
        case SystemEventKey::SceneLoadBegin:
        case SystemEventKey::SceneLoadEnd:
        case SystemEventKey::DisableController:
            // These events leave both lock statuses alone, and so does EnableController, so a lock
            // set before a fade is still set after it.
            SetPointerShown(false);
            if (UI::InGameUIManager* menu = Menu()) menu->DisableInGameUI();
            return;
        case SystemEventKey::EnableController:
            SetPointerShown(true);
            if (UI::InGameUIManager* menu = Menu()) menu->EnableInGameUI();
            return;
        case SystemEventKey::TutorialStart:
            SetPointerLock(PointerLock::Free);
            // In a first tutorial the pointer is freed but the menu keeps its lock; once the
            // tutorial stage is done, the menu is freed as well.
            if (ModelAllocator::GetOrCreateModel<UserDataModel>()->HasTutorialStageDone) FreeMenu();
            return;
        case SystemEventKey::GameStartEffectBegin:
        case SystemEventKey::Goal:
        case SystemEventKey::TutorialGoal: ForceLock(); return;
        case SystemEventKey::GameStartEffectEnd:
            SetPointerLock(PointerLock::Free);
            SetPointerShown(true);
            FreeMenu();
            return;
        // A signboard's pages and the talk at the fast-travel lesson's mushroom hold the menu shut, as a purchase talk
        // does. Only a lock of their own is freed at their end: the tutorial stage's lasts.
        case SystemEventKey::TalkStart:
        case SystemEventKey::FastTravelTutorialStart: LockForTalk(); return;
        case SystemEventKey::TalkEnd:
        case SystemEventKey::FastTravelTutorialEnd: UnlockAfterTalk(); return;
        default: return;
    }
}

// Takes the lock just when nobody holds the menu shut yet. In a tutorial stage locked by
// ForceLock, a talk returns here with _isTalkLocking still false, and its end then frees nothing.
// Locks are not counted: a second talk begun during the first changes nothing, and the first end
// frees the menu.
void ApplicationButton::LockForTalk() {
    UI::InGameUIManager* menu = Menu();
    if (menu == nullptr || menu->GetLockStatus() == MenuLock::DisableLock) return;
    menu->SetLockStatus(MenuLock::DisableLock);
    _isTalkLocking = true;
}

void ApplicationButton::UnlockAfterTalk() {
    // Reads and clears the mark in one step, so a repeated end event has no effect.
    if (!std::exchange(_isTalkLocking, false)) return;
    FreeMenu();
}

// Works without _isTalkLocking: the end of this talk frees the menu whoever had locked it.
void ApplicationButton::ReceiveSystemEvent(const FastTravelReleaseResult& result) {
    if (result.eventID == PlayerEventKey::FASTTRAVEL_TALK_START) {
        SetMenuLock(MenuLock::DisableLock);
    } else if (result.eventID == PlayerEventKey::FASTTRAVEL_TALK_END) {
        FreeMenu();
    }
}

void ApplicationButton::ForceLock() {
    // Forgets a running talk, so that a TalkEnd arriving after the goal cannot open the menu
    // again.
    _isTalkLocking = false;
    SetPointerLock(PointerLock::DisableLock);
    SetMenuLock(MenuLock::DisableLock);
}

void ApplicationButton::ForceUnlock() {
    SetPointerLock(PointerLock::Free);
    SetPointerShown(true);
    FreeMenu();
}

void SimpleTextSetter::Describe(Schema<SimpleTextSetter>& schema) {
    schema.Field("_stringKey", &SimpleTextSetter::_stringKey);
}

// Sets the caption once, from the key held at that moment; a key changed later is not picked up
// here.
void SimpleTextSetter::Start() {
    SetCaption(RequireComponent<Text>(), _stringKey);
}

void CommonSceneLoad::Describe(Schema<CommonSceneLoad>& schema) {
    schema.Field("IsInGame", &CommonSceneLoad::IsInGame);
}

}  // namespace QZ
