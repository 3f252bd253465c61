/*
 * Notes whether the body used gravity before the base class starts the flight, so that the return
 * can restore it with the inherited start pose.
 */
#include "creatures/watchers/MolochMover.h"

#include "engine/physics/Body.h"

using namespace engine;

namespace QZ::Pelmu {

void MolochMover::FlyToPlayer(Callback onFlyEnd) {
    _usedGravity = Rigidbody().UsesGravity();
    PelmuMoverBase::FlyToPlayer(std::move(onFlyEnd));
}

void MolochMover::FlyToStartPoint() {
    GetTransform().SetPosition(_startPos);
    GetTransform().SetRotation(_startRot);
    Rigidbody().SetKinematic(false);
    Rigidbody().SetUseGravity(_usedGravity);
}

}  // namespace QZ::Pelmu
