/*
 * Works out the sizes of rectangles and places them within the nearest one above, or one after
 * another in a `Stack`. Sizes are not stored but computed on request: a length pinned at both ends
 * asks the outer rectangle, and a fitted height asks the content. `Arrange` writes only local
 * positions. The two directions of asking must not meet, or they would call each other without
 * end.
 */
#include "engine/ui/RectTransform.h"

#include "engine/Engine.h"

namespace engine {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

// Visits direct children that are switched on themselves and have a rectangle. Measuring and
// placing both go through here, so they agree on which children count.
template <class Visit>
void ForEachStacked(const Transform& parent, Visit visit) {
    for (const Transform* child : parent.Children()) {
        if (!child->GetObject().IsActiveSelf()) continue;
        if (const RectTransform* rect = child->GetComponent<RectTransform>()) visit(*rect);
    }
}

}  // namespace

void RectTransform::Describe(Schema<RectTransform>& schema) {
    schema.Field("size", &RectTransform::_size)
        .Field("pivot", &RectTransform::_pivot)
        .Field("left", &RectTransform::_left)
        .Field("right", &RectTransform::_right)
        .Field("top", &RectTransform::_top)
        .Field("bottom", &RectTransform::_bottom)
        .Field("margin", &RectTransform::_margin)
        .Field("widthFraction", &RectTransform::_widthFraction)
        .Field("fitHeight", &RectTransform::_fitHeight);
}

RectTransform* RectTransform::Nearest(const Transform* transform) {
    for (; transform != nullptr; transform = transform->Parent()) {
        for (const auto& component : transform->GetObject().Components()) {
            // Compares the exact class, which is what makes the `static_cast` valid. The search
            // begins at the given transform, so callers pass the parent to leave themselves out.
            if (&component->GetClass() == &ClassOf<RectTransform>())
                return static_cast<RectTransform*>(component.get());
        }
    }
    return nullptr;
}

float RectTransform::Width() const {
    return StretchedLength(kX).value_or(_size.x);
}

float RectTransform::Height() const {
    const std::optional<float> stretched = StretchedLength(kY);
    return stretched ? *stretched : OwnHeight();
}

// The height without regard to pins. The first element on the object that reports a content height
// decides; if none does, `_size` holds.
float RectTransform::OwnHeight() const {
    if (!_fitHeight) return _size.y;
    for (const auto& component : GetObject().Components()) {
        const auto* element = dynamic_cast<const UiElement*>(component.get());
        if (element == nullptr) continue;
        if (const std::optional<float> height = element->ContentHeight()) return *height;
    }
    return _size.y;
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the origin: a size of 100 by 40 with pivot (0, 0.5) spans x 0 to 100 and y -20
    // to 20.
    return {-size * _pivot, size * (1.0f - _pivot)};
}

void RectTransform::Arrange() {
    if (!_left && !_right && !_top && !_bottom && !_margin) return;
    Transform& transform = GetTransform();
    const RectTransform* outer = Nearest(transform.Parent());
    if (outer == nullptr) return;

    const Rect own = LocalRect();
    Rect frame = outer->LocalRect();
    // The position is relative to the direct parent. If that is a plain transform below the outer
    // rectangle, the frame is taken as centred on it.
    if (&outer->GetTransform() != transform.Parent()) frame = {frame.Size() * -0.5f, frame.Size() * 0.5f};

    Vec3 position = transform.LocalPosition();
    for (const int axis : {kX, kY}) {
        const Pins pins = PinsOf(axis);
        if (pins.low && pins.high) {
            // In a frame from -100 to 100 with pins of 10 and 30, the edges are -90 and 70, so a
            // pivot of 0.5 lands at -10. If `_widthFraction` leaves room over, the pivot also
            // decides on which side.
            position[axis] = LerpUnclamped(frame.min[axis] + *pins.low, frame.max[axis] - *pins.high, _pivot[axis]);
        } else if (pins.low) {
            // With one pin, the rectangle's own edge goes to that distance from the frame's. An
            // axis without pins keeps its position.
            position[axis] = frame.min[axis] + *pins.low - own.min[axis];
        } else if (pins.high) {
            position[axis] = frame.max[axis] - *pins.high - own.max[axis];
        }
    }
    transform.SetLocalPosition(position);
}

RectTransform::Pins RectTransform::PinsOf(int axis) const {
    // Tests whether a pin is set, not its value, so a pin of 0 overrides the margin. A margin
    // alone pins all four sides and thus stretches both axes.
    const auto orMargin = [this](const std::optional<float>& pin) { return pin ? pin : _margin; };
    return axis == kX ? Pins{orMargin(_left), orMargin(_right)} : Pins{orMargin(_bottom), orMargin(_top)};
}

std::optional<float> RectTransform::StretchedLength(int axis) const {
    const Pins pins = PinsOf(axis);
    if (!pins.low || !pins.high) return std::nullopt;
    const RectTransform* outer = Nearest(GetTransform().Parent());
    if (outer == nullptr) return std::nullopt;
    // An outer width of 200 with pins of 10 and 30 leaves 160, and a width fraction of 0.5 makes
    // it 80. Pins that take more than there is give 0.
    const float room = (axis == kX ? outer->Width() : outer->Height()) - *pins.low - *pins.high;
    return std::max(0.0f, room) * (axis == kX ? _widthFraction : 1.0f);
}

void Stack::Describe(Schema<Stack>& schema) {
    schema.Field("direction", &Stack::_direction).Field("spacing", &Stack::_spacing);
}

void Stack::Arrange() {
    const bool isColumn = _direction == Direction::Down;
    const int axis = isColumn ? kY : kX;
    const float sign = isColumn ? -1.0f : 1.0f;
    // Starts at the top of a column or the left of a row, with the children centred as a group.
    // Two of height 30 with a spacing of 10 take 70, so around 0 the first spans 35 to 5 and the
    // second -5 to -35.
    float edge = GetRect().Center()[axis] - sign * TotalLength() * 0.5f;
    ForEachStacked(GetTransform(), [&](const RectTransform& child) {
        const Rect rect = child.LocalRect();
        Transform& transform = child.GetTransform();
        Vec3 position = transform.LocalPosition();
        position[axis] = edge - (isColumn ? rect.max.y : rect.min.x);
        transform.SetLocalPosition(position);
        edge += sign * (LengthOf(child) + _spacing);
    });
}

std::optional<float> Stack::ContentHeight() const {
    // A row reports no height, so `OwnHeight` goes on to the next element or to the set size.
    return _direction == Direction::Down ? std::optional(TotalLength()) : std::nullopt;
}

float Stack::LengthOf(const RectTransform& child) const {
    // A column asks for `OwnHeight`, because `Height` of a child pinned at top and bottom would
    // ask the outer rectangle, which may be fitting itself to this very stack.
    return _direction == Direction::Down ? child.OwnHeight() : child.Width();
}

float Stack::TotalLength() const {
    // Begins one spacing short, since each child adds one: three of 20 with a spacing of 5 give
    // 70. Without children the sum would be negative, hence the limit below.
    float total = -_spacing;
    ForEachStacked(GetTransform(), [&](const RectTransform& child) { total += LengthOf(child) + _spacing; });
    return std::max(total, 0.0f);
}

}  // namespace engine
