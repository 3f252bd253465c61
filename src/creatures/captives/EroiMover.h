#pragma once

#include "creatures/framework/PelmuMoverBase.h"

namespace QZ::Pelmu {

/// Flies a rescued captive to the player, and later into the sky.
class EroiMover : public PelmuMoverBase {
public:
    static void Describe(engine::Schema<EroiMover>& schema);

    void FlyToPlayer(engine::Callback onFlyEnd) override;
    void FlyToSky(engine::Callback callback);

private:
    float _moveUpDistance = 30.0f;
    float _moveUpDuration = 4.0f;  ///< seconds
    float _getUpDuration = 0.5f;   ///< seconds
};

}  // namespace QZ::Pelmu
