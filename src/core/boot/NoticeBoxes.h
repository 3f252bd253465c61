#pragma once

#include "engine/Engine.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace QZ::UI {

/// Fills the texts of the box in which the player agrees to the terms.
class AgreementBoxController : public engine::Component {
public:
    static void Describe(engine::Schema<AgreementBoxController>& schema);

    void UpdateTexts();

private:
    void Start() override { UpdateTexts(); }

    engine::Ref<engine::Text> _itemText;
    engine::Ref<engine::Text> _contentText;
    engine::Ref<engine::Text> _termsOfServiceText;
    engine::Ref<engine::Text> _privacyPolicyText;
    engine::Ref<engine::Text> _agreeText;
    engine::Ref<engine::Text> _agreeButtonActiveText;
    engine::Ref<engine::Text> _agreeButtonDeactiveText;
};

/// Locks a canvas group when the button on its object is clicked, so that a choice cannot be made twice.
class AgreeButton : public engine::Component {
public:
    static void Describe(engine::Schema<AgreeButton>& schema);

    void DisableInteractive();

private:
    void Start() override;

    engine::Ref<engine::CanvasGroup> _targetCanvasGroup;
};

/// Fills the texts of the box that advises the player to take care.
class AttensionBoxController : public engine::Component {
public:
    static void Describe(engine::Schema<AttensionBoxController>& schema);

    void UpdateContent();

private:
    void Start() override { UpdateContent(); }

    engine::Ref<engine::Text> _itemText;
    engine::Ref<engine::Text> _contentText;
};

}  // namespace QZ::UI
