#pragma once

#include "core/windows/ActivatorBase.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace QZ::UI {

/// The yes/no box. A caller sets its text, opens it and adds handlers, which last until it closes.
class DialogBoxController : public ActivatorBase, public IPopUpBox {
public:
    static void Describe(engine::Schema<DialogBoxController>& schema);

    void Open() override;
    void Close() override;
    void ForceClose() override;
    bool IsOpen() const override { return _isOpen; }

    void UpdateContent();
    void SetText(const std::string& text);
    /// Leaves the box open: closing it is up to a handler.
    void Decide();
    void Cancel();
    void SetActiveInteraction(bool active);

    engine::Signal<> OnDecide;
    engine::Signal<> OnCancel;

protected:
    void OnCreate() override;
    void Start() override;

private:
    void MarkClosed();

    engine::Ref<engine::Button> _yesButton;
    engine::Ref<engine::Text> _yesText;
    engine::Ref<engine::Button> _noButton;
    engine::Ref<engine::Text> _noText;
    engine::Ref<engine::Text> _confirmationText;

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool _isOpen = false;
};

}  // namespace QZ::UI
