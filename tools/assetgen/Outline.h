#pragma once

#include <array>
#include <vector>

#include "engine/math/Interpolation.h"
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
    return engine::CatmullRom(at(-1), at(0), at(1), at(2), t - static_cast<float>(first));
}

}  // namespace assetgen
