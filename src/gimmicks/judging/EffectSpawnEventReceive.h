#pragma once

#include <vector>

#include "core/effects/EffectManager.h"
#include "gimmicks/judging/GimmickEventReceiver.h"

namespace engine {
class ParticleSystem;
}

/// A receiver that plays effects from when it is complete until it no longer is.
class EffectSpawnEventReceive : public QZ::System::GimmickEventReceiver {
public:
    static void Describe(engine::Schema<EffectSpawnEventReceive>& schema);

    virtual EffectKey GetEffectKey() const { return _effectKey; }
    virtual void CheckEffectKeyValue() {}

private:
    void Start() override;
    void OnCompleteBegin() override;
    void OnCompleteEnd() override;
    void StopParticles() const;

    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    std::vector<engine::Ref<engine::Transform>> _spawnPoints;  ///< each gets a pooled effect of its own scale
    EffectKey _effectKey = EffectKey::NoSet;

    std::vector<EffectManager::Effect> _spawnParticles;
};
