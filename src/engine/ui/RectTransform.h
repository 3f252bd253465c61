#pragma once

#include "engine/ui/UiElement.h"

namespace engine {

/// Gives an object a rectangle around its position. An edge may be pinned at a distance from the same edge of the
/// rectangle above, which moves the object; pinning two opposite edges stretches it.
class RectTransform final : public UiElement {
public:
    static void Describe(Schema<RectTransform>& schema);

    /// The nearest one at or above `transform`.
    static RectTransform* Nearest(const Transform* transform);

    float Width() const;
    float Height() const;
    Vec2 Size() const { return {Width(), Height()}; }
    /// Has no effect along a stretched axis.
    void SetSize(const Vec2& size) { _size = size; }
    /// The height that it has when not stretched.
    float OwnHeight() const;
    Rect LocalRect() const;

    void Arrange() override;

private:
    struct Pins {
        std::optional<float> low;
        std::optional<float> high;
    };

    Pins PinsOf(int axis) const;
    std::optional<float> StretchedLength(int axis) const;

    Vec2 _size{100.0f, 100.0f};
    Vec2 _pivot{0.5f, 0.5f};  ///< Where in the rectangle the object's position lies, from the bottom left.
    std::optional<float> _left;
    std::optional<float> _right;
    std::optional<float> _top;
    std::optional<float> _bottom;
    std::optional<float> _margin;  ///< Pins every edge that has no distance of its own.
    float _widthFraction = 1.0f;   ///< How much of the room between its left and right pins it takes.
    bool _fitHeight = false;       ///< The height is that of the object's text or stack.
};

/// Lines up its active children that have a `RectTransform`, centred in its own rectangle.
class Stack final : public UiElement {
public:
    enum class Direction { Down, Right };

    static void Describe(Schema<Stack>& schema);

    void Arrange() override;
    std::optional<float> ContentHeight() const override;

private:
    float LengthOf(const RectTransform& child) const;
    float TotalLength() const;

    Direction _direction = Direction::Down;
    float _spacing = 0.0f;
};

}  // namespace engine
