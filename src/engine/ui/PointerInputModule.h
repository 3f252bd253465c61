#pragma once

#include "engine/ui/EventSystem.h"

namespace engine {

/// The controller's pointer for `PointerInputModule`, which uses the one enabled last. A subclass that overrides
/// `OnEnable` or `OnDisable` calls the base's.
class Pointer : public Component {
public:
    /// From the main camera along this object's forward axis, so that it hits what the player sees the pointer on.
    virtual Ray GetRay() const;
    virtual float MaxPointerDistance() const { return kDefaultDistance; }
    /// How far beside a graphic the ray enters it, and how far it must stray to leave it; world units.
    virtual void GetPointerRadius(float& enterRadius, float& exitRadius) const { enterRadius = exitRadius = 0.0f; }

    /// `isInteractive`: something there handles a click or a drag.
    virtual void OnPointerEnter(const RaycastResult&, bool /*isInteractive*/) {}
    virtual void OnPointerHover(const RaycastResult&, bool /*isInteractive*/) {}
    /// The object is null when it has been destroyed.
    virtual void OnPointerExit(Object*) {}
    virtual void OnPointerClickDown() {}
    virtual void OnPointerClickUp() {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float kDefaultDistance = 100.0f;
};

/// The headset's input module. Enter and exit go to every object from the hit one upward, and a click is a press and
/// a release on the same control.
class PointerInputModule final : public InputModule {
public:
    /// This frame's state of the pointer, with its hit in `currentRaycast`; null while no pointer is enabled.
    const PointerEvent* CurrentEventData() const { return _pointer ? &_event : nullptr; }

    void Process() override;

private:
    void OnDisable() override;
    void Cast();
    void Hover(Object* target);
    void EnterDownTo(Object& object);
    void NotifyPointer(const Ref<Object>& previous);
    void Press();
    void Release();
    void Scroll();
    void LetGo();

    Ref<Pointer> _pointer;
    PointerEvent _event;
    std::vector<RaycastResult> _results;
};

/// Marks the object that shows the controller.
class ControllerModel final : public Component {};

}  // namespace engine
