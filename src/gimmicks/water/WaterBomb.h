#pragma once

#include <span>

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"
#include "gimmicks/nuts/ITreeNuts.h"
#include "keys/SoundKey.h"

namespace engine {
class Animator;
class Body;
class Collider;
class ParticleSystem;
class Renderer;
struct ParticleCollision;
}  // namespace engine

namespace QZ::Gimmick {

class TreeNutsConnector;

/// For a component beside a collider, to be told how many water particles struck it.
class IParticleCollisionOther {
public:
    virtual void ReceiveCollisionEvent(engine::Object& sender, int hitNum) = 0;

protected:
    ~IParticleCollisionOther() = default;
};

/// Passes its particle system's hits on to what they struck.
class WaterParticleCollision : public engine::Component {
public:
    static void Describe(engine::Schema<WaterParticleCollision>& /*schema*/) {}

private:
    void Start() override;
    void OnParticleCollision(engine::Object& other, std::span<const engine::ParticleCollision> hits);

    engine::Ref<engine::ParticleSystem> _particleSystem;
};

/// A water nut that bursts when it hits something or touches fire, and throws a splash. It is never counted as loose.
class WaterBomb : public engine::Component, public ITreeNuts, public engine::ContactListener {
public:
    static void Describe(engine::Schema<WaterBomb>& schema);

    QZ::Gimmick::TreeNutsType TreeNutsType() const override { return TreeNutsType::WaterBombNuts; }
    void Disconnected() override {}
    void ForceDestroy() override {}
    bool HasBurst() const { return _hasBurst; }

    /// Once; the splash comes from the point, or from where it stands without one.
    void Explosion(bool hitPointEnable, const engine::Vec3& hitPoint, const engine::Vec3& hitNormal);

private:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::ParticleSystem> _effectParent;
    engine::Ref<TreeNutsConnector> _tree;
    engine::Ref<engine::Renderer> _cashedRenderer;
    std::vector<engine::Ref<engine::Body>> _freezeBodies;

    engine::Ref<engine::Collider> _cashedCollider;
    float _meshDisableTimer = -1.0f;
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    bool _hasStarted = false;
    bool _hasBurst = false;
};

/// Flames that enough water puts out, for good.
class CampFire : public engine::Component, public IParticleCollisionOther {
public:
    static void Describe(engine::Schema<CampFire>& schema);

    void ReceiveCollisionEvent(engine::Object& sender, int hitNum) override;
    void ReceiveWater(int hitNum);
    /// Puts it out at once.
    void Test() { ReceiveWater(100); }
    bool IsBurning() const { return _enable; }

    engine::Signal<> OnFireOut;

private:
    void OnEnable() override;

    int HP = 10;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<engine::Collider> _disableCollider;
    bool _enable = true;
};

/// A water plant that grows at its first watering, and then opens the move points and press colliders on it.
class Jack : public engine::Component, public IParticleCollisionOther {
public:
    enum class Status { Idle, GrowUpBegin, GrowUpEnd };

    static void Describe(engine::Schema<Jack>& schema);

    void ReceiveCollisionEvent(engine::Object& sender, int hitNum) override;
    Status GetStatus() const { return _status; }
    /// Stands grown at once, quietly, as when a stage loads after it was watered.
    void GrowAtOnce();

    engine::Signal<> OnGrowBegin;
    engine::Signal<> OnGrown;

private:
    void Start() override;
    void Update() override;
    void GrowUp();

    SoundKey _grownSoundKey = SoundKey::JNG_GIMMICK_CLEAR;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::ParticleSystem> _idleEffect;
    std::vector<engine::Ref<engine::ParticleSystem>> _growUpEffects;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    Status _status = Status::Idle;
};

}  // namespace QZ::Gimmick
