#pragma once

#include <array>

#include "engine/scene/Object.h"

namespace engine::backend {

/// The content file `settings/physics`.
struct PhysicsSettings {
    /// The defaults, if there is no such file.
    static PhysicsSettings Load();

    Vec3 gravity{0.0f, -9.81f, 0.0f};
    int iterations = 10;
    /// Whatever hangs together with a driven joint is solved in this many parts of a step.
    int drivenSubsteps = 4;
    int drivenIterations = 20;
    float sleepSpeed = 0.05f;       ///< units, and radians, a second
    float sleepDelay = 0.5f;        ///< seconds
    float maxSpeed = 200.0f;        ///< units a second
    float maxAngularSpeed = 50.0f;  ///< radians a second
    /// For each layer, those that it does not meet.
    std::array<LayerMask, kLayerCount> ignoredLayers{};
};

}  // namespace engine::backend
