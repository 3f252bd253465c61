/*
 * Predicts a shot by moving a temporary probe sphere along the bomb's ballistic path and sweeping
 * it from step to step. Check sets the barrier's collider as the caller asks, walks the path with
 * PosByTime until something solid is met, and lets IsKingMoloch decide whether that was the
 * target. The barrier's collider is put back as it was before Check returns.
 */
#include "creatures/boss/KingMolochGuard.h"

#include "creatures/boss/KingMoloch.h"
#include "creatures/boss/KingMolochBarrier.h"
#include "creatures/boss/KingMolochBomb.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace QZ::AI {

void KingMolochGuard::Describe(Schema<KingMolochGuard>& schema) {
    schema.Required("_barrier", &KingMolochGuard::_barrier)
        .Field("_limit", &KingMolochGuard::_limit)
        .Field("_time", &KingMolochGuard::_time);
}

void KingMolochGuard::OnCreate() {
    _kingMoloch = GetComponentInParents<KingMoloch>();
}

Object& KingMolochGuard::CreateChecker(float scale) {
    Object& probe = Object::Create("Guard probe");
    probe.GetTransform().SetPosition(GetTransform().Position());
    probe.GetTransform().SetLocalScale(Vec3(scale));
    // The object's scale multiplies this radius, so the sphere is as wide as `scale`: 2 gives a
    // radius of 1.
    probe.AddComponent<SphereCollider>([](SphereCollider& sphere) { sphere.SetRadius(0.5f); });
    probe.AddComponent<Body>([](Body& body) { body.SetUseGravity(false); });
    return probe;
}

// Evaluated afresh from the start for each time, so no error builds up from step to step. `speed`
// is an output, the launch velocity after the impulse: with a step of 0.02 s, a power of 1000
// gives 20 units per second.
Vec3 KingMolochGuard::PosByTime(float time, const Vec3& startPosition, const Vec3& velocity, Vec3& speed) const {
    speed = velocity * Time::kPhysicsStep;
    return startPosition + speed * time + 0.5f * Physics::Gravity() * time * time;
}

// Compared by identity: a collider on a child object of the boss counts as an obstacle, not as the
// boss.
bool KingMolochGuard::IsKingMoloch(const Object& target) const {
    return &target == &_barrier->GetObject() || (_kingMoloch && &target == &_kingMoloch->GetObject());
}

bool KingMolochGuard::IsBomb(const Object& target) {
    return target.GetComponentInChildren<KingMolochBomb>(Inactive::Include) != nullptr;
}

// The cannon's impulse of direction × power gives the bomb a velocity of direction × power × step. Each step sweeps
// only the step's length without gravity, and the time found is the step of the hit.
bool KingMolochGuard::Check(const Vec3& position, const Vec3& direction, float power, float scale,
                            std::optional<RayHit>& hit, float& reachedTime, bool needsBarrier) {
    Log::Info("Check");
    const bool barrierWasEnabled = _barrier->IsColliderEnabled();
    // Set both ways, since an earlier bomb may have left the collider off while this shot still
    // has to be judged against the barrier.
    _barrier->EnableCollider(needsBarrier);
    hit.reset();
    reachedTime = 0.0f;
    const float dt = Time::kPhysicsStep;

    Object& probe = CreateChecker(scale);
    probe.GetTransform().SetPosition(position);
    Body& body = *probe.GetComponent<Body>();
    const Vec3 velocity = direction * power;
    Vec3 speed;
    Vec3 previous = PosByTime(0.0f, position, velocity, speed);
    bool result = false;
    for (int k = 0; k < _limit; ++k) {
        const float t = static_cast<float>(k) * dt;
        const Vec3 current = PosByTime(t, position, velocity, speed);
        probe.GetTransform().SetPosition(current);
        const std::optional<RayHit> swept = Physics::SweepBody(body, current - previous, dt * Length(speed));
        if (swept && swept->collider) {
            _lastHitPos = swept->point;
            const Object& other = swept->collider->GetObject();
            // Triggers and other bombs do not end the prediction; the walk goes on past them. The
            // first other collider does, and `hit` is filled even when it is not the boss, so
            // callers must go by the return value.
            if (!swept->collider->IsTrigger() && !IsBomb(other)) {
                hit = swept;
                result = IsKingMoloch(other);
                if (result) reachedTime = t;
                break;
            }
        }
        previous = current;
    }

    // Out of the way at once: it is removed only after the frame, and a second shot in this frame would meet it.
    probe.SetActive(false);
    probe.Destroy();
    _lastPosition = position;
    _lastPower = power;
    _lastScale = scale;
    _lastDirection = direction;
    _barrier->EnableCollider(barrierWasEnabled);
    return result;
}

}  // namespace QZ::AI
