/*
 * Switches a pooled object between busy and idle; being inactive is itself the mark that it is
 * free, so returning it needs no call to the pool.
 */
#include "foundation/pools/ObjectPoolTarget.h"

using namespace engine;

namespace TembrikLibrary {

void ObjectPoolTarget::Rent() {
    _followTarget = nullptr;
    RentalStart();
}

void ObjectPoolTarget::RentalStart() {
    GetObject().SetActive(true);
    GetTransform().SetLocalScale(kOne);
}

void ObjectPoolTarget::RentalEnd() {
    _followTarget = nullptr;
    GetTransform().SetPose(kZero, kIdentity);
    GetObject().SetActive(false);
}

void ObjectPoolTarget::LateUpdate() {
    // Tested before following, so a finished object is not moved again.
    if (IsReturnPool()) {
        RentalEnd();
    } else if (_followTarget) {
        GetTransform().SetPose(_followTarget->Position(), _followTarget->Rotation());
    }
}

}  // namespace TembrikLibrary
