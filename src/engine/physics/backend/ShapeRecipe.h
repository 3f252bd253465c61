#pragma once

#include "engine/math/Geometry.h"

namespace engine {
class Mesh;
}

namespace engine::backend {

/// A collider's shape at its size in the world, around its centre.
struct ShapeRecipe {
    enum class Kind { Box, Sphere, Capsule, Hull, Triangles };

    /// False when it is too thin to be touched.
    bool HasSubstance() const;
    bool IsNear(const ShapeRecipe& other) const;
    Bounds WorldBounds(const Vec3& center, const Quat& rotation) const;

    Kind kind = Kind::Box;
    /// Half its size, a capsule lying along y. For a mesh, the scale.
    Vec3 extents;
    /// From the shape's axes to its object's.
    Quat turn;
    const Mesh* mesh = nullptr;
};

}  // namespace engine::backend
