/*
 * Opens and closes a window, either by a fade or, when CanFade is false, by switching its object.
 * Activate and Deactivate lead to Open and Close, or with _onlyBlockRaycast to the two raycast
 * methods, which leave _isOpen alone. Input is let in when the fade in ends and shut out before
 * the fade out begins. _isOpen itself changes at once, without waiting for a fade.
 */
#include "core/windows/UIWindowController.h"

#include "core/windows/ActivatorBase.h"
#include "core/windows/DialogPaper.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WindowFade.h"

using namespace engine;

namespace QZ::UI {

void UIWindowController::Describe(Schema<UIWindowController>& schema) {
    schema.Field("_enableOpenFromFirst", &UIWindowController::_enableOpenFromFirst)
        .Field("_onlyBlockRaycast", &UIWindowController::_onlyBlockRaycast)
        .Field("_dialogPaper", &UIWindowController::_dialogPaper)
        .Operation("Open", &UIWindowController::OpenFromScene)
        .Operation("Close", &UIWindowController::CloseFromScene);
}

void UIWindowController::OnCreate() {
    _uiTransition = GetComponent<WindowFade>();
    _canvasGroup = GetComponent<CanvasGroup>();
}

void UIWindowController::Start() {
    if (_enableOpenFromFirst) Open();
}

void UIWindowController::Open(Callback callback) {
    if (_isOpen) return;
    if (CanFade()) {
        _uiTransition->FadeIn(GetObject(), WhileAlive(this, [this, callback = std::move(callback)] {
                                  AcceptInput();
                                  if (callback) callback();
                              }));
    } else {
        ActivatorBase::SetActiveImmediateImpl(GetObject(), true, callback);
    }
    if (_dialogPaper) _dialogPaper->Open();
    _isOpen = true;
}

void UIWindowController::Close(Callback callback) {
    if (!_isOpen) return;
    if (CanFade()) {
        RefuseInput();
        _uiTransition->FadeOut(GetObject(), std::move(callback));
    } else {
        ActivatorBase::SetActiveImmediateImpl(GetObject(), false, callback);
    }
    if (_dialogPaper) _dialogPaper->Close();
    _isOpen = false;
}

void UIWindowController::ReleaseBlockRaycast(Callback callback) {
    // Without a fade the canvas group may be null, so it is left alone; the callback is still
    // called.
    if (CanFade()) AcceptInput();
    if (callback) callback();
}

void UIWindowController::BlockRaycast(Callback callback) {
    if (GetObject().IsActive() && CanFade()) RefuseInput();
    if (callback) callback();
}

void UIWindowController::Activate(Callback callback) {
    if (_onlyBlockRaycast) {
        ReleaseBlockRaycast(std::move(callback));
    } else {
        Open(std::move(callback));
    }
}

void UIWindowController::Deactivate(Callback callback) {
    if (_onlyBlockRaycast) {
        BlockRaycast(std::move(callback));
    } else {
        Close(std::move(callback));
    }
}

// Both are needed: the fade shows the window, and AcceptInput and RefuseInput use the canvas group
// untested.
bool UIWindowController::CanFade() const {
    return _uiTransition && _canvasGroup;
}

void UIWindowController::AcceptInput() {
    // A freeze still waiting for its frame would otherwise take interaction away again just after
    // this.
    _freeze.Stop();
    _canvasGroup->SetBlocksRaycasts(true);
    _canvasGroup->SetInteractable(true);
}

void UIWindowController::RefuseInput() {
    _canvasGroup->SetBlocksRaycasts(false);
    // Raycasts stop now and interaction a frame later. On an inactive object the routine is not
    // started, and interaction stays as it was.
    if (GetObject().IsActive()) RestartRoutine(_freeze, FreezeNextFrame());
}

Routine UIWindowController::FreezeNextFrame() {
    co_await NextFrame();
    _canvasGroup->SetInteractable(false);
}

}  // namespace QZ::UI
