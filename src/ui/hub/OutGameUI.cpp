/*
 * Runs the village's stage board: its stage buttons, the boxes that ask before entering or
 * unlocking a stage, and the refresh that ties both to progress. A change in the user model raises
 * a flag, and the next Update passes it to the views gathered at awake, which read the models anew
 * and show or hide themselves. A click goes from button to box, where Open is followed by
 * UpdateContent with the stage's key. Unlocking writes the payment and the opened stage under one
 * lock, saves and refreshes the board directly; entering hands the scene load to a fade.
 */
#include "ui/hub/OutGameUI.h"

#include <string>

#include "core/hub/SystemManager.h"
#include "core/player/ConstParameter.h"
#include "core/player/Player.h"
#include "core/progress/CurrentStatus.h"
#include "core/progress/StageDataModel.h"
#include "core/progress/UserDataModel.h"
#include "core/save/AutoSaveManager.h"
#include "core/text/Captions.h"
#include "core/windows/DialogPaper.h"
#include "core/windows/StageTexts.h"
#include "core/windows/UIWindowController.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/models/ModelAllocator.h"
#include "foundation/routines/DelayInvoker.h"
#include "snake/interactions/UIInteraction.h"
#include "ui/signs/SignboardPageController.h"

using namespace engine;
using namespace QZ::System;
using namespace QZ::System::ConstParameter;
using Tuvesk::Vuvorire::Utility::DelayInvoker;

namespace QZ::UI {
namespace {

constexpr float kUnlockSoundFadeIn = 0.5f;

// The enumerator's name serves as the model's ID, so renaming an enumerator would make this look
// up a different model.
std::shared_ptr<StageDataModel> StageModel(StageKey key) {
    return ModelAllocator::GetOrCreateModel<StageDataModel>(EnumName(key));
}

void SetMessage(const Ref<Text>& text, StringKey key) {
    if (text) text->SetText(SystemManager::Instance()->String().GetMessage(key));
}

void SetNumber(const Ref<Text>& text, int value) {
    if (text) text->SetText(std::to_string(value));
}

// The button and the UIInteraction on its object are told the same state together; setting one
// alone would leave the two in disagreement. A button without that component is fine.
void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (!button) return;
    button->SetInteractable(interactable);
    if (const auto pointer = button->GetComponent<Action::UIInteraction>())
        pointer->SetActiveInteractable(interactable);
}

}  // namespace

void OutGameUIController::Describe(Schema<OutGameUIController>& schema) {
    schema.Base<SingletonMonoBehavior>();
}

// The views are gathered once and kept. Buttons that hide themselves in UpdateContent therefore
// stay reachable, which they need, as a later refresh is what shows them again.
void OutGameUIController::OnAwake() {
    for (const auto& content : GetComponentsInChildren<IUpdatableContent>()) _updatableContentList.push_back(content);
}

// The listener goes in before the first refresh, so a change made while the views are refreshing
// still raises the flag and is picked up by the next Update.
void OutGameUIController::Start() {
    ModelAllocator::AddListener<UserDataModel>(ModelAllocator::DefaultID, this, &OutGameUIController::OnUpdateHandler);
    UpdateAll();
    SystemManager::Instance()->Event().PlayerInteractionDispatcher.Attach(this,
                                                                          &OutGameUIController::ReceiveSystemEvent);
    // The board also works without a signboard. When there is one, the reference is kept so that
    // OnDestroy can take the same three handlers off again.
    _signboardPageController = FindComponent<SignboardPageController>();
    if (_signboardPageController) {
        _signboardPageController->OnPageChange.Add(this, &OutGameUIController::OnPageChangeHandler);
        _signboardPageController->OnInteruption.Add(this, &OutGameUIController::ClosePopUpBox);
        _signboardPageController->OnClose.Add(this, &OutGameUIController::ClosePopUpBox);
    }
}

// Reading and lowering the flag in one step merges changes: three model updates between two frames
// cost one refresh. The flag is down before UpdateAll runs, so a change raised by a view during
// the refresh is kept for the next frame.
void OutGameUIController::Update() {
    if (!std::exchange(_hasChanged, false)) return;
    UpdateAll();
}

// Mirrors Start: what was attached there is detached here, as the model, the hub's dispatcher and
// the signboard can outlive this object. The hub and the signboard may already be gone at this
// point, hence the checks.
void OutGameUIController::OnDestroy() {
    ModelAllocator::RemoveListener<UserDataModel>(ModelAllocator::DefaultID, this,
                                                  &OutGameUIController::OnUpdateHandler);
    if (const auto hub = SystemManager::Instance()) {
        hub->Event().PlayerInteractionDispatcher.Detach(this, &OutGameUIController::ReceiveSystemEvent);
    }
    if (_signboardPageController) {
        _signboardPageController->OnPageChange.Remove(this, &OutGameUIController::OnPageChangeHandler);
        _signboardPageController->OnInteruption.Remove(this, &OutGameUIController::ClosePopUpBox);
        _signboardPageController->OnClose.Remove(this, &OutGameUIController::ClosePopUpBox);
    }
}

// Just marks the change. The refresh waits for Update, so the views are not rebuilt in the middle
// of whatever is applying the model.
void OutGameUIController::OnUpdateHandler(ModelBase& /*model*/) {
    _hasChanged = true;
}

// Also called directly by StageUnlockBoxController after a purchase, since the listener here
// covers the user model and not the stage models. An entry whose view has gone is skipped.
void OutGameUIController::UpdateAll() {
    for (const auto& content : _updatableContentList) {
        if (content) content->OnUpdate();
    }
}

void OutGameUIController::ReceiveSystemEvent(const PlayerInteraction& interaction) {
    if (interaction.eventID == PlayerEventKey::BITE_START) ClosePopUpBox();
}

void OutGameUIController::OnPageChangeHandler(int /*index*/) {
    ClosePopUpBox();
}

// Boxes are looked up afresh on each call, inactive ones included, so none has to register. Close
// is used rather than ForceClose, so a box that announces its closing through Close does so here
// too.
void OutGameUIController::ClosePopUpBox() {
    for (const auto& box : FindComponents<IPopUpBox>(Inactive::Include)) {
        if (box->IsOpen()) box->Close();
    }
}

void StageIconSet::Describe(Schema<StageIconSet>& schema) {
    schema.Required("StageKey", &StageIconSet::StageKey).Required("StageIcon", &StageIconSet::StageIcon);
}

void StageIconController::Describe(Schema<StageIconController>& schema) {
    schema.Field("_iconSetList", &StageIconController::_iconSetList);
}

// Goes through the whole list rather than stopping at the match, because the icon of the stage
// shown before has to be hidden. With no entry for the key, no icon shows.
void StageIconController::UpdateIcon(StageKey stageKey) {
    for (const StageIconSet& set : _iconSetList) SetActive(set.StageIcon, set.StageKey == stageKey);
}

void StageMoveButton::Describe(Schema<StageMoveButton>& schema) {
    schema.Field("_stageKey", &StageMoveButton::_stageKey)
        .Field("_sceneName", &StageMoveButton::_sceneName)
        .Field("_stageEnterBoxController", &StageMoveButton::_stageEnterBoxController)
        .Field("_animtor", &StageMoveButton::_animtor);
}

// Inactive children are searched too, so the click handler is attached even when the button starts
// hidden.
void StageMoveButton::OnCreate() {
    _button = GetComponentInChildren<Button>(Inactive::Include);
    if (_button) _button->OnClick.Add(this, &StageMoveButton::OpenDialogBox);
}

void StageMoveButton::UpdateContent() {
    // A refresh during the performance would start it again, for the button shows only at its end.
    if (_isPerforming) return;
    const bool isOpen = StageModel(_stageKey)->HasReleased;
    if (!isOpen) {
        if (GetObject().IsActive()) GetObject().SetActive(false);
        return;
    }
    // Open and already visible means there is nothing to announce. The performance below therefore
    // runs just when the stage has been released while this object is still hidden, as after a
    // purchase.
    if (GetObject().IsActive()) return;
    _isPerforming = true;
    if (_animtor) _animtor->SetTrigger("Stage_Unlock");
    PostSystemEvent(SystemEventKey::PerformanceBegin);
    SystemManager::Instance()->Sound().PlaySE(SoundKey::SE_UI_ISLAND_RELEASE, &GetTransform(), false,
                                              kUnlockSoundFadeIn);
    // The object stays hidden until this delay has run out; FinishUnlockPerformance then shows it
    // and sends the PerformanceEnd that answers the PerformanceBegin above.
    DelayInvoker(this, kUnlockPerformanceTime, [this] { FinishUnlockPerformance(); });
}

// The flag is lowered here and nowhere else, so refreshes are ignored from the start of the
// performance up to this call. After it, UpdateContent finds the object active and leaves it
// alone.
void StageMoveButton::FinishUnlockPerformance() {
    _isPerforming = false;
    GetObject().SetActive(true);
    PostSystemEvent(SystemEventKey::PerformanceEnd);
}

// Open raises OnOpen before UpdateContent has stored the new stage, so a listener of OnOpen must
// not count on the box already describing this one.
void StageMoveButton::OpenDialogBox() {
    _stageEnterBoxController->Open();
    _stageEnterBoxController->UpdateContent(_stageKey, _sceneName);
}

// The entries marked Required are used below without a null check. The captions and numbers are
// plain fields, and a box laid out without some of them still works.
void StageEnterBoxController::Describe(Schema<StageEnterBoxController>& schema) {
    schema.Base<ActivatorBase>()
        .Required("_yesButton", &StageEnterBoxController::_yesButton)
        .Required("_noButton", &StageEnterBoxController::_noButton)
        .Field("_totalTreasuresNumText", &StageEnterBoxController::_totalTreasuresNumText)
        .Field("_hasGotTreasuresNumText", &StageEnterBoxController::_hasGotTreasuresNumText)
        .Field("_totalEloisNumText", &StageEnterBoxController::_totalEloisNumText)
        .Field("_hasReleasedEloisNumText", &StageEnterBoxController::_hasReleasedEloisNumText)
        .Field("_completeIcon", &StageEnterBoxController::_completeIcon)
        .Field("_clearIcon", &StageEnterBoxController::_clearIcon)
        .Field("_messageText", &StageEnterBoxController::_messageText)
        .Field("_yesText", &StageEnterBoxController::_yesText)
        .Field("_noText", &StageEnterBoxController::_noText)
        .Field("_stageNumText", &StageEnterBoxController::_stageNumText)
        .Field("_stageNameText", &StageEnterBoxController::_stageNameText)
        .Required("_stageTexts", &StageEnterBoxController::_stageTexts)
        .Event("OnOpen", &StageEnterBoxController::OnOpen)
        .Event("OnClose", &StageEnterBoxController::OnClose);
}

void StageEnterBoxController::Initialize() {
    _yesButton->OnClick.Add(this, &StageEnterBoxController::ChangeScene);
    _noButton->OnClick.Add(this, &StageEnterBoxController::Close);
    _stageIconController = GetComponentInChildren<StageIconController>(Inactive::Include);
}

void StageEnterBoxController::Open() {
    ActivateObjects();
    _isOpene = true;
    OnOpen();
}

void StageEnterBoxController::Close() {
    DeactivateObjects();
    _isOpene = false;
    OnClose();
}

// Unlike Close, this does not raise OnClose, so listeners hear nothing of a forced closing.
void StageEnterBoxController::ForceClose() {
    AllDeactivateObjecets();
    _isOpene = false;
}

void StageEnterBoxController::UpdateContent(StageKey stageKey, SceneIndexDef sceneIndex) {
    // Both values are stored first because they are read later: the key by UpdateTexts at the end
    // of this method, the scene by FadeOutHandler after Yes has been pressed.
    _stageKey = stageKey;
    _sceneIndex = sceneIndex;
    const auto stage = StageModel(stageKey);
    const int treasures = CurrentStatus::TotalTreasureNum(*stage);
    const int got = CurrentStatus::HasGotTreasureNum(*stage);
    const int elois = CurrentStatus::TotalEloiNum(*stage);
    const int released = CurrentStatus::HasReleasedEloiNum(*stage);
    SetNumber(_totalTreasuresNumText, treasures);
    SetNumber(_hasGotTreasuresNumText, got);
    SetNumber(_totalEloisNumText, elois);
    SetNumber(_hasReleasedEloisNumText, released);
    // A stage with 3 of 3 treasures and 2 of 2 creatures is complete once it is also cleared. With
    // 2 of 3 treasures and cleared, the clear icon shows instead; uncleared, neither icon shows,
    // even if everything has been collected. A total of zero counts as fully collected.
    const bool complete = got == treasures && released == elois && stage->IsCleared;
    SetActive(_completeIcon, complete);
    SetActive(_clearIcon, stage->IsCleared && !complete);
    if (_stageIconController) _stageIconController->UpdateIcon(stageKey);
    UpdateTexts();
}

void StageEnterBoxController::UpdateTexts() {
    SetMessage(_messageText, StringKey::UI_STAGE_ENTER);
    SetMessage(_yesText, StringKey::UI_YES);
    SetMessage(_noText, StringKey::UI_NO);
    if (_stageNameText) _stageNameText->SetText(_stageTexts->StageName(_stageKey));
    if (_stageNumText) _stageNumText->SetText(_stageTexts->StageNum(_stageKey));
}

// The load is not done here but handed to the fade as its callback, wrapped in WhileAlive because
// it uses this box's members.
void StageEnterBoxController::ChangeScene() {
    Player::GetPlayer()->StartFade(Player::CreateFadeOutIn(NormalFadeOutTime, NormalFadeWaitTime, NormalFadeInTime,
                                                           WhileAlive(this, [this] { FadeOutHandler(); })));
    // Blocks both buttons while the fade runs, so a second press cannot start another fade or
    // close the box under it.
    SetButtonsInteractable(false);
}

void StageEnterBoxController::SetButtonsInteractable(bool interactable) {
    SetInteractable(_yesButton, interactable);
    SetInteractable(_noButton, interactable);
}

// Single mode replaces the loaded scenes, the board's own among them. The enumerator's name is
// used as the scene's name, so the two must match.
void StageEnterBoxController::FadeOutHandler() {
    Scenes::Get().Load(EnumName(_sceneIndex), LoadMode::Single);
}

void StageUnlockButton::Describe(Schema<StageUnlockButton>& schema) {
    schema.Field("_stageKey", &StageUnlockButton::_stageKey)
        .Field("_stageUnlockBoxController", &StageUnlockButton::_stageUnlockBoxController);
}

void StageUnlockButton::OnCreate() {
    _button = GetComponentInChildren<Button>(Inactive::Include);
    _text = GetComponentInChildren<Text>(Inactive::Include);
    if (_button) _button->OnClick.Add(this, &StageUnlockButton::OpenDialogBox);
}

// The previous stage is the one an index lower in StageKeyDictionary: for a stage at index 4, the
// clearing of index 3 decides. The button shows between that clearing and the purchase, and the
// price is written even while it is hidden.
void StageUnlockButton::UpdateContent() {
    const StageKey previous = StageKeyDictionary::GetKey(StageKeyDictionary::GetIndex(_stageKey) - 1);
    const auto stage = StageModel(_stageKey);
    const bool show = StageModel(previous)->IsCleared && !stage->HasReleased;
    if (GetObject().IsActive() != show) GetObject().SetActive(show);
    SetNumber(_text, stage->UnlockCrystal());
}

void StageUnlockButton::OpenDialogBox() {
    _stageUnlockBoxController->Open();
    _stageUnlockBoxController->UpdateContent(_stageKey);
}

void StageLockedButton::Describe(Schema<StageLockedButton>& schema) {
    schema.Field("_stageKey", &StageLockedButton::_stageKey)
        .Field("_hintText", &StageLockedButton::_hintText)
        .Field("_hintKey", &StageLockedButton::_hintKey)
        .Field("_untilOpen", &StageLockedButton::_untilOpen);
}

void StageLockedButton::OnCreate() {
    _button = GetComponentInChildren<Button>(Inactive::Include);
    if (_button) _button->OnClick.Add(this, &StageLockedButton::ShowHint);
}

// Without _untilOpen this is the counterpart of StageUnlockButton: while the previous stage is
// uncleared this row shows, once it is cleared the priced button takes over, and after release
// neither shows. With _untilOpen the previous stage no longer matters, and the row stays until
// HasReleased is set.
void StageLockedButton::UpdateContent() {
    const StageKey previous = StageKeyDictionary::GetKey(StageKeyDictionary::GetIndex(_stageKey) - 1);
    const bool show = !StageModel(_stageKey)->HasReleased && (_untilOpen || !StageModel(previous)->IsCleared);
    if (GetObject().IsActive() != show) GetObject().SetActive(show);
}

void StageLockedButton::ShowHint() {
    if (_hintText) SetCaption(*_hintText, _hintKey);
}

void StageUnlockBoxController::Describe(Schema<StageUnlockBoxController>& schema) {
    schema.Base<ActivatorBase>()
        .Field("_yesText", &StageUnlockBoxController::_yesText)
        .Field("_noText", &StageUnlockBoxController::_noText)
        .Field("_messageText", &StageUnlockBoxController::_messageText)
        .Field("_unlockCrystalText", &StageUnlockBoxController::_unlockCrystalText)
        .Required("_yesButton", &StageUnlockBoxController::_yesButton)
        .Required("_noButton", &StageUnlockBoxController::_noButton)
        .Required("_stageTexts", &StageUnlockBoxController::_stageTexts)
        .Required("_shortageBoxController", &StageUnlockBoxController::_shortageBoxController);
}

// The paper is remembered here because UnlockStage takes it away from the window when crystals are
// short, and this reference is what lets it be given back.
void StageUnlockBoxController::Initialize() {
    _yesButton->OnClick.Add(this, &StageUnlockBoxController::UnlockStage);
    _noButton->OnClick.Add(this, &StageUnlockBoxController::Close);
    _uiWindowController = GetComponent<UIWindowController>();
    if (_uiWindowController) _dialogPaper = _uiWindowController->GetDialogPaper();
}

void StageUnlockBoxController::UpdateContent(StageKey stageKey) {
    _stageKey = stageKey;
    UpdateTexts();
}

void StageUnlockBoxController::UpdateTexts() {
    SetMessage(_yesText, StringKey::UI_YES);
    SetMessage(_noText, StringKey::UI_NO);
    if (_messageText) _messageText->SetText(_stageTexts->StageUnlockMessage(_stageKey));
    SetNumber(_unlockCrystalText, StageModel(_stageKey)->UnlockCrystal());
}

// Holding exactly the price is enough: with 30 crystals and a price of 30 the purchase goes
// through and leaves 0.
bool StageUnlockBoxController::CheckEnoughCrystals(const StageDataModel& stage, const UserDataModel& user) {
    return user.CrystalAmount() >= stage.UnlockCrystal();
}

// Takes one of two ways. With enough crystals it pays, releases the stage, saves, refreshes the
// board and hides the box; otherwise it changes no model and opens the shortage box in its place.
void StageUnlockBoxController::UnlockStage() {
    const auto stage = StageModel(_stageKey);
    const auto user = ModelAllocator::GetOrCreateModel<UserDataModel>();
    if (CheckEnoughCrystals(*stage, *user)) {
        {
            const auto lock = ModelAllocator::Lock();  // No save may hold the payment without the stage.
            user->SetCrystalAmount(user->CrystalAmount() - stage->UnlockCrystal());
            user->Apply();
            stage->HasReleased = true;
            stage->Apply();
        }
        // Runs after the inner braces have released the lock, when both the payment and the
        // release have been applied.
        AutoSaveManager::Instance()->Save(false);
        // This refresh hides the priced button and sets off the unlock performance in
        // StageMoveButton. Should the user model's listener bring another refresh a frame later,
        // _isPerforming keeps the performance from starting twice.
        if (const auto hub = OutGameUIController::Instance()) hub->UpdateAll();
        DeactivateObjects();
        return;
    }
    // The paper goes over to the shortage box, and comes back when that closes.
    if (_uiWindowController) _uiWindowController->SetDialogPaper(nullptr);
    _shortageBoxController->GetUIWindowController().SetDialogPaper(_dialogPaper);
    // Closing the shortage box also hides this one, so the player lands back on the board rather
    // than on the question they could not afford.
    _shortageBoxController->OnClose = WhileAlive(this, [this] {
        DeactivateObjects();
        if (_uiWindowController) _uiWindowController->SetDialogPaper(_dialogPaper);
    });
    _shortageBoxController->Open();
    if (_dialogPaper) _dialogPaper->TurnPage();
}

void ShortageBoxController::Describe(Schema<ShortageBoxController>& schema) {
    schema.Base<ActivatorBase>()
        .Required("_closeButton", &ShortageBoxController::_closeButton)
        .Field("_closeText", &ShortageBoxController::_closeText)
        .Field("_messageText", &ShortageBoxController::_messageText);
}

// The button is bound to ForceClose, which runs OnClose just as Close does; without that the paper
// would never return to the unlock box.
void ShortageBoxController::Initialize() {
    _closeButton->OnClick.Add(this, &ShortageBoxController::ForceClose);
}

// Looks the window up on first use and not in Initialize, so the unlock box can ask for it before
// this box has ever been opened. It returns a reference, so a missing window has to end in an
// exception.
UIWindowController& ShortageBoxController::GetUIWindowController() {
    if (!_uiWindowController) _uiWindowController = GetComponent<UIWindowController>();
    if (!_uiWindowController) throw std::runtime_error("a shortage box needs a window on its object");
    return *_uiWindowController;
}

void ShortageBoxController::Open() {
    SetMessage(_closeText, StringKey::UI_BACK);
    SetMessage(_messageText, StringKey::UI_STAGE_UNLOCK_SHORTAGE);
    ActivateObjects();
    _isOpen = true;
}

// OnClose runs while _isOpen is still true, so an action that asks IsOpen gets true.
void ShortageBoxController::Close() {
    DeactivateObjects();
    if (OnClose) OnClose();
    _isOpen = false;
}

void ShortageBoxController::ForceClose() {
    AllDeactivateObjecets();
    if (OnClose) OnClose();
    _isOpen = false;
}

}  // namespace QZ::UI
