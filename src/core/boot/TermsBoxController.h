#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/windows/ActivatorBase.h"
#include "core/windows/Interfaces.h"

namespace engine {
class Button;
class CanvasGroup;
class Scrollbar;
class Text;
}  // namespace engine

namespace QZ::UI {

/// The scrolling box in which a legal text is read.
class TermsBoxController : public ActivatorBase, public IPopUpBox {
public:
    static void Describe(engine::Schema<TermsBoxController>& schema);
    /// Cuts at the first line break from the middle on, which is dropped. Without one the second part is empty.
    static std::pair<std::string, std::string> DevideText(std::string_view text);

    void Open() override;
    void Close() override;
    void ForceClose() override;
    bool IsOpen() const override { return GetObject().IsActive(); }

    void SetText(const std::string& itemText, std::string_view contentsText);
    void PageUp();
    void PageDown();

private:
    void Initialize() override;

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _upButton;
    engine::Ref<engine::Button> _downButton;
    engine::Ref<engine::Scrollbar> _scrollbar;
    engine::Ref<engine::Text> _itemText;
    engine::Ref<engine::Text> _contentsText1;
    engine::Ref<engine::Text> _contentsText2;
    engine::Ref<engine::Text> _backText;
    engine::Ref<engine::CanvasGroup> _optionBoxCanvasGroup;  ///< the box behind this one, if there is any
    float _nomberOfSteps = 0.1f;                             ///< the part of the scroll bar that a button moves
};

enum class GuideLineType { TermsOfService, License, PrivacyPolicy };

/// Opens one of the legal texts when the button on its object is clicked.
class GuidelinesButton : public engine::Component {
public:
    static void Describe(engine::Schema<GuidelinesButton>& schema);
    static std::string LoadItemText(GuideLineType type);
    static std::string LoadContentsText(GuideLineType type);

    void OpenTermsBox();

private:
    void Start() override;

    engine::Ref<TermsBoxController> _termsBox;
    GuideLineType _type = GuideLineType::TermsOfService;
};

}  // namespace QZ::UI
