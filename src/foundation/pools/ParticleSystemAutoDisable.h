#pragma once

#include "foundation/pools/ObjectPoolTarget.h"

namespace engine {
class ParticleSystem;
}

namespace TembrikLibrary {

/// A pooled particle effect, which is finished when its longest system has stopped playing.
class ParticleSystemAutoDisable : public ObjectPoolTarget {
public:
    static void Describe(engine::Schema<ParticleSystemAutoDisable>& schema);

    void Init() override;
    /// Restarts the effect even when it is busy, and keeps its scale.
    void RentalStart() override;

    engine::Ref<engine::ParticleSystem> GetParticle() const { return _particle; }
    void Play();
    void Stop();

private:
    bool IsReturnPool() const override;
    void ChooseLongestSystem();

    engine::Ref<engine::ParticleSystem> _particle;
    bool _isForcePlayAwake = true;
};

}  // namespace TembrikLibrary
