/*
 * Shows and hides a page object, through a WindowFade if the component's object has one and
 * otherwise by switching the page at once. With a fade, _isOpen changes in its callback and not in
 * Open or Close themselves.
 */
#include "core/windows/EventPageController.h"

#include "core/placement/UICanvasAdjuster.h"
#include "engine/ui/WindowFade.h"

using namespace engine;

namespace QZ::UI {

void EventPageController::Describe(Schema<EventPageController>& schema) {
    schema.Required("_pageItem", &EventPageController::_pageItem)
        .Operation("Open", &EventPageController::Open)
        .Operation("Close", &EventPageController::Close)
        .Operation("EnablePage", &EventPageController::EnablePage)
        .Operation("DisablePage", &EventPageController::DisablePage);
}

// The fade may be missing, but SetPosition uses _mover untested, so an object that is positioned
// needs a UICanvasAdjuster.
void EventPageController::OnCreate() {
    _mover = GetComponent<UICanvasAdjuster>();
    _transition = GetComponent<WindowFade>();
}

void EventPageController::Open() {
    if (_isOpen) return;
    if (_transition) {
        _transition->FadeIn(*_pageItem, WhileAlive(this, [this] { _isOpen = true; }));
    } else {
        EnablePage();
        _isOpen = true;
    }
}

void EventPageController::Close() {
    if (!_isOpen) return;
    if (_transition) {
        // The page is switched off in the callback, since doing it here would leave no page to
        // fade.
        _transition->FadeOut(*_pageItem, WhileAlive(this, [this] { FinishClosing(); }));
    } else {
        FinishClosing();
    }
}

void EventPageController::SetPosition(const Transform& anchor) {
    _mover->SetPosition(anchor);
}

void EventPageController::FinishClosing() {
    DisablePage();
    _isOpen = false;
}

}  // namespace QZ::UI
