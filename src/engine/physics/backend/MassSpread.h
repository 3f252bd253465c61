#pragma once

#include <optional>
#include <span>

#include "engine/math/Math.h"

namespace engine::backend {

class ColliderProxy;

/// How one kilogram lies in a body's solid colliders, each taking its share by size. All is along the body's axes.
struct MassSpread {
    static MassSpread Of(std::span<ColliderProxy* const> colliders, const std::optional<Vec3>& givenCenter);

    Vec3 center;
    Vec3 inertia = kOne;
    float innerRadius = 0.0f;  ///< Half the thickness of the thickest collider.
};

}  // namespace engine::backend
