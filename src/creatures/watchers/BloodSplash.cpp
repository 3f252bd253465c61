/*
 * Shows blood in two independent ways. The controller plays a particle emitter and lays a mark at
 * each collision of a drop; the mark waits, shrinks and then destroys itself without the
 * controller. The blob is a physical object that ignores contacts until `Activate` arms it, then
 * turns to the surface, flattens and leaves the simulation.
 */
#include "creatures/watchers/BloodSplash.h"

#include "engine/animation/Tween.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "foundation/routines/DelayInvoker.h"

using namespace engine;
using Tuvesk::Vuvorire::Utility::DelayInvoker;

namespace QZ::Pelmu {

void BloodSplashController::Describe(Schema<BloodSplashController>& schema) {
    schema.Required("_markTemplate", &BloodSplashController::_markTemplate)
        .Field("_minScale", &BloodSplashController::_minScale)
        .Field("_maxScale", &BloodSplashController::_maxScale)
        .Field("_markLife", &BloodSplashController::_markLife)
        .Field("_shrinkTime", &BloodSplashController::_shrinkTime)
        .Operation("Emit", &BloodSplashController::Emit);
}

void BloodSplashController::OnCreate() {
    _emitter = &RequireComponent<ParticleSystem>();
    _emitter->OnCollision.Add(this, &BloodSplashController::Landing);
}

void BloodSplashController::Emit() {
    _emitter->Play();
}

void BloodSplashController::AdjustDirection(const Vec3& direction) {
    // Turns the emitter's up axis onto the direction, so its drops must be set to fly along up.
    GetTransform().SetRotation(FromToRotation(kUp, direction));
}

// A mark outlives nothing: it is gone 6 s after it lands, and a scene that unloads first takes it along.
void BloodSplashController::Landing(Object&, std::span<const ParticleCollision> hits) {
    const float halfSize = _emitter->StartSize() * 0.5f;
    for (const ParticleCollision& hit : hits) {
        const float factor = Random().Range(_minScale, _maxScale);
        // The mark is set back against the normal by half a drop: a start size of 0.2 moves it
        // 0.1.
        Object& mark = Instantiate(*_markTemplate, hit.point - hit.normal * halfSize, FromToRotation(kUp, hit.normal));
        Transform& markTransform = mark.GetTransform();
        markTransform.SetLocalScale(markTransform.LocalScale() * factor);
        // Copied because the delayed function must not use `this`: the controller may be destroyed
        // before its marks have gone.
        const float shrinkTime = _shrinkTime;
        DelayInvoker(&markTransform, _markLife, [mark = Ref<Transform>(&markTransform), shrinkTime] {
            // The mark is destroyed only once the shrinking is complete, and `WhileAlive` drops
            // that step if the mark went earlier.
            TweenScale(*mark, kZero, shrinkTime).OnComplete(WhileAlive(mark.Get(), [mark] {
                mark->GetObject().Destroy();
            }));
        });
    }
}

void BloodSplash::Describe(Schema<BloodSplash>& schema) {
    schema.Field("_smashDuration", &BloodSplash::_smashDuration)
        .Operation("Activate", &BloodSplash::Activate)
        .Operation("Deactivate", &BloodSplash::Deactivate);
}

void BloodSplash::Start() {
    // `Landing` measures by this scale, so it must be taken before any flattening.
    _initialScale = GetTransform().LocalScale();
    _collider = GetComponent<Collider>();
    _rigidbody = GetComponent<Body>();
}

void BloodSplash::OnCollisionEnter(const Collision& collision) {
    // Blobs do not flatten on each other, only on other things.
    if (!_enableLanding || collision.otherObject.GetComponent<BloodSplash>()) return;
    Landing(collision);
}

void BloodSplash::Landing(const Collision& collision) {
    Transform& self = GetTransform();
    self.SetRotation(FromToRotation(kUp, collision.normal));
    const Vec3 scale = self.LocalScale();
    // Up now lies along the normal, so y is the thickness. An initial height of 1 shrinks to 0.1
    // while the centre moves 0.5 toward the surface.
    const Vec3 goalScale(scale.x, _initialScale.y * 0.1f, scale.z);
    const Vec3 goalPosition = self.LocalPosition() - collision.normal * (_initialScale.y * 0.5f);
    Smash(goalScale, goalPosition, _smashDuration);
    // With no collider there are no further landings, and a kinematic body leaves the movement to
    // the tweens.
    if (_collider) _collider->SetEnabled(false);
    if (_rigidbody) _rigidbody->SetKinematic(true);
}

void BloodSplash::Smash(const Vec3& goalScale, const Vec3& goalPosition, float duration) {
    TweenScale(GetTransform(), goalScale, duration);
    TweenLocalPosition(GetTransform(), goalPosition, duration);
}

}  // namespace QZ::Pelmu
