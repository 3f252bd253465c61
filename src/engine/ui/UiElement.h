#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class UiElement;

/// What an object of a canvas hands down to its own graphics and to everything below it.
struct UiState {
    Color tint = kWhite;
    bool blocksRaycasts = true;
    const UiElement* clip = nullptr;  ///< The nearest one whose rectangle cuts off what lies outside.
};

/// Base of the components that a canvas visits. Sizes are in the object's local units, called pixels; the front is
/// seen by looking along +z.
class UiElement : public Component {
public:
    static constexpr int kActivationOrder = -20;

    /// In local space: that of the object's `RectTransform`; without one, the size of the nearest above, centred.
    Rect GetRect() const;
    /// Where a ray meets the object's plane, in local space; nothing unless it comes at the front.
    std::optional<Vec2> Project(const Ray& ray) const;

    /// Moves what this element lays out. Its canvas calls it, parents first, before it draws or is pointed at.
    virtual void Arrange() {}
    virtual void Modify(UiState&) const {}
    /// The height that its content needs at the present width, if it has any.
    virtual std::optional<float> ContentHeight() const { return std::nullopt; }
};

}  // namespace engine
