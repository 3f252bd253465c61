#pragma once

#include <limits>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Object.h"

namespace engine {

class Raycaster;

/// One thing that a pointer's ray met.
struct RaycastResult {
    Ref<Object> object;
    Ref<Raycaster> raycaster;
    float distance = 0.0f;
    Vec3 worldPosition;
    Vec3 worldNormal;
    int sortingOrder = 0;  ///< Of its canvas. A higher one comes first, however far away.
};

/// All that is known of one pointer, kept from frame to frame by its input module.
struct PointerEvent {
    /// Sets the ray to be cast. Until something is hit, `currentRaycast` holds just its origin and direction.
    void Aim(const Ray& aimed);

    Ray ray;
    float maxDistance = std::numeric_limits<float>::max();
    float radius = 0.0f;  ///< How far beside a graphic the ray still hits it, in world units.
    RaycastResult currentRaycast;
    Vec2 position;  ///< Where the ray points, as yaw and pitch.

    Ref<Object> entered;
    std::vector<Ref<Object>> hovered;

    Ref<Object> pressed;
    RaycastResult pressRaycast;
    Vec2 pressPosition;

    float scroll = 0.0f;  ///< -1..1, positive toward the top.
};

class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;

protected:
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~IPointerExitHandler() = default;
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

/// Told in every frame for as long as a press on it is held.
class IPointerDragHandler {
public:
    virtual void OnPointerDrag(const PointerEvent& event) = 0;

protected:
    ~IPointerDragHandler() = default;
};

/// Told in every frame in which the top or bottom of the pad is touched while it is pointed at.
class IPointerScrollHandler {
public:
    virtual void OnPointerScroll(const PointerEvent& event) = 0;

protected:
    ~IPointerScrollHandler() = default;
};

enum class PointerMessage { Enter, Exit, Down, Up, Click, Drag, Scroll };

/// The first object, from `start` upward, with an active and enabled handler of the message.
Ref<Object> FindPointerHandler(Object* start, PointerMessage message);
/// Calls the handlers on `object` alone, if there is one.
void SendPointerMessage(Object* object, PointerMessage message, const PointerEvent& event);
/// Calls the handlers of the object that `FindPointerHandler` finds, and returns that object.
Ref<Object> SendPointerMessageUpward(Object* start, PointerMessage message, const PointerEvent& event);

}  // namespace engine
