#pragma once

#include "creatures/framework/PelmuMoverBase.h"

namespace QZ::Pelmu {

/// Carries a Moloch to the player and puts it back where its flight began.
class MolochMover : public PelmuMoverBase {
public:
    static void Describe(engine::Schema<MolochMover>& schema) { schema.Base<PelmuMoverBase>(); }

    void FlyToPlayer(engine::Callback onFlyEnd) override;
    /// At once, and back in the physics as it was.
    void FlyToStartPoint();

private:
    bool _usedGravity = true;
};

}  // namespace QZ::Pelmu
