#pragma once

#include <vector>

#include "engine/Engine.h"
#include "keys/Language.h"
#include "ui/signs/Signboard.h"

namespace engine {
class Button;
}

namespace QZ::System {
class ForceLanguageSettingSaver;
}

namespace QZ::UI {

/// A sign whose pages are every text of the table, in key order. Each initialisation appends the whole set again.
class DebugSignboard : public Signboard {
public:
    static void Describe(engine::Schema<DebugSignboard>& schema);

    void Initialize() override;
    void SwitchText() { UpdateStringKeyList(_allTextList); }

private:
    std::vector<StringKey> _allTextList;
};

/// The buttons beside a debug signboard: one for each language, and the next and previous pages.
class DebugSignboardController : public engine::Component {
public:
    static void Describe(engine::Schema<DebugSignboardController>& schema);

    /// Stores the language and reopens an open sign on the same page, in that language.
    void ChangeLanguage(Language language);
    /// Nothing on the last page.
    void Next();
    /// Nothing on the first page.
    void Back();

private:
    void Start() override;
    SignboardPageController& Panel() const;

    engine::Ref<System::ForceLanguageSettingSaver> _langSaver;
    engine::Ref<DebugSignboard> _signboard;
    engine::Ref<engine::Button> _japanButton;
    engine::Ref<engine::Button> _englishButton;
    engine::Ref<engine::Button> _koreanButton;
    engine::Ref<engine::Button> _chineseButton;
    engine::Ref<engine::Button> _frenchButton;
    engine::Ref<engine::Button> _italianButton;
    engine::Ref<engine::Button> _germanButton;
    engine::Ref<engine::Button> _spanishButton;
    engine::Ref<engine::Button> _nextButton;
    engine::Ref<engine::Button> _backButton;
};

}  // namespace QZ::UI
