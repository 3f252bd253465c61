#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine::Gizmos {

// The developer's drawings: lines over this frame's picture, gone by the next. Each is a few calls of
// `Graphics::DrawLine`.

void Line(const Vec3& from, const Vec3& to, const Color& color);
/// Joins the points in order.
void Polyline(std::span<const Vec3> points, const Color& color);
/// A cross of three lines along the world's axes, `size` from the centre each way.
void Point(const Vec3& center, float size, const Color& color);
/// A circle about `normal`.
void Circle(const Vec3& center, const Vec3& normal, float radius, const Color& color);
/// The part of a circle about `normal` within `angle` degrees of `forward` each way, closed by its two radii.
void Sector(const Vec3& center, const Vec3& normal, const Vec3& forward, float angle, float radius, const Color& color);

}  // namespace engine::Gizmos
