/*
 * Shows the game's texts on one signboard and lets a tester page through them and switch language
 * on the spot. DebugSignboard fills the inherited text list from the StringKey enum; the
 * controller connects the buttons and drives the page panel. The panel is touched only after the
 * signboard is found open. Paging back and restoring a page both work by setting an index and
 * calling Next, which moves on by one.
 */
#include "ui/debug/DebugSignboard.h"

#include <algorithm>
#include <cstdint>

#include "core/boot/FirstRunSettings.h"
#include "engine/ui/Button.h"
#include "ui/signs/SignboardPageController.h"

using namespace engine;

namespace QZ::UI {

void DebugSignboard::Describe(Schema<DebugSignboard>& schema) {
    schema.Base<Signboard>();
}

void DebugSignboard::Initialize() {
    std::vector<StringKey> keys;
    for (const EnumMember& member : EnumMembers<StringKey>()) {
        if (static_cast<StringKey>(member.value) != StringKey::NoSet)
            keys.push_back(static_cast<StringKey>(member.value));
    }
    // Compares the keys as unsigned 32-bit numbers, so a negative value sorts after the positive
    // ones: -1 counts as 4294967295.
    std::ranges::sort(keys, {}, [](StringKey key) { return static_cast<std::uint32_t>(key); });
    // Appended, so texts already in the list stay in front.
    _allTextList.insert(_allTextList.end(), keys.begin(), keys.end());
    SwitchText();
}

void DebugSignboardController::Describe(Schema<DebugSignboardController>& schema) {
    // _langSaver is the only reference not declared with Required; Start uses the buttons without
    // checking them.
    schema.Field("_langSaver", &DebugSignboardController::_langSaver)
        .Required("_signboard", &DebugSignboardController::_signboard)
        .Required("_japanButton", &DebugSignboardController::_japanButton)
        .Required("_englishButton", &DebugSignboardController::_englishButton)
        .Required("_koreanButton", &DebugSignboardController::_koreanButton)
        .Required("_chineseButton", &DebugSignboardController::_chineseButton)
        .Required("_frenchButton", &DebugSignboardController::_frenchButton)
        .Required("_italianButton", &DebugSignboardController::_italianButton)
        .Required("_germanButton", &DebugSignboardController::_germanButton)
        .Required("_spanishButton", &DebugSignboardController::_spanishButton)
        .Required("_nextButton", &DebugSignboardController::_nextButton)
        .Required("_backButton", &DebugSignboardController::_backButton)
        .Operation("Next", &DebugSignboardController::Next)
        .Operation("Back", &DebugSignboardController::Back);
}

void DebugSignboardController::Start() {
    const std::pair<Button*, Language> languages[] = {
        {_japanButton, Language::Japanease}, {_englishButton, Language::English}, {_koreanButton, Language::Korean},
        {_chineseButton, Language::Chinese}, {_frenchButton, Language::French},   {_italianButton, Language::Italian},
        {_germanButton, Language::German},   {_spanishButton, Language::Spanish},
    };
    for (const auto& [button, language] : languages) {
        // The language is captured by value because the array is gone by the time a button is
        // clicked.
        button->OnClick.Add(this, [this, language] { ChangeLanguage(language); });
    }
    _nextButton->OnClick.Add(this, &DebugSignboardController::Next);
    _backButton->OnClick.Add(this, &DebugSignboardController::Back);
}

SignboardPageController& DebugSignboardController::Panel() const {
    // Searched anew at each call, inactive objects included. The result is dereferenced at once,
    // so a panel must exist.
    return *FindComponent<SignboardPageController>(Inactive::Include);
}

void DebugSignboardController::ChangeLanguage(Language language) {
    const int value = static_cast<int>(language);
    // Values outside 1 to kLanguageCount - 1 fall back to Japanease.
    System::ForceLanguageSettingSaver::Use(value >= 1 && value < kLanguageCount ? language : Language::Japanease);
    if (!_signboard->IsOpen()) return;
    SignboardPageController& panel = Panel();
    // Read before the signboard closes, so that the page can be restored after it reopens. From
    // page 4 the index is set to 3, and Next shows 4 again.
    const int page = panel.CurrentIdx();
    _signboard->CloseSignboardPage();
    _signboard->OpenSignboardPage();
    panel.SetIndex(page - 1);
    panel.Next();
}

void DebugSignboardController::Next() {
    if (_signboard->IsOpen()) Panel().Next();
}

void DebugSignboardController::Back() {
    if (!_signboard->IsOpen()) return;
    SignboardPageController& panel = Panel();
    // The first page has nothing before it. From page 3 the index becomes 1, and Next shows 2.
    if (panel.CurrentIdx() <= 0) return;
    panel.SetIndex(panel.CurrentIdx() - 2);
    panel.Next();
}

}  // namespace QZ::UI
