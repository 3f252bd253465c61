/*
 * Fills two notice boxes with captions and locks a canvas group after a click on the agree button.
 * Each box sets its texts in Start and offers the same method as an operation, so that they can be
 * fetched again, for instance after a change of language.
 */
#include "core/boot/NoticeBoxes.h"

#include "core/text/Captions.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace QZ::UI {

void AgreementBoxController::Describe(Schema<AgreementBoxController>& schema) {
    // Each text is required, and UpdateTexts dereferences them all without a test.
    schema.Required("_itemText", &AgreementBoxController::_itemText)
        .Required("_contentText", &AgreementBoxController::_contentText)
        .Required("_termsOfServiceText", &AgreementBoxController::_termsOfServiceText)
        .Required("_privacyPolicyText", &AgreementBoxController::_privacyPolicyText)
        .Required("_agreeText", &AgreementBoxController::_agreeText)
        .Required("_agreeButtonActiveText", &AgreementBoxController::_agreeButtonActiveText)
        .Required("_agreeButtonDeactiveText", &AgreementBoxController::_agreeButtonDeactiveText)
        .Operation("UpdateTexts", &AgreementBoxController::UpdateTexts);
}

void AgreementBoxController::UpdateTexts() {
    SetCaption(*_itemText, StringKey::SPLASH_LICENCE_TITILE);
    SetCaption(*_contentText, StringKey::SPLASH_LICENCE_DESC);
    SetCaption(*_termsOfServiceText, StringKey::TARMS);
    SetCaption(*_privacyPolicyText, StringKey::PRIVACY_FIRST_BOOT);
    SetCaption(*_agreeText, StringKey::SPLASH_LICENCE_AGREE_DEC);
    // The active and the inactive text of the button get the same caption, so the wording does not
    // change with its state.
    SetCaption(*_agreeButtonActiveText, StringKey::UI_AGREE);
    SetCaption(*_agreeButtonDeactiveText, StringKey::UI_AGREE);
}

void AgreeButton::Describe(Schema<AgreeButton>& schema) {
    schema.Required("_targetCanvasGroup", &AgreeButton::_targetCanvasGroup);
}

void AgreeButton::Start() {
    // Needs a Button on the same object.
    RequireComponent<Button>().OnClick.Add(this, &AgreeButton::DisableInteractive);
}

void AgreeButton::DisableInteractive() {
    // Nothing in this class makes the group interactable again.
    _targetCanvasGroup->SetInteractable(false);
}

void AttensionBoxController::Describe(Schema<AttensionBoxController>& schema) {
    schema.Required("_itemText", &AttensionBoxController::_itemText)
        .Required("_contentText", &AttensionBoxController::_contentText)
        .Operation("UpdateContent", &AttensionBoxController::UpdateContent);
}

void AttensionBoxController::UpdateContent() {
    // The same key as in the agreement box, so a change to that caption shows in both.
    SetCaption(*_itemText, StringKey::SPLASH_LICENCE_TITILE);
    SetCaption(*_contentText, StringKey::SPLASH_CAUTION);
}

}  // namespace QZ::UI
