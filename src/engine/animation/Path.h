#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// A Catmull-Rom curve through points, travelled at an even speed.
class Path {
public:
    static constexpr int kDefaultResolution = 10;

    /// `resolution` is the number of chords that measure each stretch. Building again reuses the memory.
    void Build(std::span<const Vec3> points, int resolution = kDefaultResolution);

    /// The point at a fraction of the length, 0..1. The origin for a path without points.
    Vec3 PointAt(float fraction) const;
    float Length() const { return _distances.empty() ? 0.0f : _distances.back(); }

private:
    /// `place` counts points: 1.5 is halfway from the second to the third.
    Vec3 Interpolate(float place) const;

    std::vector<Vec3> _points;
    std::vector<float> _distances;  ///< From the start to each chord's end, after a leading 0.
    int _resolution = kDefaultResolution;
};

}  // namespace engine
