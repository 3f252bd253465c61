#pragma once

#include "core/windows/Interfaces.h"
#include "engine/Engine.h"

namespace engine {
class CanvasGroup;
class WindowFade;
}  // namespace engine

namespace QZ::UI {

class DialogPaper;

/// A window that fades in and out and unrolls its paper. Without a fade and a canvas group it switches its object.
class UIWindowController : public engine::Component, public IActivatable {
public:
    static void Describe(engine::Schema<UIWindowController>& schema);

    /// Opening an open window or closing a closed one does nothing, and does not call `callback`.
    void Open(engine::Callback callback = {});
    void Close(engine::Callback callback = {});
    /// Lets the pointer reach the window again.
    void ReleaseBlockRaycast(engine::Callback callback = {});
    /// Keeps the pointer off the window, which stays in view.
    void BlockRaycast(engine::Callback callback = {});

    void Activate(engine::Callback callback) override;
    void Deactivate(engine::Callback callback) override;
    bool IsOpen() const { return _isOpen; }

    const engine::Ref<DialogPaper>& GetDialogPaper() const { return _dialogPaper; }
    void SetDialogPaper(engine::Ref<DialogPaper> paper) { _dialogPaper = paper; }

private:
    void OnCreate() override;
    void Start() override;

    bool CanFade() const;
    void AcceptInput();
    void RefuseInput();
    engine::Routine FreezeNextFrame();
    void OpenFromScene() { Open(); }
    void CloseFromScene() { Close(); }

    bool _enableOpenFromFirst = false;
    bool _onlyBlockRaycast = false;  ///< Activators only switch its input.
    engine::Ref<DialogPaper> _dialogPaper;

    engine::Ref<engine::WindowFade> _uiTransition;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Routine _freeze;
    bool _isOpen = false;
};

}  // namespace QZ::UI
