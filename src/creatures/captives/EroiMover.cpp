/*
 * Adds getting up to the base mover's flight to the player, started without waiting for the flight
 * to end, and a straight climb.
 */
#include "creatures/captives/EroiMover.h"

using namespace engine;

namespace QZ::Pelmu {

void EroiMover::Describe(Schema<EroiMover>& schema) {
    schema.Base<PelmuMoverBase>()
        .Field("_moveUpDistance", &EroiMover::_moveUpDistance)
        .Field("_moveUpDuration", &EroiMover::_moveUpDuration)
        .Field("_getUpDuration", &EroiMover::_getUpDuration);
}

void EroiMover::FlyToPlayer(Callback onFlyEnd) {
    PelmuMoverBase::FlyToPlayer(std::move(onFlyEnd));
    GetUp(_getUpDuration);
}

// By default a captive at y = 2 climbs to y = 32 in 4 seconds.
void EroiMover::FlyToSky(Callback callback) {
    MoveTo(GetTransform().Position() + kUp * _moveUpDistance, _moveUpDuration, std::move(callback));
}

}  // namespace QZ::Pelmu
