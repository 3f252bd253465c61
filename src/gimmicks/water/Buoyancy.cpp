/*
 * Floats a body while it is inside a water trigger. Entering stores the surface height and the
 * body's own mass and drags, then swaps in the in-water values; leaving puts the stored ones back.
 * In between, each physics step adds lift and current at one point of the body and may then turn
 * it upright. The _inWater flag guards both changes, so that entering and leaving stay paired. The
 * derived class adds biting, which ends the floating early and blocks a new entry while the body
 * is held.
 */
#include "gimmicks/water/Buoyancy.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/math/Fuzzy.h"
#include "foundation/render/UVScroll.h"
#include "snake/interactions/BiteInteraction.h"

using namespace engine;

namespace {

constexpr float kCurrentScale = 10.0f;
constexpr float kSmallestTurn = 1.0f;  ///< degrees; below it the body is set straight
constexpr float kLargeTurn = 15.0f;
constexpr float kSmallTurnRate = 5.0f;  ///< of the way a second, for a small error
constexpr float kLargeTurnRate = 2.0f;

Vec3 Flat(const Vec3& vector) {
    return Normalized(Vec3(vector.x, 0.0f, vector.z));
}

}  // namespace

void BuoyancyBase::Describe(Schema<BuoyancyBase>& schema) {
    schema.Field("_layer", &BuoyancyBase::_layer)
        .Field("_volume", &BuoyancyBase::_volume)
        .Field("_sinking", &BuoyancyBase::_sinking)
        .Field("_damper", &BuoyancyBase::_damper)
        .Field("_inWaterMass", &BuoyancyBase::_inWaterMass)
        .Field("_inWaterDrag", &BuoyancyBase::_inWaterDrag)
        .Field("_inWaterAngularDrag", &BuoyancyBase::_inWaterAngularDrag)
        .Field("_offset", &BuoyancyBase::_offset)
        .Field("_inWaterUp", &BuoyancyBase::_inWaterUp)
        .Field("_multiplyScrollSpeed", &BuoyancyBase::_multiplyScrollSpeed);
}

void BuoyancyBase::SetUp() {
    _cashedRigidbody = &RequireComponent<Body>();
    // A negative value would make the lift begin above the surface.
    _sinking = std::max(_sinking, 0.0f);
}

// Only box, capsule and sphere colliders can be measured; water of another shape is ignored even
// on the right layer.
void BuoyancyBase::TriggerEntered(Collider& other) {
    if (!_layer.Has(other.GetObject().Layer())) return;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&other)) {
        SettingInWater(other, box->Center().y, box->Size().y);
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&other)) {
        SettingInWater(other, capsule->Center().y, capsule->Height());
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&other)) {
        SettingInWater(other, sphere->Center().y, sphere->Radius());
    }
}

void BuoyancyBase::TriggerExited(Collider& other) {
    if (_inWater && _layer.Has(other.GetObject().Layer())) SettingOutWater();
}

void BuoyancyBase::SettingInWater(Collider& collider, float centerY, float sizeY) {
    // While the body is in water a second entry is ignored. Otherwise the in-water mass and drags
    // would be stored as the body's own.
    if (_inWater || !_cashedRigidbody) return;
    _inWater = true;

    const Transform& water = collider.GetTransform();
    float scale = 1.0f;
    for (const Transform* above = water.Parent(); above != nullptr; above = above->Parent()) {
        scale *= above->LocalScale().y;
    }
    // The height is taken once, on entry. Water at y 10 with a local scale of 3, a parent scale of
    // 2, a centre of 0 and a size of 1 has its surface at 10 + 2 * 3 * 0.5 = 13.
    _waterSerfacePositionY = water.Position().y + scale * water.LocalScale().y * (centerY + sizeY * 0.5f);

    Body& body = Rigidbody();
    _cashedMass = body.Mass();
    _cashedDrag = body.Drag();
    _cashedAngularDrag = body.AngularDrag();
    body.SetMass(_inWaterMass);
    body.SetDrag(_inWaterDrag);
    body.SetAngularDrag(_inWaterAngularDrag);
    _uvScroll = collider.GetObject().GetComponent<TembrikLibrary::UVScroll>();
}

void BuoyancyBase::SettingOutWater() {
    // A bite and the trigger can both end the floating, and the later call must not write the
    // stored values over the body again.
    if (!_inWater) return;
    _inWater = false;
    _isVelocityUpOnce = false;
    Body& body = Rigidbody();
    body.SetMass(_cashedMass);
    body.SetDrag(_cashedDrag);
    body.SetAngularDrag(_cashedAngularDrag);
}

void BuoyancyBase::PhysicsUpdate() {
    if (!_inWater || !_cashedRigidbody) return;
    Body& body = Rigidbody();
    const Vec3 velocity = body.Velocity();
    // Remembers the first upward movement in this water, which AutoRotation waits for.
    if (!_isVelocityUpOnce && velocity.y > 0.0f) _isVelocityUpOnce = true;

    const Transform& transform = GetTransform();
    const Quat rotation = transform.LocalRotation();
    const Vec3 point = transform.Position() + rotation * kRight * _offset.x + rotation * kUp * _offset.y +
                       rotation * kForward * _offset.z;

    Vec3 force(0.0f);
    const float depth = _waterSerfacePositionY - point.y - _sinking;
    // Lift acts against gravity and is damped by vertical speed. With the default volume and
    // damper, a point 0.5 deep that rises at 1 gets 0.5 + 1 - 0.3 = 1.2 times gravity, and one
    // that sinks at 1 gets 1.8 times.
    if (depth > 0.0f) force = -Physics::Gravity() * (depth + _volume - velocity.y * _damper);

    // The current is multiplied by the step's time, as the scenes' speeds were chosen with.
    const float dt = Time::Delta();
    if (_uvScroll && !_uvScroll->GetParameter().empty()) {
        // With the default multiplier and a step of 0.02 seconds this is 100 * 10 * 0.02 = 20. The
        // current does not depend on depth, so it also pushes while there is no lift.
        const float strength = _multiplyScrollSpeed * kCurrentScale * dt;
        force = force - _uvScroll->GetScrollDirectionX() * _uvScroll->GetScrollSpeedX(0) * strength +
                _uvScroll->GetScrollDirectionY() * _uvScroll->GetScrollSpeedY(0) * strength;
    }
    // Lift and current act at the offset point, so an offset away from the centre of mass also
    // makes the body turn.
    if (force != Vec3(0.0f)) body.AddForceAtPosition(force, point);
    AutoRotation(dt);
}

void BuoyancyBase::AutoRotation(float dt) {
    if (_inWaterUp == Axis::Free) return;
    // A body still plunging is not turned. The step that sees the first rise only sets the flag,
    // and turning starts with the next one.
    if (!_isAutoRotation) {
        _isAutoRotation = _isVelocityUpOnce;
        return;
    }
    Body& body = Rigidbody();
    const Quat rotation = GetTransform().Rotation();
    Vec3 forward;
    Vec3 up;
    switch (_inWaterUp) {
        case Axis::Z:
            up = Flat(rotation * kUp);
            // The end that already points upwards stays up, so the body is not flipped over. The Y
            // case does the same with its up axis.
            forward = (rotation * kForward).y > 0.0f ? kUp : -kUp;
            break;
        case Axis::Y:
            forward = Flat(rotation * kForward);
            up = (rotation * kUp).y > 0.0f ? kUp : -kUp;
            break;
        // Only X gets here, as Free has returned above. Laying both forward and up flat leaves the
        // right axis as the upright one.
        default:
            forward = Flat(rotation * kForward);
            up = Flat(rotation * kUp);
            break;
    }
    const Quat target = LookRotation(forward, up);
    const float angle = Angle(rotation, target);
    if (angle > kSmallestTurn) {
        const float grade = Tuvesk::Vuvorire::Utility::Fuzzy::Grade(angle, kSmallestTurn, kLargeTurn);
        // The share of the remaining turn made in one step falls as the grade rises. With a step
        // of 0.02 seconds it goes from 0.1 at grade 0 to 0.04 at grade 1, so a badly tilted body
        // comes round more gently.
        const float rate = kSmallTurnRate * dt + (kLargeTurnRate * dt - kSmallTurnRate * dt) * grade;
        body.MoveRotation(Normalized(Lerp(rotation, target, rate)));
    } else {
        body.MoveRotation(target);
    }
}

void Buoyancy::Describe(Schema<Buoyancy>& schema) {
    schema.Base<BuoyancyBase>();
}

void Buoyancy::SetUp() {
    // The base comes first, since a bite leads to SettingOutWater, which works on the body cached
    // there.
    BuoyancyBase::SetUp();
    _biteInteraction = GetComponent<QZ::Action::BiteInteraction>();
    if (_biteInteraction) _biteInteraction->OnBitten.Add(this, &Buoyancy::ReceiveBiteEvent);
}

void Buoyancy::TriggerEntered(Collider& other) {
    // Without a bite interaction the body simply floats as the base does.
    if (_biteInteraction && _biteInteraction->IsBited()) return;
    BuoyancyBase::TriggerEntered(other);
}

void Buoyancy::OnDestroy() {
    // Undoes the subscription made in SetUp, so that the event cannot call into a destroyed
    // component.
    if (_biteInteraction) _biteInteraction->OnBitten.Remove(this, &Buoyancy::ReceiveBiteEvent);
}
