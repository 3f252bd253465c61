#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
class Collider;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace Tuvesk::Vuvorire::Utility {
class ContactEventNotificator;
}

namespace QZ::AI {

/// The boss's shield: a shell that faces the player, a collider that shots meet, the guard and attack effects and the
/// barrier's hum. A bomb that touches it turns its collider off, so that the next one passes.
class KingMolochBarrier : public engine::Component {
public:
    static void Describe(engine::Schema<KingMolochBarrier>& schema);

    float GuradStartOffset() const { return _guradStartOffset; }
    void Guard(const engine::Vec3& position);
    void Angry(const engine::Vec3& position);
    void BarrierAttack();
    void Show();
    /// Out of sight it stops no shot either.
    void Hide();
    void EnableCollider(bool enabled);
    bool IsColliderEnabled();
    engine::Collider* GetCollider();

private:
    void OnCreate() override;
    void Update() override;
    void OnEnterHandler(engine::Object& other);
    engine::Renderer* GetRenderer();
    void FaceShell(const engine::Vec3& point);

    engine::Routine GuardImpl(float duration, engine::Vec3 position);
    engine::Routine BarrierAttackImpl();
    engine::Routine BarrierAttackEffect(float delay);

    engine::Ref<engine::Transform> _guradEffectTrans;
    engine::Ref<engine::ParticleSystem> _guardEffect;
    engine::Ref<engine::ParticleSystem> _barrierAttackEffect;
    engine::Ref<engine::Transform> _guardBody;
    engine::Ref<engine::Animator> _barrierAnimator;
    float _guradStartOffset = 0.15f;      ///< seconds before a shot arrives that the guard begins
    float _guradDuration = 1.0f;          ///< seconds
    float _turnChangeEffectDelay = 0.0f;  ///< seconds
    float _angryEffectDelay = 0.0f;       ///< seconds
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Renderer> _renderer;
    engine::Routine _guard;
    engine::Ref<Tuvesk::Vuvorire::Utility::ContactEventNotificator> _contactNotificator;
    engine::Ref<engine::Transform> _target;
};

}  // namespace QZ::AI
