/*
 * Remembers which breakable joints hold a bitten body when the bite begins, and checks them again
 * when it ends.
 */
#include "snake/actions/BreakableHold.h"

#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"

using namespace engine;

namespace QZ::Action {

void BreakableHold::Begin(Transform& bitten) {
    _joints.clear();
    const Ref<Body> body = bitten.GetObject().GetComponentInParents<Body>();
    if (!body) return;
    // A tie is placed with what it holds, so the bitten thing's outermost object has it.
    Transform& root = bitten.Root();
    for (const Ref<Joint>& joint : root.GetObject().GetComponentsInChildren<Joint>()) {
        if (!joint->IsEnabled() || joint->BreakForce() == kUnbreakable) continue;
        // A joint can hold the body from either end: as its connected body, or by sitting on it.
        const bool holdsIt = joint->ConnectedBody() == body.Get() || joint->GetObject().GetComponent<Body>() == body;
        if (holdsIt) _joints.push_back(joint);
    }
}

bool BreakableHold::EndUnbroken() {
    // The empty test is needed because all_of is true for an empty list.
    const bool isWhole = !_joints.empty() && std::ranges::all_of(_joints, [](const Ref<Joint>& joint) {
        return joint && joint->IsEnabled();
    });
    _joints.clear();
    return isWhole;
}

}  // namespace QZ::Action
