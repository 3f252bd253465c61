#pragma once

#include "gimmicks/bombs/Bomb.h"

namespace engine {
class ParticleSystem;
}

namespace QZ::AI {

/// The cannon's ammunition in the boss's hall: once lit it goes off at its first contact, unless the battle has made
/// it a dud, which burns out where it lands and vanishes.
class KingMolochBomb : public QZ::Gimmick::Bomb {
public:
    static void Describe(engine::Schema<KingMolochBomb>& schema);

    bool IsUnexplodedBomb() const { return _isUnexplodedBomb; }
    void SetIsUnexplodedBomb(bool unexploded) { _isUnexplodedBomb = unexploded; }
    bool HasUnexploded() const { return _hasUnexploded; }
    /// It has gone off, been put out or become a dud.
    bool IsSpent() const { return _hasUnexploded || !IsCatchedFire(); }

    /// Makes it a dud at once: the fuse stops with its fire and sound, so it can no longer go off.
    void Unexplode();
    void Explode();
    void Stop();
    void StopSE();

protected:
    void SetUp() override;
    void OnCollision(const engine::Collision& collision) override;

private:
    engine::Routine LostEffect();

    engine::Ref<engine::ParticleSystem> _bomberPerticle;
    engine::Ref<engine::ParticleSystem> _fireParticle;
    engine::Ref<engine::ParticleSystem> _smokeParticle;
    float _lostDuration = 5.0f;  ///< seconds a dud lies before it vanishes
    bool _isUnexplodedBomb = false;
    bool _hasUnexploded = false;
};

}  // namespace QZ::AI
