/*
 * Breaks every shape down into straight segments, which all pass through `Line` to `Graphics`.
 * Circles and sectors share `Arc`, which takes its start as an offset from the centre.
 */
#include "engine/render/Gizmos.h"

#include <cmath>

#include "engine/render/Graphics.h"

namespace engine::Gizmos {
namespace {

// A full circle has a corner every 7.5 degrees.
constexpr int kSegmentsPerTurn = 48;

/// Draws the arc from `start` about `normal` through `degrees`, in `segments` pieces.
void Arc(const Vec3& center, const Vec3& normal, const Vec3& start, float degrees, int segments, const Color& color) {
    Vec3 previous = center + start;
    for (int i = 1; i <= segments; ++i) {
        // Each turn is measured from the start and not from the previous point, so rounding errors
        // do not add up along the arc.
        const Quat turn = AngleAxis(degrees * static_cast<float>(i) / static_cast<float>(segments), normal);
        const Vec3 next = center + turn * start;
        Line(previous, next, color);
        previous = next;
    }
}

/// A direction at right angles to `normal`.
Vec3 Across(const Vec3& normal) {
    // Near-parallel vectors have a cross product close to zero, which has no dependable direction,
    // so a steep normal is crossed with `kRight` instead.
    const Vec3 side = Cross(normal, std::abs(normal.y) < 0.9f ? kUp : kRight);
    return Normalized(side);
}

}  // namespace

void Line(const Vec3& from, const Vec3& to, const Color& color) {
    Graphics::Get().DrawLine(from, to, color);
}

void Polyline(std::span<const Vec3> points, const Color& color) {
    // Starting at 1 means that no points, or a single one, draw nothing.
    for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], color);
}

void Point(const Vec3& center, float size, const Color& color) {
    for (const Vec3& axis : {kRight, kUp, kForward}) Line(center - axis * size, center + axis * size, color);
}

void Circle(const Vec3& center, const Vec3& normal, float radius, const Color& color) {
    Arc(center, Normalized(normal), Across(Normalized(normal)) * radius, 360.0f, kSegmentsPerTurn, color);
}

void Sector(const Vec3& center, const Vec3& normal, const Vec3& forward, float angle, float radius,
            const Color& color) {
    const Vec3 axis = Normalized(normal);
    // Takes out the part of `forward` along the axis, which leaves its direction within the
    // sector's plane.
    Vec3 ahead = forward - axis * Dot(forward, axis);
    // A `forward` along the normal leaves nothing to normalise, so any direction in the plane
    // serves.
    ahead = Approximately(ahead, kZero) ? Across(axis) : Normalized(ahead);
    const Vec3 first = AngleAxis(-angle, axis) * ahead * radius;
    const Vec3 last = AngleAxis(angle, axis) * ahead * radius;
    // Keeps the circle's density: 45 degrees each way span 90, which take 12 segments. Narrow
    // sectors still get 2.
    const int segments = std::max(2, static_cast<int>(kSegmentsPerTurn * 2.0f * angle / 360.0f));
    Line(center, center + first, color);
    Arc(center, axis, first, 2.0f * angle, segments, color);
    Line(center, center + last, color);
}

}  // namespace engine::Gizmos
