/*
 * Runs a blast by scaling its collider up over time and passing on each contact this brings.
 * DoExplosion starts the growth, contacts arrive meanwhile through the notificator hooked up on
 * creation, and OnEndExplosion follows once the collider is back at zero scale. Receivers on a
 * touched object hear of it before the object is broken. Two small components answer a blast or
 * deal collision damage.
 */
#include "gimmicks/bombs/Explosion.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "foundation/behaviours/ContactEventNotificator.h"
#include "gimmicks/breaking/IBreakable.h"

using namespace engine;
using Tuvesk::Vuvorire::Utility::ContactEventNotificator;

namespace QZ::Gimmick {

void Explosion::Describe(Schema<Explosion>& schema) {
    schema.Field("_duration", &Explosion::_duration)
        .Field("_explosionEffect", &Explosion::_explosionEffect)
        .Field("_radius", &Explosion::_radius)
        .Required("_explosionCollider", &Explosion::_explosionCollider)
        .Event("OnEndExplosion", &Explosion::OnEndExplosion)
        .Operation("DoExplosion", &Explosion::DoExplosion);
}

void Explosion::OnCreate() {
    Object& blast = _explosionCollider->GetObject();
    auto contacts = blast.GetComponent<ContactEventNotificator>();
    // The collider's object may come without a notificator, and without one no contact would reach
    // Blast.
    if (!contacts) contacts = &blast.AddComponent<ContactEventNotificator>();
    contacts->OnEnter.Add(this, &Explosion::Blast);
    _explosionCollider->GetTransform().SetLocalScale(Vec3(0.0f));
}

void Explosion::DoExplosion() {
    _explosionCollider->GetTransform().SetLocalScale(Vec3(0.0f));
    RestartRoutine(_growing, Grow());
    if (_explosionEffect) _explosionEffect->Play();
}

// With 0.3 s, a scale of 3 and 0.125 s a frame, the scale goes 1.25, 2.5, then 0. A duration of
// zero skips the loop, so nothing is divided by it.
Routine Explosion::Grow() {
    Transform& blast = _explosionCollider->GetTransform();
    for (float elapsed = Time::Delta(); elapsed < _duration; elapsed += Time::Delta()) {
        blast.SetLocalScale(_radius * (elapsed / _duration));
        co_await NextFrame();
    }
    blast.SetLocalScale(Vec3(0.0f));
    OnEndExplosion();
}

void Explosion::Blast(Object& other) {
    // A receiver may destroy the object or a fellow receiver, so both are held by Ref and tested
    // before use.
    const Ref<Object> target = &other;
    for (const Ref<IExplosionReceiver>& receiver : other.GetComponents<IExplosionReceiver>()) {
        if (receiver) receiver->ReceiveExplosion();
    }
    if (!target) return;
    if (const auto breakable = target->GetComponent<IBreakable>()) breakable->Break();
}

void ExplosionAnimTrigger::Describe(Schema<ExplosionAnimTrigger>& schema) {
    schema.Required("_animator", &ExplosionAnimTrigger::_animator).Field("_animInfo", &ExplosionAnimTrigger::_animInfo);
}

void ExplosionAnimTrigger::ReceiveExplosion() {
    _animInfo.PerformAnimation(*_animator);
}

void ImpactDamageSource::OnCollisionEnter(const Collision& collision) {
    if (const auto receiver = collision.otherObject.GetComponent<IDamageReceiver>()) receiver->ReceiveDamage(*this);
}

namespace Resolver {

void ExplosionGimmickResolveSwitcher::Describe(Schema<ExplosionGimmickResolveSwitcher>& schema) {
    schema.Base<GimmickResolveSwitcher>();
}

}  // namespace Resolver
}  // namespace QZ::Gimmick
