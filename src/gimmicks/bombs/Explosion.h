#pragma once

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"
#include "gimmicks/animation/AnimInfo.h"
#include "gimmicks/bombs/IExplosionReceiver.h"
#include "gimmicks/resolving/GimmickResolveSwitcher.h"

namespace engine {
class Animator;
class Collider;
class ParticleSystem;
}  // namespace engine

namespace QZ::Gimmick {

/// A blast whose collider grows from nothing to its full size and then vanishes. What it touches is told through
/// `IExplosionReceiver`, and broken if it can be. It pushes nothing.
class Explosion : public engine::Component {
public:
    static void Describe(engine::Schema<Explosion>& schema);

    void DoExplosion();

    engine::Signal<> OnEndExplosion;

private:
    void OnCreate() override;
    engine::Routine Grow();
    void Blast(engine::Object& other);

    float _duration = 0.3f;  ///< seconds
    engine::Ref<engine::ParticleSystem> _explosionEffect;
    engine::Vec3 _radius{3.0f};  ///< The collider's final local scale.
    engine::Ref<engine::Collider> _explosionCollider;

    engine::Routine _growing;
};

/// Gives its animator one command when a blast reaches it.
class ExplosionAnimTrigger : public engine::Component, public IExplosionReceiver {
public:
    static void Describe(engine::Schema<ExplosionAnimTrigger>& schema);

    void ReceiveExplosion() override;

private:
    engine::Ref<engine::Animator> _animator;
    AnimInfo _animInfo;
};

/// Hurts the first `IDamageReceiver` on whatever its body hits.
class ImpactDamageSource : public engine::Component, public IDamageSource, public engine::ContactListener {
public:
    static void Describe(engine::Schema<ImpactDamageSource>& /*schema*/) {}

    engine::Transform& CachedTrans() const override { return GetTransform(); }

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

namespace Resolver {

/// Saves its puzzle as solved when a blast reaches it.
class ExplosionGimmickResolveSwitcher : public GimmickResolveSwitcher, public IExplosionReceiver {
public:
    static void Describe(engine::Schema<ExplosionGimmickResolveSwitcher>& schema);

    void ReceiveExplosion() override { ResolveGimmick(true); }
};

}  // namespace Resolver
}  // namespace QZ::Gimmick
