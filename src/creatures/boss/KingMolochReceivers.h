#pragma once

#include "engine/Engine.h"
#include "foundation/sound/SoundSource.h"
#include "gimmicks/animation/AnimInfo.h"
#include "gimmicks/bombs/IExplosionReceiver.h"
#include "gimmicks/electricity/IElectric.h"
#include "snake/interactions/BiteInteraction.h"

namespace engine {
class Animator;
class Body;
}  // namespace engine

namespace QZ::AI {

class KingMoloch;

/// An arena object that the battle breaks by playing an animation.
class IKingMolochBreakable {
public:
    virtual ~IKingMolochBreakable() = default;
    virtual engine::Transform& CachedTrans() const = 0;
    virtual void Break() = 0;
};

/// A spark stuns the idle boss of the first turn.
class KingMolochElectricConductor : public engine::Component, public QZ::Gimmick::IElectricConductor {
public:
    static void Describe(engine::Schema<KingMolochElectricConductor>& schema);

    /// The spark shows whatever the boss makes of it.
    void OnElectricShock(QZ::Gimmick::ElectricCaster& caster) override;

private:
    void OnCreate() override;

    engine::Asset<engine::Template> _electricEffectPrefab;
    engine::Ref<KingMoloch> _kingMoloch;
};

/// Takes explosions and makes nothing of them, so that a blast at the boss harms nothing behind it.
class KingMolochExplosionReceiver : public engine::Component, public QZ::Gimmick::IExplosionReceiver {
public:
    static void Describe(engine::Schema<KingMolochExplosionReceiver>&) {}

    void ReceiveExplosion() override {}
};

/// Lets a statue fall when a blast reaches it; each blast does so again.
class StoneStatueBreaker : public engine::Component, public QZ::Gimmick::IExplosionReceiver {
public:
    static void Describe(engine::Schema<StoneStatueBreaker>& schema);

    void ReceiveExplosion() override;

private:
    engine::Ref<engine::Body> _targetRigidbody;
};

/// An arena object that breaks by playing its animation.
class KingMolochBreakable : public engine::Component, public IKingMolochBreakable {
public:
    static void Describe(engine::Schema<KingMolochBreakable>& schema);

    engine::Transform& CachedTrans() const override { return GetTransform(); }
    void Break() override;

private:
    void OnCreate() override;

    QZ::Gimmick::AnimInfo _animInfo;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace QZ::AI

namespace QZ::Gimmick {

/// A falling body's impact stuns the idle boss of the third turn.
class KingMolochDamageReceiver : public engine::Component, public IDamageReceiver {
public:
    static void Describe(engine::Schema<KingMolochDamageReceiver>& schema);

    engine::Transform& CachedTrans() const override { return GetTransform(); }
    void ReceiveDamage(IDamageSource& source) override;

private:
    void OnCreate() override;

    engine::Ref<QZ::AI::KingMoloch> _kingMoloch;
};

}  // namespace QZ::Gimmick

namespace QZ::Action {

/// The boss's uvula: every bite that is let go again counts as one blow.
class KingMolochBiteInteraction : public BiteInteraction {
public:
    static void Describe(engine::Schema<KingMolochBiteInteraction>& schema);

    void OnBiteBegin() override;
    void OnBiteEnd() override;

private:
    Tuvesk::Vuvorire::Sound::SoundSource _uvulaSound;
};

}  // namespace QZ::Action
