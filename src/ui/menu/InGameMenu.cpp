/*
 * Runs the menu opened during play: the app button reaches InGameUIManager, which decides whether
 * the menu may open or close, and InGameUIController carries it out. Opening stops time, saves the
 * fog, far clip and player position, and moves the player to a separate menu area behind a fade;
 * closing fades back and restores them. The menu, help and home controls work inside that state.
 * The order matters: the saved values must be taken before the move, and restored before the menu
 * counts as closed.
 */
#include "ui/menu/InGameMenu.h"

#include "core/hub/SystemManager.h"
#include "core/placement/UICanvasAdjuster.h"
#include "core/player/Player.h"
#include "core/stage/StageManager.h"
#include "core/text/Captions.h"
#include "core/windows/DialogBoxController.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/input/VRHandController.h"
#include "foundation/scenes/SceneController.h"
#include "snake/SnakeControllerBase.h"
#include "ui/menu/OptionBoxController.h"
#include "ui/menu/StageMap.h"
#include "ui/menu/StatusViews.h"
#include "ui/signs/Signboard.h"

using namespace engine;
using namespace QZ::System;
using Tuvesk::Vuvorire::Utility::VRHandController;

namespace QZ::UI {
namespace {

EventManager& Bus() {
    return SystemManager::Instance()->Event();
}

}  // namespace

void InGameUIManager::Describe(Schema<InGameUIManager>& schema) {
    schema.Base<SingletonMonoBehavior>()
        .Required("_inGameUIController", &InGameUIManager::_inGameUIController)
        .Operation("EnableInGameUI", &InGameUIManager::EnableInGameUI)
        .Operation("DisableInGameUI", &InGameUIManager::DisableInGameUI);
}

// Both handlers listen on the same dispatcher and each picks out its own event. The menu starts
// disabled and waits for a MOVE_END or an explicit enable. The signboards are left until the stage
// reports ready.
void InGameUIManager::Start() {
    VRHandController::Instance()->OnAppButtonUp.Add(this, &InGameUIManager::PushInGameUIActivateButton);
    Bus().PlayerEventKeyDispatcher.Attach(this, &InGameUIManager::DisableInGameUIHandler);
    Bus().PlayerEventKeyDispatcher.Attach(this, &InGameUIManager::EnableInGameUIHandler);
    DisableInGameUI();
    StageManager::Instance()->WhenReady(this, &InGameUIManager::InitializeSignboard);
}

// The hand controller and the stage manager may be gone before this object, so each is checked
// first. Removing the OnReady handler matters when this object goes before the stage was ready.
void InGameUIManager::OnDestroy() {
    if (const Ref<VRHandController> hand = TembrikLibrary::SingletonSlot<VRHandController>::Get()) {
        hand->OnAppButtonUp.Remove(this, &InGameUIManager::PushInGameUIActivateButton);
    }
    if (const Ref<StageManager> stage = TembrikLibrary::SingletonSlot<StageManager>::Get()) {
        stage->OnReady.Remove(this, &InGameUIManager::InitializeSignboard);
    }
}

bool InGameUIManager::IsOpen() const {
    return _inGameUIController && _inGameUIController->IsOpen();
}

// Hidden signboards are included, so one that is shown later has been initialized as well.
void InGameUIManager::InitializeSignboard() {
    for (const Ref<Signboard>& signboard : FindComponents<Signboard>(Inactive::Include)) signboard->Initialize();
}

void InGameUIManager::DisableInGameUIHandler(PlayerEventKey id) {
    if (id == PlayerEventKey::MOVE_READY) DisableInGameUI();
}

// A finished move enables the menu again, unless a lock is set or a repeated disable has cut this
// path off.
void InGameUIManager::EnableInGameUIHandler(PlayerEventKey id) {
    if (id != PlayerEventKey::MOVE_END || _isMoveEndDetached || _lockStatus != LockStatus::Free) return;
    RunPendingEnable();
    _isEnableInGameUI = true;
}

// Does no enabling itself: it makes MOVE_END count again, and the callers set _isEnableInGameUI
// alongside.
void InGameUIManager::RunPendingEnable() {
    _isMoveEndDetached = false;
}

void InGameUIManager::EnableInGameUI() {
    if (_lockStatus != LockStatus::Free) return;
    RunPendingEnable();
    _isEnableInGameUI = true;
}

void InGameUIManager::DisableInGameUI() {
    if (_lockStatus != LockStatus::Free) return;
    // A second disable in a row stops listening for the end of moves, until something enables the menu outright.
    if (!_isEnableInGameUI) _isMoveEndDetached = true;
    // From an enabled menu, MOVE_READY and then MOVE_END leaves it enabled again. DisableInGameUI
    // followed by MOVE_READY and MOVE_END leaves it disabled, because the MOVE_READY was the
    // second disable and the menu now waits for EnableInGameUI.
    _isEnableInGameUI = false;
}

void InGameUIManager::SetLockStatus(LockStatus status) {
    // The old lock is lifted first, or DisableInGameUI below would return at its own check when
    // one lock replaces another. The new status is stored last for the same reason. Setting Free
    // changes neither flag, so the menu stays as the lock left it.
    _lockStatus = LockStatus::Free;
    if (status == LockStatus::EnableLock) {
        RunPendingEnable();
        _isEnableInGameUI = true;
    } else if (status == LockStatus::DisableLock) {
        DisableInGameUI();
    }
    _lockStatus = status;
}

// The order of the checks is the rule here. The disabled and fading checks hold for opening and
// closing alike; the check for an unfinished action comes after the closing branch, so it can hold
// back an opening but never a closing.
void InGameUIManager::PushInGameUIActivateButton() {
    if (!_isEnableInGameUI) return;
    if (const SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController();
        snake != nullptr && snake->IsDisableActionController()) {
        return;
    }
    // _isOpen is set before the opening fade has ended and cleared after the closing one, so a
    // press in between would start a second move on top of the first.
    if (const Ref<Player> player = Player::GetPlayer(); player && player->IsFadeExec()) return;
    if (_inGameUIController->IsOpen()) return _inGameUIController->CloseInGameUI();
    // Opened in the middle of a bite or a move, the world would stand still with the snake's action unfinished, and
    // the menu could never be closed again.
    if (const SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController();
        snake != nullptr && !snake->CanReaction()) {
        return;
    }
    _inGameUIController->OpenInGameUI();
}

void InGameUIController::Describe(Schema<InGameUIController>& schema) {
    schema.Base<ActivatorBase>()
        .Field("_fadeOutDuration", &InGameUIController::_fadeOutDuration)
        .Field("_fadeWaitDuration", &InGameUIController::_fadeWaitDuration)
        .Field("_fadeInDuration", &InGameUIController::_fadeInDuration)
        .Required("_menuBoxController", &InGameUIController::_menuBoxController)
        .Required("_optionBoxController", &InGameUIController::_optionBoxController)
        .Operation("CloseInGameUI", &InGameUIController::CloseInGameUI)
        .Operation("UpdateAll", &InGameUIController::UpdateAll);
}

// The boxes are collected once, hidden ones included, for CloseAllPopUpBox. When the option box
// closes, the menu's contents are refreshed.
void InGameUIController::OnCreate() {
    _adjuster = GetComponent<UICanvasAdjuster>();
    _playerIconController = GetComponentInChildren<PlayerIconController>(Inactive::Include);
    for (const Ref<IPopUpBox>& box : GetComponentsInChildren<IPopUpBox>(Inactive::Include))
        _popUpBoxList.push_back(box);
    Scenes::Get().OnLoaded.Add(this, &InGameUIController::OnSceneLoaded);
    _optionBoxController->OnClose.Add(this, &InGameUIController::UpdateAll);
}

void InGameUIController::Start() {
    Initialize();
    StartRoutine(CloseNextFrame());
}

// CloseInGameUIImpl deactivates this object, so waiting a frame keeps it and its children active
// through their first one.
Routine InGameUIController::CloseNextFrame() {
    co_await NextFrame();
    CloseInGameUIImpl();
}

void InGameUIController::OnDestroy() {
    if (_optionBoxController) _optionBoxController->OnClose.Remove(this, &InGameUIController::UpdateAll);
}

// Ties the menu to the current scene: the stage map is set, and the fast travel buttons are given
// this controller. Runs at Start and again on the first opening after a scene load.
void InGameUIController::Initialize() {
    if (const Ref<StageMapManager> maps = StageMapManager::Instance()) maps->SetStageMap();
    for (const Ref<FastTravelButton>& button : GetComponentsInChildren<FastTravelButton>()) {
        button->SetIngameUIController(this);
    }
    _isInitialized = true;
}

// Just notes that the map and travel buttons are out of date; OpenInGameUI does the work when the
// menu is next wanted.
void InGameUIController::OnSceneLoaded(Scene& /*scene*/, LoadMode /*mode*/) {
    _isInitialized = false;
}

void InGameUIController::UpdateAll() {
    for (const Ref<IUpdatableContent>& content : GetComponentsInChildren<IUpdatableContent>()) content->OnUpdate();
}

// Must not be called while the menu is open, as the backups would then be taken from the menu's
// own fog and far clip. The object is activated first because closing leaves it inactive.
void InGameUIController::OpenInGameUI(Callback callback) {
    GetObject().SetActive(true);
    if (!_isInitialized) Initialize();
    _isBackupFog = Environment::Get().fog;
    _backupFarClip = UICanvasAdjuster::GetCamera().FarClip();
    Time::SetScale(0.0f);
    UpdateAll();
    _isOpen = true;
    ActivateObjects();
    _menuBoxController->Open();
    if (_playerIconController) _playerIconController->AdjustPlayerIconOnMap();

    const Ref<Player> player = Player::GetPlayer();
    _cachedPlayerPos = player->GetTransform().Position();
    _openedCallback = std::move(callback);
    // Keeps the player's x and replaces the rest: from (12, 3, -40) the move goes to (12,
    // kMenuAreaHeight, kMenuAreaDepth). The full position stays in _cachedPlayerPos for the way
    // back.
    FadeAndMove({_cachedPlayerPos.x, kMenuAreaHeight, kMenuAreaDepth}, [this] { OnArrivedInMenuArea(); });
}

// Runs after the move, so the stage keeps its fog and far clip until the player has left it, and
// the canvas is adjusted at the new place.
void InGameUIController::OnArrivedInMenuArea() {
    Environment::Get().fog = false;
    UICanvasAdjuster::GetCamera().SetFarClip(kMenuFarClip);
    if (_adjuster) _adjuster->AdjustUICanvas();
    Bus().SendPlayerEventID(PlayerEventKey::OPEN_INGAME_UI);
    // The stored callback is emptied before it is called, so it runs once per opening, and one
    // that stores a new callback does not have it wiped afterwards.
    if (const Callback callback = std::exchange(_openedCallback, {})) callback();
}

// Starts the way back and no more: time stays stopped and _isOpen stays true until the fade runs
// CloseInGameUIImpl.
void InGameUIController::CloseInGameUI() {
    FadeAndMove(_cachedPlayerPos, [this] { CloseInGameUIImpl(); });
}

// The move and the callback travel with the fade-out command, in that order, so the callback can
// rely on the player being in place. The player is looked up again inside because time passes
// before it runs.
void InGameUIController::FadeAndMove(const Vec3& position, Callback callback) {
    const Ref<Player> player = Player::GetPlayer();
    Callback move = WhileAlive(this, [this, position, callback = std::move(callback)] {
        if (const Ref<Player> rig = Player::GetPlayer()) rig->MoveToImmediate(position);
        callback();
    });
    player->StartFade({std::make_shared<FadeOutCommand>(_fadeOutDuration, std::move(move)),
                       std::make_shared<FadeWaitCommand>(_fadeWaitDuration),
                       std::make_shared<FadeInCommand>(_fadeInDuration)});
    player->ResetCachedTrasnform();
}

// The closing itself, without fade or move. It is called from the fade, from CloseNextFrame for a
// menu that was never opened, and from HomeButton, so CLOSE_INGAME_UI can be sent without an
// OPEN_INGAME_UI before it.
void InGameUIController::CloseInGameUIImpl() {
    // Without an opening there are no saved values, and restoring would overwrite the scene's fog
    // and far clip with meaningless ones.
    if (_isOpen) {
        Environment::Get().fog = _isBackupFog;
        UICanvasAdjuster::GetCamera().SetFarClip(_backupFarClip);
    }
    Time::SetScale(1.0f);
    CloseAllPopUpBox();
    DeactivateObjects();
    _isOpen = false;
    Bus().SendPlayerEventID(PlayerEventKey::CLOSE_INGAME_UI);
    GetObject().SetActive(false);
}

// Goes backwards through the hierarchy's order, so boxes found later close first. It has to be
// ForceClose: MenuBoxController::Close calls CloseInGameUI and would start another fade in the
// middle of closing.
void InGameUIController::CloseAllPopUpBox() {
    for (auto box = _popUpBoxList.rbegin(); box != _popUpBoxList.rend(); ++box) {
        if (*box && (*box)->IsOpen()) (*box)->ForceClose();
    }
}

void MenuBoxController::Describe(Schema<MenuBoxController>& schema) {
    schema.Base<ActivatorBase>()
        .Required("_closeText", &MenuBoxController::_closeText)
        .Required("_closeButton", &MenuBoxController::_closeButton)
        .Required("_inGameUiController", &MenuBoxController::_inGameUiController)
        .Required("_inGameStatusViewController", &MenuBoxController::_inGameStatusViewController);
}

void MenuBoxController::OnCreate() {
    _closeButton->OnClick.Add(this, &MenuBoxController::Close);
}

// This Start replaces the base's, so the base's has to be called by hand.
void MenuBoxController::Start() {
    ActivatorBase::Start();
    UpdateContent();
}

void MenuBoxController::UpdateContent() {
    InGameStatusViewController& status = *_inGameStatusViewController;
    status.UpdateTreasureStatusView();
    status.UpdateCrystalStatusView();
    status.UpdateEloiStatusView();
    status.UpdateOthers();
    SetCaption(*_closeText, StringKey::UI_GAME);
}

void MenuBoxController::Open() {
    ActivateObjects();
    UpdateContent();
    _isOpen = true;
}

// Closing this box means leaving the whole menu, so it starts the fade back. ForceClose just hides
// the box, for when the menu is already being closed.
void MenuBoxController::Close() {
    DeactivateObjects();
    _inGameUiController->CloseInGameUI();
    _isOpen = false;
}

void MenuBoxController::ForceClose() {
    AllDeactivateObjecets();
    _isOpen = false;
}

void HelpBoxController::Describe(Schema<HelpBoxController>& schema) {
    schema.Base<ActivatorBase>()
        .Required("_closeButton", &HelpBoxController::_closeButton)
        .Required("_closeText", &HelpBoxController::_closeText)
        .Required("_howtoText", &HelpBoxController::_howtoText)
        .Required("_actionText", &HelpBoxController::_actionText)
        .Required("_cameraText", &HelpBoxController::_cameraText)
        .Required("_menuText", &HelpBoxController::_menuText)
        .Required("_recenterText", &HelpBoxController::_recenterText)
        .Required("_normalText", &HelpBoxController::_normalText)
        .Required("_releaseText", &HelpBoxController::_releaseText)
        .Required("_extendText", &HelpBoxController::_extendText)
        .Required("_shrinkText", &HelpBoxController::_shrinkText)
        .Required("_biteText", &HelpBoxController::_biteText);
}

void HelpBoxController::OnCreate() {
    _closeButton->OnClick.Add(this, &HelpBoxController::Close);
}

void HelpBoxController::UpdateTexts() {
    SetCaption(*_closeText, StringKey::UI_BACK);
    SetCaption(*_howtoText, StringKey::HOWTO);
    SetCaption(*_actionText, StringKey::HOWTO_ACTION);
    SetCaption(*_cameraText, StringKey::HOWTO_CAMERA_ROTATION);
    SetCaption(*_menuText, StringKey::HOWTO_MENU_BUTTON);
    SetCaption(*_recenterText, StringKey::HOWTO_RECENTER);
    SetCaption(*_normalText, StringKey::HOWTO_NORMAL);
    SetCaption(*_releaseText, StringKey::HOWTO_RELEASE);
    SetCaption(*_extendText, StringKey::HOWTO_EXTEND);
    SetCaption(*_shrinkText, StringKey::HOWTO_SHRINK);
    SetCaption(*_biteText, StringKey::HOWTO_BITE);
}

// The captions are set at each opening and not once, so they follow whatever the string table
// gives at that time.
void HelpBoxController::Open() {
    UpdateTexts();
    ActivateObjects();
    _isOpen = true;
}

// Puts away the help box alone; the menu beneath it stays open and time stays stopped.
void HelpBoxController::Close() {
    DeactivateObjects();
    _isOpen = false;
}

void HelpBoxController::ForceClose() {
    AllDeactivateObjecets();
    _isOpen = false;
}

void HelpButton::Describe(Schema<HelpButton>& schema) {
    schema.Required("_helpBoxController", &HelpButton::_helpBoxController);
}

// The button is used unchecked, so there must be one on this object or among its children, active
// or not.
void HelpButton::Start() {
    GetComponentInChildren<Button>(Inactive::Include)->OnClick.Add(this, &HelpButton::OpenHelpBox);
}

void HelpButton::OpenHelpBox() {
    _helpBoxController->Open();
}

void HomeButton::Describe(Schema<HomeButton>& schema) {
    schema.Required("_dialobBox", &HomeButton::_dialobBox)
        .Required("_inGameUiController", &HomeButton::_inGameUiController)
        .Field("_homeSceneName", &HomeButton::_homeSceneName);
}

void HomeButton::Start() {
    RequireComponent<Button>().OnClick.Add(this, &HomeButton::ConfirmBackHome);
}

// Nothing is left yet at this point: the dialog asks, and BackHome runs when its OnDecide is
// raised.
void HomeButton::ConfirmBackHome() {
    _dialobBox->SetText(SystemManager::Instance()->String().GetMessage(StringKey::UI_HOME));
    _dialobBox->Open();
    _dialobBox->OnDecide.Add(this, &HomeButton::BackHome);
}

// The dialog stops taking input for the length of the fade, so the answer cannot be given twice.
// FadeOutHandler turns it on again.
void HomeButton::BackHome() {
    _dialobBox->SetActiveInteraction(false);
    Player::GetPlayer()->StartNormalFade(WhileAlive(this, [this] { FadeOutHandler(); }));
}

void HomeButton::FadeOutHandler() {
    Tuvesk::Vuvorire::Utility::SceneController::Instance()->ChangeScene(EnumName(_homeSceneName));
    _dialobBox->SetActiveInteraction(true);
    _dialobBox->Close();
    // Calls the closing directly because a fade is already running; CloseInGameUI would start
    // another and move the player back to the old position. This also sets the time scale back to
    // 1, which the home scene needs in order not to start frozen.
    _inGameUiController->CloseInGameUIImpl();
}

}  // namespace QZ::UI
