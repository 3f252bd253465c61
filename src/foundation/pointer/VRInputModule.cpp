/*
 * Sends hover, press and click messages for every registered pointer that is active. Process aims
 * a pointer's event along its transform, raycasts, and lets Hover, Press and Release act on the
 * outcome. What is entered or pressed lives in each pointer's own event, while _results is shared
 * and holds the hits of the pointer being processed.
 */
#include "foundation/pointer/VRInputModule.h"

#include "foundation/pointer/VRInputPointer.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Utility {

void VRInputModule::RegisterPointer(VRInputPointer& pointer) {
    // Pointers are told apart by the address of their event, so registering one twice has no
    // effect.
    if (!GetPointer(pointer.PointerEventData())) _pointers.emplace_back(&pointer);
}

Ref<VRInputPointer> VRInputModule::GetPointer(const PointerEvent& event) const {
    for (const Ref<VRInputPointer>& pointer : _pointers) {
        if (pointer && &pointer->PointerEventData() == &event) return pointer;
    }
    return nullptr;
}

void VRInputModule::Process() {
    std::erase_if(_pointers, [](const Ref<VRInputPointer>& pointer) { return !pointer; });
    // By index: a handler may enable another pointer.
    for (std::size_t i = 0; i < _pointers.size(); ++i) {
        VRInputPointer& pointer = *_pointers[i];
        if (!pointer.IsActiveAndEnabled()) continue;

        PointerEvent& event = pointer._pointerEventData;
        event.Aim({pointer.GetTransform().Position(), pointer.GetTransform().Forward()});
        EventSystem::RaycastAll(event, _results);
        Hover(event);
        // Down comes before Up, so a press and release in the same frame still make a click.
        if (pointer.Down()) Press(event);
        if (pointer.Up()) Release(event);
    }
}

void VRInputModule::Hover(PointerEvent& event) {
    if (const Ref<Object> entered = event.entered) {
        // A front hit on a child of the entered object does not end the hover.
        if (!_results.empty() && _results.front().object->GetTransform().IsWithin(entered->GetTransform())) return;
        SendPointerMessageUpward(entered, PointerMessage::Exit, event);
        event.hovered.clear();
        event.entered = nullptr;
        // Enter for the next object waits for the next Process.
        return;
    }
    for (const RaycastResult& result : _results) {
        const Ref<Object> handler = SendPointerMessageUpward(result.object, PointerMessage::Enter, event);
        if (!handler) continue;
        event.currentRaycast = result;
        event.entered = handler;
        event.hovered.assign(1, handler);
        return;
    }
}

void VRInputModule::Press(PointerEvent& event) {
    for (const RaycastResult& result : _results) {
        // Hits that nobody handles are passed over for the ones behind them. The handler may be an
        // ancestor of the object hit.
        const Ref<Object> handler = SendPointerMessageUpward(result.object, PointerMessage::Down, event);
        if (!handler) continue;
        event.pressPosition = event.position;
        event.pressRaycast = result;
        event.pressed = handler;
        return;
    }
}

void VRInputModule::Release(PointerEvent& event) {
    // Goes to the object that took the press, even if the pointer has since moved off it.
    SendPointerMessageUpward(event.pressed, PointerMessage::Click, event);
    SendPointerMessageUpward(event.pressed, PointerMessage::Up, event);
    event.pressed = nullptr;
}

}  // namespace Tuvesk::Vuvorire::Utility
