/*
 * Follows a target's world pose in the late update, moving the physics body when there is one and
 * the transform otherwise.
 */
#include "foundation/behaviours/SyncTransform.h"

#include "engine/physics/Body.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Utility {

void SyncTransform::Describe(Schema<SyncTransform>& schema) {
    schema.Field("_target", &SyncTransform::_target).Operation("SetTarget", &SyncTransform::SetTarget);
}

void SyncTransform::OnCreate() {
    // Looked up once, so a body added after creation is not used.
    _rigid = GetComponent<Body>();
}

void SyncTransform::LateUpdate() {
    if (!_target) return;
    if (_rigid) {
        _rigid->MovePosition(_target->Position());
        _rigid->MoveRotation(_target->Rotation());
    } else {
        GetTransform().SetPose(_target->Position(), _target->Rotation());
    }
}

}  // namespace Tuvesk::Vuvorire::Utility
