#include "engine/ui/PointerEvent.h"

#include "engine/scene/ForEachComponent.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

template <class Handler>
bool Offer(Component& component, void (Handler::*method)(const PointerEvent&), const PointerEvent* event) {
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler != nullptr && event != nullptr) Guarded(&component.GetObject(), [&] { (handler->*method)(*event); });
    return handler != nullptr;
}

/// Says whether the component handles the message; given an event, it is also called.
bool Offer(Component& component, PointerMessage message, const PointerEvent* event) {
    switch (message) {
        case PointerMessage::Enter: return Offer(component, &IPointerEnterHandler::OnPointerEnter, event);
        case PointerMessage::Exit: return Offer(component, &IPointerExitHandler::OnPointerExit, event);
        case PointerMessage::Down: return Offer(component, &IPointerDownHandler::OnPointerDown, event);
        case PointerMessage::Up: return Offer(component, &IPointerUpHandler::OnPointerUp, event);
        case PointerMessage::Click: return Offer(component, &IPointerClickHandler::OnPointerClick, event);
        case PointerMessage::Drag: return Offer(component, &IPointerDragHandler::OnPointerDrag, event);
        case PointerMessage::Scroll: return Offer(component, &IPointerScrollHandler::OnPointerScroll, event);
    }
    return false;
}

bool Handles(Component& component, PointerMessage message) {
    return component.IsActiveAndEnabled() && Offer(component, message, nullptr);
}

}  // namespace

void PointerEvent::Aim(const Ray& aimed) {
    ray = aimed;
    currentRaycast = {.worldPosition = aimed.origin, .worldNormal = aimed.direction};
    const Vec3& d = aimed.direction;
    position = Vec2(std::atan2(d.x, d.z), std::atan2(d.y, std::hypot(d.x, d.z))) * kRadToDeg;
}

Ref<Object> FindPointerHandler(Object* start, PointerMessage message) {
    for (const Transform* level = start ? &start->GetTransform() : nullptr; level != nullptr; level = level->Parent()) {
        for (const auto& component : level->GetObject().Components()) {
            if (Handles(*component, message)) return &level->GetObject();
        }
    }
    return nullptr;
}

void SendPointerMessage(Object* object, PointerMessage message, const PointerEvent& event) {
    // An object that was hidden under the pointer still hears of the exit, so that it does not come back highlighted.
    if (object == nullptr || (!object->IsActive() && message != PointerMessage::Exit)) return;
    // All of them are told, even when the first switches the object off: a close button still makes its sound.
    ForEachComponent<Component>(*object, [&](Component& component) {
        if (component.IsEnabled()) Offer(component, message, &event);
    });
}

Ref<Object> SendPointerMessageUpward(Object* start, PointerMessage message, const PointerEvent& event) {
    const Ref<Object> handler = FindPointerHandler(start, message);
    SendPointerMessage(handler, message, event);
    return handler;
}

}  // namespace engine
