/*
 * Works out the centre of mass, the inertia per kilogram and an inner radius for a set of
 * colliders. Only solid convex shapes count, each weighted by the volume of its local bounding
 * box. The centre has to be settled before the inertia, which is taken about it, hence the two
 * passes.
 */
#include "engine/physics/backend/MassSpread.h"

#include "engine/physics/backend/ColliderProxy.h"

namespace engine::backend {
namespace {

/// Keeps a needle or a speck from spinning up without bound.
constexpr float kLeastInertia = 1e-3f;

float VolumeOf(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    return size.x * size.y * size.z;
}

/// Of one kilogram in the collider's shape, about `center`.
Vec3 InertiaAbout(const ColliderProxy& collider, const Vec3& center) {
    btVector3 own;
    collider.GetShape().Bullet().getCollisionShape()->calculateLocalInertia(1.0f, own);

    const Vec3 arm = collider.Offset() * collider.GetShape().LocalBounds().Center() - center;
    // Moving the mass off the centre adds the squared distance from each axis: an arm of (0, 2, 0)
    // adds (4, 0, 4).
    Vec3 inertia = Vec3(SquaredLength(arm)) - arm * arm;
    const glm::mat3 axes = glm::mat3_cast(collider.Offset().rotation);
    // Turns the shape's own inertia to the body's axes and keeps the diagonal alone.
    for (int axis = 0; axis < 3; ++axis) inertia += axes[axis] * axes[axis] * own[axis];
    return inertia;
}

}  // namespace

MassSpread MassSpread::Of(std::span<ColliderProxy* const> colliders, const std::optional<Vec3>& givenCenter) {
    MassSpread spread;
    float volume = 0.0f;
    Vec3 moment;
    for (const ColliderProxy* collider : colliders) {
        if (!collider->IsSolidConvex()) continue;
        const Bounds bounds = collider->GetShape().LocalBounds();
        const Vec3 extents = bounds.Extents();
        volume += VolumeOf(bounds);
        moment += collider->Offset() * bounds.Center() * VolumeOf(bounds);
        spread.innerRadius = std::max(spread.innerRadius, std::min({extents.x, extents.y, extents.z}));
    }
    // Volumes of 1 at x = 0 and 3 at x = 4 balance at 12 / 4 = 3, unless a centre is given.
    spread.center = givenCenter.value_or(volume > 0.0f ? moment / volume : kZero);
    if (volume <= 0.0f) return spread;

    Vec3 inertia;
    for (const ColliderProxy* collider : colliders) {
        if (!collider->IsSolidConvex()) continue;
        inertia += InertiaAbout(*collider, spread.center) * VolumeOf(collider->GetShape().LocalBounds());
    }
    spread.inertia = glm::max(inertia / volume, kLeastInertia);
    return spread;
}

}  // namespace engine::backend
