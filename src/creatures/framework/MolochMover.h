#pragma once

#include "creatures/framework/PelmuMoverBase.h"

namespace QZ::Pelmu {

/// Carries a Moloch, a guard or a watcher: back to where it flew from, or up to the height at which it started.
class MolochMover : public PelmuMoverBase {
public:
    static void Describe(engine::Schema<MolochMover>& schema) { schema.Base<PelmuMoverBase>(); }

    /// At once, to the pose that its last flight to the player began from, and back in the physics.
    void FlyToStartPoint();
    /// Kinematic, without gravity, straight up or down to the starting height.
    void ResetInitialHeight(float duration);

private:
    void Start() override;

    float _cachedHeight = 0.0f;
};

}  // namespace QZ::Pelmu
