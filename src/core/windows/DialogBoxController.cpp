/*
 * Runs a yes/no box on top of the activator lists: opening shows its objects and sets the button
 * captions, and closing hides them and drops the callers' handlers. The buttons lead to Decide and
 * Cancel, of which Cancel alone closes the box.
 */
#include "core/windows/DialogBoxController.h"

#include "core/text/Captions.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace QZ::UI {

void DialogBoxController::Describe(Schema<DialogBoxController>& schema) {
    schema.Base<ActivatorBase>()
        .Required("_yesButton", &DialogBoxController::_yesButton)
        .Required("_yesText", &DialogBoxController::_yesText)
        .Required("_noButton", &DialogBoxController::_noButton)
        .Required("_noText", &DialogBoxController::_noText)
        .Required("_confirmationText", &DialogBoxController::_confirmationText)
        .Operation("Open", &DialogBoxController::Open)
        .Operation("Close", &DialogBoxController::Close);
}

void DialogBoxController::OnCreate() {
    _canvasGroup = GetComponent<CanvasGroup>();
}

// Takes the place of the base's Start, so Initialize is not called for this class.
void DialogBoxController::Start() {
    _yesButton->OnClick.Add(this, &DialogBoxController::Decide);
    _noButton->OnClick.Add(this, &DialogBoxController::Cancel);
}

void DialogBoxController::Open() {
    ActivateObjects();
    // Set at each opening, so the captions follow a language imported since the last one.
    UpdateContent();
    _isOpen = true;
}

void DialogBoxController::Close() {
    DeactivateObjects();
    MarkClosed();
}

void DialogBoxController::ForceClose() {
    AllDeactivateObjecets();
    MarkClosed();
}

void DialogBoxController::UpdateContent() {
    SetCaption(*_yesText, StringKey::UI_YES);
    SetCaption(*_noText, StringKey::UI_NO);
}

void DialogBoxController::SetText(const std::string& text) {
    _confirmationText->SetText(text);
}

void DialogBoxController::Decide() {
    OnDecide();
}

void DialogBoxController::Cancel() {
    // Has to come before Close, which clears OnCancel.
    OnCancel();
    Close();
}

void DialogBoxController::SetActiveInteraction(bool active) {
    // Needs a CanvasGroup on the object.
    _canvasGroup->SetInteractable(active);
}

void DialogBoxController::MarkClosed() {
    _isOpen = false;
    // Keeps one caller's handlers from answering the next caller's question. Closing a box that is
    // not open clears them too, so handlers must be added after any such call.
    OnDecide.Clear();
    OnCancel.Clear();
}

}  // namespace QZ::UI
