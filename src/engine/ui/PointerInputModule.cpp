/*
 * Drives the UI from the pointer that was enabled last. Each frame casts its ray, updates the
 * chain of hovered objects, tells the pointer, and then handles press, drag, release or scroll.
 * `_event` carries the state from frame to frame, and its references allow for objects that
 * handlers destroy on the way. Whenever the pointer changes or the module is disabled, `LetGo`
 * ends the press and the hover, so no control is left pressed or highlighted.
 */
#include "engine/ui/PointerInputModule.h"

#include "engine/platform/Headset.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

/// A touch nearer to the pad's middle than this, of -1..1, does not scroll.
constexpr float kScrollDeadZone = 0.5f;

// In the order of enabling. The last is in use, and when it is disabled the one before it takes
// over.
struct EnabledPointers {
    std::vector<Pointer*> list;
};

}  // namespace

Ray Pointer::GetRay() const {
    const Camera* camera = Camera::Main();
    // Without a main camera the ray starts at the pointer itself.
    const Transform& origin = camera != nullptr ? camera->GetTransform() : GetTransform();
    return {origin.Position(), GetTransform().Forward()};
}

void Pointer::OnEnable() {
    Service<EnabledPointers>().list.push_back(this);
}

void Pointer::OnDisable() {
    std::erase(Service<EnabledPointers>().list, this);
}

void PointerInputModule::Process() {
    const std::vector<Pointer*>& pointers = Service<EnabledPointers>().list;
    Pointer* pointer = pointers.empty() ? nullptr : pointers.back();
    // The expiry test catches a pointer that was destroyed, whose reference may compare equal to
    // null when no other is enabled.
    if (pointer != _pointer || _pointer.IsExpired()) LetGo();
    _pointer = pointer;
    if (pointer == nullptr) return;

    const Ref<Object> previous = _event.entered;
    Cast();
    Hover(_event.currentRaycast.object);
    // `Hover` runs handlers, and one of them may have destroyed the pointer or disabled this
    // module, which clears `_pointer`.
    if (_pointer) NotifyPointer(previous);

    const ButtonState click = Headset::Get().Click();
    if (click.down) Press();
    if (click.held) SendPointerMessage(_event.pressed, PointerMessage::Drag, _event);
    if (click.up) Release();
    if (!click.held) Scroll();
}

void PointerInputModule::OnDisable() {
    LetGo();
}

void PointerInputModule::Cast() {
    float enterRadius = 0.0f;
    float exitRadius = 0.0f;
    _pointer->GetPointerRadius(enterRadius, exitRadius);
    // Once something is entered, the exit radius applies. With a larger exit radius, a ray that
    // trembles at an edge does not enter and leave by turns.
    _event.radius = _event.entered ? exitRadius : enterRadius;
    _event.maxDistance = _pointer->MaxPointerDistance();
    _event.Aim(_pointer->GetRay());
    EventSystem::RaycastAll(_event, _results);
    // With no hit, `currentRaycast` stays as `Aim` left it, without an object, and `Hover` then
    // leaves everything.
    if (!_results.empty()) _event.currentRaycast = _results.front();
}

void PointerInputModule::Hover(Object* target) {
    _event.entered = target;
    std::vector<Ref<Object>>& hovered = _event.hovered;
    // The list runs from the root down, so the objects that were left are at its end.
    const auto isStillHovered = [target](const Ref<Object>& object) {
        return object && target != nullptr && target->GetTransform().IsWithin(object->GetTransform());
    };
    // Children leave before their parents, and the loop stops at the first object that still
    // contains the target. From one button to its neighbour in a panel, only the first button
    // hears an exit, not the panel. Destroyed objects are removed too.
    while (!hovered.empty() && !isStillHovered(hovered.back())) {
        const Ref<Object> left = hovered.back();
        // Taken off before the message is sent, so a handler that leads back here does not cause a
        // second exit.
        hovered.pop_back();
        SendPointerMessage(left, PointerMessage::Exit, _event);
    }

    if (target != nullptr) EnterDownTo(*target);
}

void PointerInputModule::EnterDownTo(Object& object) {
    if (!_event.hovered.empty() && _event.hovered.back() == &object) return;
    // Climbs to the deepest object already hovered, or to the root, and adds the rest on the way
    // back, so parents enter before their children.
    if (const Transform* parent = object.GetTransform().Parent()) EnterDownTo(parent->GetObject());
    _event.hovered.emplace_back(&object);
    SendPointerMessage(&object, PointerMessage::Enter, _event);
}

void PointerInputModule::NotifyPointer(const Ref<Object>& previous) {
    const bool hasChanged = previous != _event.entered || previous.IsExpired();
    // A life that is set means there was an object, even if it has been destroyed since, so the
    // pointer hears of that exit as well.
    if (hasChanged && previous.GetLife().IsSet()) _pointer->OnPointerExit(previous);
    if (!_event.entered) return;

    const bool isInteractive = FindPointerHandler(_event.entered, PointerMessage::Click) ||
                               FindPointerHandler(_event.entered, PointerMessage::Drag);
    if (hasChanged) {
        _pointer->OnPointerEnter(_event.currentRaycast, isInteractive);
    } else {
        _pointer->OnPointerHover(_event.currentRaycast, isInteractive);
    }
}

void PointerInputModule::Press() {
    if (_pointer) _pointer->OnPointerClickDown();
    _event.pressRaycast = _event.currentRaycast;
    _event.pressPosition = _event.position;
    _event.pressed = SendPointerMessageUpward(_event.entered, PointerMessage::Down, _event);
    // A control that handles clicks but not presses is still remembered, or its click would never
    // be sent on release.
    if (!_event.pressed) _event.pressed = FindPointerHandler(_event.entered, PointerMessage::Click);
}

void PointerInputModule::Release() {
    if (_pointer) _pointer->OnPointerClickUp();
    const Ref<Object> pressed = _event.pressed;
    SendPointerMessage(pressed, PointerMessage::Up, _event);
    // The click needs the pointer to be on the same control again. Released elsewhere, the control
    // hears only the `Up`. If both sides are null, the message goes nowhere.
    if (pressed == FindPointerHandler(_event.entered, PointerMessage::Click)) {
        SendPointerMessage(pressed, PointerMessage::Click, _event);
    }
    _event.pressed = nullptr;
}

void PointerInputModule::Scroll() {
    const Headset& headset = Headset::Get();
    // The touch's y runs from 0 at the top to 1 at the bottom: 0.1 becomes a scroll of 0.8, while
    // 0.4 becomes 0.2 and falls in the dead zone.
    const float height = 1.0f - 2.0f * headset.TouchPosition().y;
    _event.scroll = headset.Touch().held && std::abs(height) > kScrollDeadZone ? height : 0.0f;
    if (_event.scroll != 0.0f) SendPointerMessageUpward(_event.entered, PointerMessage::Scroll, _event);
}

void PointerInputModule::LetGo() {
    const Ref<Object> previous = _event.entered;
    // Cleared before the handlers run, so the `Up` is not sent twice. No click follows, since the
    // press was broken off.
    SendPointerMessage(std::exchange(_event.pressed, nullptr), PointerMessage::Up, _event);
    _event.currentRaycast = {};
    Hover(nullptr);
    if (_pointer) NotifyPointer(previous);
    // Cleared last, because `NotifyPointer` still has to tell the old pointer of the exit.
    _pointer = nullptr;
}

}  // namespace engine
