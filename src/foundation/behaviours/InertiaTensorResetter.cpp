/*
 * On start, resets the body's inertia and then sets its centre of mass from a marker transform.
 */
#include "foundation/behaviours/InertiaTensorResetter.h"

#include "engine/physics/Body.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Utility {

void InertiaTensorResetter::Describe(Schema<InertiaTensorResetter>& schema) {
    schema.Required("_centerOfGravity", &InertiaTensorResetter::_centerOfGravity);
}

Body& InertiaTensorResetter::Rigidbody() const {
    return RequireComponent<Body>();
}

void InertiaTensorResetter::Start() {
    Rigidbody().ResetInertia();
    // LocalPosition is relative to the marker's parent, so the marker belongs directly under the
    // body.
    Rigidbody().SetCenterOfMass(_centerOfGravity->LocalPosition());
}

}  // namespace Tuvesk::Vuvorire::Utility
