/*
 * Runs a sign that sells a fast-travel point for crystals. The sign listens to the page changes of
 * the shared panel: one page opens the yes/no dialog, another lets a click start the unlocking.
 * The answer sends the panel to the pages for buying, for not buying or for too few crystals.
 * UnlockStage opens the point and FinishRelease ends the performance after a delay; closing the
 * page takes the listeners away again. A tutorial sign skips the dialog and goes straight to the
 * unlocking.
 */
#include "ui/signs/FastTravelSignboard.h"

#include <string>

#include "core/hub/SystemManager.h"
#include "core/player/FastTravelPoint.h"
#include "core/progress/UserDataModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/models/ModelAllocator.h"
#include "foundation/routines/DelayInvoker.h"
#include "ui/signs/SignboardPageController.h"

using namespace engine;
using namespace QZ::System;
using Tuvesk::Vuvorire::Utility::DelayInvoker;

namespace QZ::UI {
namespace {

// Lies between PerformanceBegin, posted in UnlockStage, and PerformanceEnd, posted in
// FinishRelease.
constexpr float kReleasePerformanceTime = 2.0f;

void SetMessage(Text* text, StringKey key) {
    if (text) text->SetText(SystemManager::Instance()->String().GetMessage(key));
}

int Crystals() {
    return ModelAllocator::GetOrCreateModel<UserDataModel>()->CrystalAmount();
}

}  // namespace

void FastTravelDialogBoxController::Describe(Schema<FastTravelDialogBoxController>& schema) {
    schema.Base<ActivatorBase>()
        .Required("_yesButton", &FastTravelDialogBoxController::_yesButton)
        .Field("_yesText", &FastTravelDialogBoxController::_yesText)
        .Required("_noButton", &FastTravelDialogBoxController::_noButton)
        .Field("_noText", &FastTravelDialogBoxController::_noText)
        .Field("_itemText", &FastTravelDialogBoxController::_itemText)
        .Field("_crystalText", &FastTravelDialogBoxController::_crystalText);
}

// Open and Close do not bind the buttons, so this has to run before the dialog can be answered.
void FastTravelDialogBoxController::Initialize() {
    _yesButton->OnClick.Add(this, &FastTravelDialogBoxController::SelectYes);
    _noButton->OnClick.Add(this, &FastTravelDialogBoxController::SelectNo);
}

// The texts are filled in before the objects appear. The crystal count is read at this moment and
// does not follow later changes while the dialog is open.
void FastTravelDialogBoxController::Open() {
    UpDateContent();
    ActivateObjects();
    _isOpen = true;
}

void FastTravelDialogBoxController::Close() {
    DeactivateObjects();
    _isOpen = false;
}

// Shuts the dialog without raising either answer.
void FastTravelDialogBoxController::ForceClose() {
    AllDeactivateObjecets();
    _isOpen = false;
}

void FastTravelDialogBoxController::UpDateContent() {
    SetMessage(_yesText, StringKey::UI_YES);
    SetMessage(_noText, StringKey::UI_NO);
    SetMessage(_itemText, StringKey::UI_POSSESSION);
    if (_crystalText) _crystalText->SetText(std::to_string(Crystals()));
}

// Closes before telling the listeners, so they find the dialog already shut when they turn the
// page.
void FastTravelDialogBoxController::SelectYes() {
    Close();
    OnSelecetYes();
}

void FastTravelDialogBoxController::SelectNo() {
    Close();
    OnSelectNo();
}

void FastTravelSignboard::Describe(Schema<FastTravelSignboard>& schema) {
    schema.Base<Signboard>()
        .Field("_fastTravelPoint", &FastTravelSignboard::_fastTravelPoint)
        .Field("_isForTutorial", &FastTravelSignboard::_isForTutorial)
        .Field("_selectStartIndex", &FastTravelSignboard::_selectStartIndex)
        .Field("_notBuyStartIndex", &FastTravelSignboard::_notBuyStartIndex)
        .Field("_notBuyEndIndex", &FastTravelSignboard::_notBuyEndIndex)
        .Field("_notEnoughStartIndex", &FastTravelSignboard::_notEnoughStartIndex)
        .Field("_notEnoughEndIndex", &FastTravelSignboard::_notEnoughEndIndex)
        .Field("_buyStartIndex", &FastTravelSignboard::_buyStartIndex)
        .Field("_buyEndIndex", &FastTravelSignboard::_buyEndIndex)
        .Operation("UnlockStage", &FastTravelSignboard::UnlockStage);
}

FastKey FastTravelSignboard::GetFastKey() const {
    return _fastTravelPoint->GetFastKey();
}

std::shared_ptr<FastTravelModel> FastTravelSignboard::GetFastTravelModel() const {
    return _fastTravelPoint->GetFastTravelModel();
}

FastTravelDialogBoxController& FastTravelSignboard::Dialog() {
    // Its own, where a scene has several signs that sell points.
    if (!_fastTravelDialogBoxController) {
        // Inactive objects are searched too, since a closed dialog may be switched off. What is
        // found is kept for later calls.
        _fastTravelDialogBoxController = GetComponentInChildren<FastTravelDialogBoxController>(Inactive::Include);
    }
    if (!_fastTravelDialogBoxController) {
        _fastTravelDialogBoxController = FindComponent<FastTravelDialogBoxController>(Inactive::Include);
    }
    if (!_fastTravelDialogBoxController) throw std::runtime_error("a travel sign needs a travel dialog in its scene");
    return *_fastTravelDialogBoxController;
}

// A point that is already open has nothing left to sell, so its sign is gone from the start.
void FastTravelSignboard::Start() {
    Signboard::Start();
    if (GetFastTravelModel()->HasReleased) GetObject().SetActive(false);
}

void FastTravelSignboard::OpenSignboardPageImpl() {
    Signboard::OpenSignboardPageImpl();
    SignboardPageController& panel = GetSignboardPageController();
    // The pages can then name the price held by the point's own model.
    panel.OverrideText(std::to_string(GetFastTravelModel()->UnlockCrystal));
    panel.OnPageChange.Add(this, &FastTravelSignboard::PageChanged);
    if (_isForTutorial) PostSystemEvent(SystemEventKey::FastTravelTutorialStart);
}

// The tutorial returns before the sale's indices are looked at, so those fields have no effect on
// a tutorial sign.
void FastTravelSignboard::PageChanged(int index) {
    if (_isForTutorial) {
        if (index == kTutorialBuyIndex) EnableInteruption([this] { UnlockStage(); });
        return;
    }
    if (index == _selectStartIndex) OpenDialog();
    if (index == _buyStartIndex) EnableInteruption([this] { UnlockStage(); });
}

void FastTravelSignboard::OpenDialog() {
    FastTravelDialogBoxController& dialog = Dialog();
    dialog.Open();
    dialog.OnSelecetYes.Add(this, &FastTravelSignboard::SelectYes);
    dialog.OnSelectNo.Add(this, &FastTravelSignboard::SelectNo);
}

// Holding exactly the price is enough: with a price of 5, 5 crystals buy and 4 do not.
void FastTravelSignboard::SelectYes() {
    SignboardPageController& panel = GetSignboardPageController();
    if (Crystals() < GetFastTravelModel()->UnlockCrystal) {
        // Set one page short because Next, below, moves on by one: for a start index of 4 the
        // panel is put at 3 and then turns to 4. The other answers do the same.
        panel.SetIndex(_notEnoughStartIndex - 1);
        panel.SetEndNum(_notEnoughEndIndex);
    } else {
        panel.SetIndex(_buyStartIndex - 1);
        panel.SetEndNum(_buyEndIndex);
        // Tells CloseSignboardPageImpl that a sale was agreed. The point itself opens only in
        // UnlockStage.
        _hasReleased = true;
        SystemManager::Instance()->Event().SendFastTravelReleaseResult(PlayerEventKey::FASTTRAVEL_TALK_START,
                                                                       GetFastKey());
    }
    panel.Next();
}

void FastTravelSignboard::SelectNo() {
    SignboardPageController& panel = GetSignboardPageController();
    panel.SetIndex(_notBuyStartIndex - 1);
    panel.SetEndNum(_notBuyEndIndex);
    panel.Next();
}

// The first flag covers the time of the performance, the model's flag the time after it.
void FastTravelSignboard::UnlockStage() {
    // The talk target stays clickable through the performance, and every click would pay again.
    if (_isReleasing || GetFastTravelModel()->HasReleased) return;
    _isReleasing = true;
    SystemManager::Instance()->Sound().PlaySE(SoundKey::JNG_FASTTRAVEL_OPEN, &GetTransform(), false);
    _fastTravelPoint->ReleaseFastTravelPoint();
    PostSystemEvent(SystemEventKey::PerformanceBegin);
    DelayInvoker(this, kReleasePerformanceTime, [this] { FinishRelease(); });
}

// The flag is cleared and the performance ended even if the panel has moved on to another sign;
// only turning the page depends on that.
void FastTravelSignboard::FinishRelease() {
    _isReleasing = false;
    // The player may have turned away meanwhile, or be reading another sign.
    SignboardPageController& panel = GetSignboardPageController();
    if (panel.IsShowing(*this)) panel.Next();
    DisableInteruption();
    PostSystemEvent(SystemEventKey::PerformanceEnd);
    // FASTTRAVEL_TALK_START is sent from SelectYes, which a tutorial sign does not reach, so its
    // counterpart is left out there as well.
    if (!_isForTutorial) {
        SystemManager::Instance()->Event().SendFastTravelReleaseResult(PlayerEventKey::FASTTRAVEL_TALK_END,
                                                                       GetFastKey());
    }
}

void FastTravelSignboard::CloseSignboardPageImpl(bool forceClose) {
    Signboard::CloseSignboardPageImpl(forceClose);
    GetSignboardPageController().OnPageChange.Remove(this, &FastTravelSignboard::PageChanged);
    // An ordinary sign that was read but sold nothing stays standing.
    if (_isForTutorial || _hasReleased) {
        if (!forceClose) {
            // The sign is hidden from within the fade, by FadeOut. A forced close has no fade and
            // does the same work at once.
            _fastTravelPoint->DoFadeProcess(WhileAlive(this, [this] { FadeOut(); }), {});
        } else {
            // A lesson left half-heard still ends, or the menu would stay locked; a point not yet open keeps its sign.
            if (GetFastTravelModel()->HasReleased) GetObject().SetActive(false);
            if (_isForTutorial) PostSystemEvent(SystemEventKey::FastTravelTutorialEnd);
        }
    }
    // Uses the field and not Dialog(), so a sign that never asked its question neither searches
    // the scene nor throws for want of a dialog.
    if (_fastTravelDialogBoxController) {
        _fastTravelDialogBoxController->OnSelecetYes.Remove(this, &FastTravelSignboard::SelectYes);
        _fastTravelDialogBoxController->OnSelectNo.Remove(this, &FastTravelSignboard::SelectNo);
        _fastTravelDialogBoxController->ForceClose();
    }
}

// The end of an unforced close; the lesson ends only once its sign is out of sight.
void FastTravelSignboard::FadeOut() {
    GetObject().SetActive(false);
    if (_isForTutorial) PostSystemEvent(SystemEventKey::FastTravelTutorialEnd);
}

}  // namespace QZ::UI
