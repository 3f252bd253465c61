/*
 * Finds the colliders near an object by turning its bounds into a search sphere. Renderer bounds
 * are preferred, and collider bounds serve only when no renderer is found.
 */
#include "gimmicks/utility/Surroundings.h"

#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace QZ::Gimmick {
namespace {

Bounds BoundsOf(const Transform& subject) {
    if (const auto renderer = subject.GetComponentInChildren<Renderer>()) return renderer->WorldBounds();
    if (const auto collider = subject.GetComponentInChildren<Collider>()) return collider->GetBounds();
    return {};
}

}  // namespace

std::vector<Ref<Collider>> CollidersAround(const Transform& center) {
    const Vec3 extents = BoundsOf(center).Extents();
    // Half-extents of 2, 1 and 0.5 give a radius of 2. The sphere sits on the object's position,
    // not on the centre of its bounds, and the object's own colliders are not filtered out.
    return Physics::OverlapSphere(center.Position(), std::max({extents.x, extents.y, extents.z}));
}

}  // namespace QZ::Gimmick
