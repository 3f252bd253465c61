#pragma once

#include "engine/math/Math.h"

namespace engine {

/// A half line. `direction` has length 1.
struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }

    void Include(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    /// The smallest box that holds this one after `matrix`.
    Bounds Transformed(const Mat4& matrix) const {
        const Vec3 center(matrix * Vec4(Center(), 1.0f));
        Vec3 reach;
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * Extents()[axis];
        return {center - reach, center + reach};
    }
};

}  // namespace engine
