/*
 * Switches a body between physics and scripted movement.
 */
#include "creatures/framework/MolochMover.h"

#include "engine/physics/Body.h"

using namespace engine;

namespace QZ::Pelmu {

void MolochMover::Start() {
    _cachedHeight = GetTransform().Position().y;
}

void MolochMover::FlyToStartPoint() {
    GetTransform().SetPosition(_startPos);
    GetTransform().SetRotation(_startRot);
    Rigidbody().SetKinematic(false);
    Rigidbody().SetUseGravity(true);
}

// Physics is switched off before the move so that gravity does not pull against it. From {3, 1, 5}
// with a cached height of 4, the target is {3, 4, 5}.
void MolochMover::ResetInitialHeight(float duration) {
    Rigidbody().SetKinematic(true);
    Rigidbody().SetUseGravity(false);
    const Vec3 here = GetTransform().Position();
    MoveTo({here.x, _cachedHeight, here.z}, duration);
}

}  // namespace QZ::Pelmu
