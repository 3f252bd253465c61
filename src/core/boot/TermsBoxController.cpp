/*
 * Shows a long legal text in a scrolling box and fills that box from the string tables. A click on
 * GuidelinesButton builds the heading and the body, hands both to SetText and then calls Open, so
 * the box has its text before it appears. The body is split over two text components. While the
 * box is open, the optional canvas group behind it takes no clicks, and both Close and ForceClose
 * give them back.
 */
#include "core/boot/TermsBoxController.h"

#include <fmt/format.h>

#include "core/hub/SystemManager.h"
#include "core/text/Captions.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace QZ::UI {

// The references marked Required are used below without a null check. The canvas group is a plain
// Field, so every use of it has to test it first.
void TermsBoxController::Describe(Schema<TermsBoxController>& schema) {
    schema.Base<ActivatorBase>()
        .Required("_closeButton", &TermsBoxController::_closeButton)
        .Required("_upButton", &TermsBoxController::_upButton)
        .Required("_downButton", &TermsBoxController::_downButton)
        .Required("_scrollbar", &TermsBoxController::_scrollbar)
        .Required("_itemText", &TermsBoxController::_itemText)
        .Required("_contentsText1", &TermsBoxController::_contentsText1)
        .Required("_contentsText2", &TermsBoxController::_contentsText2)
        .Required("_backText", &TermsBoxController::_backText)
        .Field("_optionBoxCanvasGroup", &TermsBoxController::_optionBoxCanvasGroup)
        .Field("_nomberOfSteps", &TermsBoxController::_nomberOfSteps);
}

// The middle is counted in bytes, not lines. In "ab\ncd\nef" the size is 8, the search starts at 4
// and finds the break at 5, which gives "ab\ncd" and "ef". An empty text gives two empty parts.
std::pair<std::string, std::string> TermsBoxController::DevideText(std::string_view text) {
    const std::size_t cut = text.find('\n', text.size() / 2);
    if (cut == std::string_view::npos) return {std::string(text), ""};
    return {std::string(text.substr(0, cut)), std::string(text.substr(cut + 1))};
}

void TermsBoxController::Initialize() {
    _upButton->OnClick.Add(this, &TermsBoxController::PageUp);
    _downButton->OnClick.Add(this, &TermsBoxController::PageDown);
    _closeButton->OnClick.Add(this, &TermsBoxController::Close);
}

void TermsBoxController::Open() {
    // PageUp raises the value, so 1 is the top. Without this the box would open wherever the last
    // text was left.
    _scrollbar->SetValue(1.0f);
    ActivateObjects();
    SetCaption(*_backText, StringKey::UI_BACK);
    if (_optionBoxCanvasGroup) _optionBoxCanvasGroup->SetBlocksRaycasts(false);
}

void TermsBoxController::Close() {
    DeactivateObjects();
    if (_optionBoxCanvasGroup) _optionBoxCanvasGroup->SetBlocksRaycasts(true);
}

void TermsBoxController::ForceClose() {
    AllDeactivateObjecets();
    // The settings box must take clicks again when the menu is next opened.
    if (_optionBoxCanvasGroup) _optionBoxCanvasGroup->SetBlocksRaycasts(true);
}

void TermsBoxController::SetText(const std::string& itemText, std::string_view contentsText) {
    const auto [first, second] = DevideText(contentsText);
    _itemText->SetText(itemText);
    _contentsText1->SetText(first);
    _contentsText2->SetText(second);
}

void TermsBoxController::PageUp() {
    _scrollbar->SetValue(_scrollbar->Value() + _nomberOfSteps);
}

// With the default step of 0.1, the first click from the top goes from 1.0 to 0.9. The step is a
// share of the bar, so a longer text moves further with each click.
void TermsBoxController::PageDown() {
    _scrollbar->SetValue(_scrollbar->Value() - _nomberOfSteps);
}

void GuidelinesButton::Describe(Schema<GuidelinesButton>& schema) {
    schema.Required("_termsBox", &GuidelinesButton::_termsBox).Field("type", &GuidelinesButton::_type);
}

std::string GuidelinesButton::LoadItemText(GuideLineType type) {
    const StringManager& strings = System::SystemManager::Instance()->String();
    if (type == GuideLineType::TermsOfService) return strings.GetMessage(TermsKey::TERMS_OF_SERVICES_000);
    if (type == GuideLineType::License) return strings.GetMessage(LicenseKey::LICENSE_000);
    // Whatever is neither of the two types above ends here, and LoadContentsText falls through in
    // the same way, so heading and body stay matched.
    return strings.GetMessage(PrivacyKey::PRIVACY_POLICY_000);
}

std::string GuidelinesButton::LoadContentsText(GuideLineType type) {
    const StringManager& strings = System::SystemManager::Instance()->String();
    const std::vector<std::string> lines = type == GuideLineType::TermsOfService ? strings.GetAllTermsMessage()
                                           : type == GuideLineType::License      ? strings.GetAllLicenseMessage()
                                                                                 : strings.GetAllPrivacyMessage();
    // Rows "A", "B", "" and "" join to "A\nB\n\n", and the trim below cuts that to "A\nB". If
    // there is nothing but line breaks, the search gives npos, npos + 1 wraps to 0 and the whole
    // text is erased. The trim also matters to DevideText, whose middle would otherwise shift
    // towards the blank tail.
    std::string text = fmt::to_string(fmt::join(lines, "\n"));
    // The tables have more rows than the texts have lines, and the spare ones would scroll as blank paper.
    text.erase(text.find_last_not_of('\n') + 1);
    return text;
}

void GuidelinesButton::Start() {
    RequireComponent<Button>().OnClick.Add(this, &GuidelinesButton::OpenTermsBox);
}

void GuidelinesButton::OpenTermsBox() {
    _termsBox->SetText(LoadItemText(_type), LoadContentsText(_type));
    _termsBox->Open();
}

}  // namespace QZ::UI
