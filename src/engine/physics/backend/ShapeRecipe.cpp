/*
 * Judges a recipe by its numbers alone, without building a Bullet shape from it.
 */
#include "engine/physics/backend/ShapeRecipe.h"

#include "engine/render/Mesh.h"

namespace engine::backend {
namespace {

constexpr float kThinnest = 1e-4f;
constexpr float kRelativeTolerance = 1e-4f;

}  // namespace

bool ShapeRecipe::HasSubstance() const {
    if (!IsFinite(extents)) return false;
    if (kind != Kind::Hull && kind != Kind::Triangles) return std::min({extents.x, extents.y, extents.z}) > kThinnest;

    // A negative scale mirrors a mesh and is allowed, so only its magnitude counts. A negative
    // half size of the other kinds fails above.
    const Vec3 scale = glm::abs(extents);
    return mesh != nullptr && !mesh->Indices().empty() && std::min({scale.x, scale.y, scale.z}) > kThinnest;
}

bool ShapeRecipe::IsNear(const ShapeRecipe& other) const {
    const Vec3 tolerance = glm::abs(extents) * kRelativeTolerance;
    return mesh == other.mesh && glm::all(glm::lessThanEqual(glm::abs(extents - other.extents), tolerance));
}

Bounds ShapeRecipe::WorldBounds(const Vec3& center, const Quat& rotation) const {
    if (kind == Kind::Sphere || kind == Kind::Capsule) {
        // A capsule is a segment with a radius around it. Upright, with radius 0.5 and half height
        // 2, its segment reaches 1.5, so the box reaches 2 along y and 0.5 along x and z.
        const Vec3 reach = glm::abs(rotation * turn * kUp) * (extents.y - extents.x) + std::max(extents.x, 0.0f);
        return {center - reach, center + reach};
    }
    const Bounds unit = kind == Kind::Box ? Bounds{-kOne, kOne} : mesh != nullptr ? mesh->GetBounds() : Bounds{};
    return unit.Transformed(ComposeMatrix(center, rotation, extents));
}

}  // namespace engine::backend
