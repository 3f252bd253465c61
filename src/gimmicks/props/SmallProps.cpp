/*
 * Moves one prop by the clock and turns contacts of another into an event; the two share nothing.
 * The first writes a full pose each frame from the one saved at creation, while the second sends
 * solid and trigger contacts through a single tag test.
 */
#include "gimmicks/props/SmallProps.h"

#include "engine/physics/Collider.h"

using namespace engine;

namespace QZ::Gimmick {

void ShipAnim::Describe(Schema<ShipAnim>& schema) {
    schema.Field("_positionSpeed", &ShipAnim::_positionSpeed)
        .Field("_positionRange", &ShipAnim::_positionRange)
        .Field("_rotationSpeed", &ShipAnim::_rotationSpeed)
        .Field("_rotationRange", &ShipAnim::_rotationRange);
}

void ShipAnim::OnCreate() {
    _initPos = GetTransform().Position();
    _initRot = GetTransform().Rotation();
}

void ShipAnim::Update() {
    const float now = Time::Now();
    // The range in degrees is scaled as though it were one in radians, so the ship rolls only about half a degree.
    const float roll = std::sin(now * _rotationSpeed) * _rotationRange * kDegToRad;
    // The offset is added to the saved position, not the current one, so no error builds up and a
    // move made elsewhere is overwritten at the next update. With a range of 0.1 the height stays
    // within 0.1 of the start.
    GetTransform().SetPosition(_initPos + Vec3(0.0f, std::sin(now * _positionSpeed) * _positionRange, 0.0f));
    GetTransform().SetRotation(_initRot * AngleAxis(roll, kForward));
}

void DamagedReactionTrigger::Describe(Schema<DamagedReactionTrigger>& schema) {
    schema.Field("_targetTagName", &DamagedReactionTrigger::_targetTagName)
        .Event("OnDamaged", &DamagedReactionTrigger::OnDamaged);
}

void DamagedReactionTrigger::OnCollisionEnter(const Collision& collision) {
    React(collision.otherObject);
}

void DamagedReactionTrigger::OnTriggerEnter(Collider& other) {
    React(other.GetObject());
}

void DamagedReactionTrigger::React(const Object& other) {
    if (other.Tag() == _targetTagName) OnDamaged();
}

}  // namespace QZ::Gimmick
