#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/windows/ActivatorBase.h"

namespace engine {
class Button;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace QZ::Action {
class UIInteraction;
}

namespace QZ::UI {

enum class OptionType { BGM, SE, Language };

/// One setting of the box: its buttons, its texts, and its value within `Min`..`Max`.
struct ChangeableOption {
    static void Describe(engine::Schema<ChangeableOption>& schema);

    /// The pointer targets of the two buttons, looked up once.
    Action::UIInteraction* LeftUIInteraction();
    Action::UIInteraction* RightUIInteraction();

    engine::Ref<engine::Button> LeftButton;
    engine::Ref<engine::Button> RightButton;
    engine::Ref<engine::Text> ItemText;
    engine::Ref<engine::Text> ValueText;    ///< the language
    engine::Ref<engine::Image> ValueImage;  ///< a volume
    int Min = 0;
    int Max = 0;
    int Value = 0;

private:
    engine::Ref<Action::UIInteraction> _leftUIInteraction;
    engine::Ref<Action::UIInteraction> _rightUIInteraction;
};

/// The music and effect volumes and the language, stepped with left and right buttons; the way to the legal texts.
class OptionBoxController : public ActivatorBase, public IPopUpBox {
public:
    static void Describe(engine::Schema<OptionBoxController>& schema);

    void Open() override;
    void Close() override;
    void ForceClose() override;
    bool IsOpen() const override { return GetObject().IsActive(); }

    void LoadPlayerOptionData();
    void SavePlayerOptionData();
    void UpdateValueAndText(OptionType type, int newValue);
    void UpdateAllItemText();
    void OnLeftButtonClicked(OptionType type);
    void OnRightButtonClicked(OptionType type);
    void DeletePlayerOptionDate();

    int ValueOf(OptionType type) { return Option(type).Value; }

    /// Raised by `Close`.
    engine::Signal<> OnClose;
    /// Raised when a step of the language has switched the texts, so that whatever else is in view can follow.
    engine::Signal<> OnLanguageChanged;

private:
    void OnCreate() override;
    ChangeableOption& Option(OptionType type);
    void Step(OptionType type, int by);

    ChangeableOption _bgmOption;
    ChangeableOption _seOption;
    ChangeableOption _languageOption;
    engine::Ref<engine::Text> _termsOfServiceItemText;
    engine::Ref<engine::Text> _licenseItemText;
    engine::Ref<engine::Text> _privacyPolicyItemText;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Text> _backText;
    std::vector<engine::Asset<engine::Sprite>> _volumeImageList;  ///< one picture for each volume step

    std::vector<std::string> _languageTextList;
    std::vector<std::string> _languageSelectTextList;
    std::vector<std::string> _bgmTextList;
    std::vector<std::string> _seTextList;
    std::vector<std::string> _termsOfServiceTextList;
    std::vector<std::string> _licenseTextList;
    std::vector<std::string> _privacyPolicyTextList;
};

/// Opens the settings box when the button on its object is clicked.
class OptionButton : public engine::Component {
public:
    static void Describe(engine::Schema<OptionButton>& schema);

    void OpenOptionBox();

private:
    void Start() override;

    engine::Ref<OptionBoxController> _optionBox;
};

}  // namespace QZ::UI
