#pragma once

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"
#include "foundation/sound/SoundSource.h"
#include "gimmicks/nuts/ITreeNuts.h"

namespace engine {
class Collider;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace Tuvesk::Vuvorire::Utility {
class ContactEventNotificator;
}

namespace QZ::Action {
class BiteInteraction;
}

namespace QZ::Gimmick {

class TreeNutsConnector;

enum class BombType {
    Contact,  ///< Lit, it also goes off at the next thing it hits.
    Time,
};

/// A bomb nut. Fire at its fuse lights it, and it goes off when the fuse has burnt down. Left lying about unheld, it
/// vanishes after a while.
class Bomb : public engine::Component, public ITreeNuts, public engine::ContactListener {
public:
    static void Describe(engine::Schema<Bomb>& schema);

    QZ::Gimmick::TreeNutsType TreeNutsType() const override { return TreeNutsType::NormalBombNuts; }
    void Disconnected() override {}
    void ForceDestroy() override { Death(); }
    engine::Transform& CachedTrans() const { return GetTransform(); }
    bool IsCatchedFire() const { return _isCatchedFire; }

    /// Nothing for a lit one, or one that has gone off.
    void CatchFire();
    void PuttingOut();
    /// Lights it when `hitObj` is a fire.
    void CheckBurnable(engine::Object& hitObj);
    /// Nothing for an unlit one. The snake lets go of whatever it holds.
    void Explosion();
    /// Vanishes at once, without going off.
    void Death();

protected:
    /// When it is created.
    virtual void SetUp();
    virtual void OnCollision(const engine::Collision& collision);

    BombType _type = BombType::Time;
    Tuvesk::Vuvorire::Sound::SoundSource _loopSE;

private:
    void OnCreate() override { SetUp(); }
    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override { OnCollision(collision); }

    void OnBittenHandler();
    void OnUnBittenHandler();
    void OnJointKillHandler();
    void OnEndExplosionHandler();
    void FadeFuseSound();
    engine::Routine FuseCountdown(float time);
    engine::Routine LifeCountdown(float time);

    float _timeToExplosion = 3.0f;  ///< seconds
    engine::Ref<engine::ParticleSystem> _catchFireEffect;
    engine::Asset<engine::Template> _explosion;  ///< Its root is an `Explosion`.
    engine::Ref<engine::MeshRenderer> _bombMesh;
    engine::Ref<engine::Collider> _bombCollider;
    engine::Ref<Tuvesk::Vuvorire::Utility::ContactEventNotificator> _fuseCollider;
    float _lifeTime = 5.0f;  ///< seconds

    engine::Routine _fuse;
    bool _isCatchedFire = false;
    bool _hasExploded = false;
    engine::Ref<Action::BiteInteraction> _biteInteraction;
    engine::Ref<TreeNutsConnector> _treeNutsConnector;
    engine::Routine _life;
};

}  // namespace QZ::Gimmick
