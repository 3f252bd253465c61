#pragma once

#include <array>
#include <vector>

#include "engine/math/Math.h"

namespace assetgen {

/// A closed polygon that does not cross itself.
using Outline = std::vector<engine::Vec2>;

/// The same outline, counter-clockwise.
Outline CounterClockwise(Outline outline);
/// Each side moved outward by `distance`.
Outline Grown(const Outline& outline, float distance);
/// Negative inside.
float SignedDistance(const Outline& outline, const engine::Vec2& point);
float DistanceToSegment(const engine::Vec2& point, const engine::Vec2& a, const engine::Vec2& b);

struct Triangulation {
    std::vector<engine::Vec2> points;  ///< The outline's first.
    std::vector<std::array<int, 3>> triangles;
};

/// Fills a counter-clockwise outline. With a `spacing`, points about that far apart are added inside.
Triangulation Triangulate(const Outline& outline, float spacing = 0.0f);

/// A point of the smooth curve through `points`, where `t` counts them from 0.
template <class T>
T CurvePoint(const std::vector<T>& points, float t, bool isClosed) {
    const int count = static_cast<int>(points.size());
    const int first = static_cast<int>(t);
    const auto at = [&](int offset) {
        return points[isClosed ? (first + offset + count) % count : engine::Clamp(first + offset, 0, count - 1)];
    };
    const T a = at(-1), b = at(0), c = at(1), d = at(2);
    const float u = t - static_cast<float>(first);
    return b + ((c - a) + ((a * 2.0f - b * 5.0f + c * 4.0f - d) + ((b - c) * 3.0f + d - a) * u) * u) * (0.5f * u);
}

}  // namespace assetgen
