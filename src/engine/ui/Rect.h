#pragma once

#include "engine/math/Math.h"

namespace engine {

/// A rectangle along the axes, with +y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(const Vec2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 PointAt(const Vec2& fraction) const { return min + Size() * fraction; }
    /// The reverse of `PointAt`, clamped to the rectangle.
    Vec2 FractionOf(const Vec2& p) const { return {InverseLerp(min.x, max.x, p.x), InverseLerp(min.y, max.y, p.y)}; }

    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Intersected(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

}  // namespace engine
