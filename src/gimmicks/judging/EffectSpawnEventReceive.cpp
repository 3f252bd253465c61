/*
 * Ties effects to the completion of the receiver. The begin rents one effect for each spawn point
 * and plays the listed particle systems; the end stops both kinds and forgets the rented ones.
 */
#include "gimmicks/judging/EffectSpawnEventReceive.h"

#include "core/hub/SystemManager.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/utility/ParticleSystemExtension.h"

using namespace engine;
using namespace Tuvesk::Vuvorire::Extension::ParticleSystemExtension;
using QZ::System::SystemManager;

void EffectSpawnEventReceive::Describe(Schema<EffectSpawnEventReceive>& schema) {
    schema.Base<GimmickEventReceiver>()
        .Field("_particles", &EffectSpawnEventReceive::_particles)
        .Field("_spawnPoints", &EffectSpawnEventReceive::_spawnPoints)
        .Field("_effectKey", &EffectSpawnEventReceive::_effectKey);
}

void EffectSpawnEventReceive::Start() {
    // Without the base call the index table would stay empty, and any result of the key would
    // complete the receiver.
    GimmickEventReceiver::Start();
    StopParticles();
}

void EffectSpawnEventReceive::OnCompleteBegin() {
    GimmickEventReceiver::OnCompleteBegin();
    SystemManager* hub = SystemManager::Instance();
    // Without a hub the listed particle systems are not played either, though the begin event has
    // been raised.
    if (hub == nullptr) return;
    for (const Ref<Transform>& point : _spawnPoints) {
        const auto effect = hub->Effect().GetRental(_effectKey, *point, EventArgParameter::FollowTransform);
        if (!effect) continue;
        // Set at each rental, since a pooled effect may still have the scale of an earlier use.
        effect->GetTransform().SetLocalScale(point->LocalScale());
        _spawnParticles.push_back(effect);
    }
    for (ParticleSystem* particles : _particles) SafePlay(particles);
}

void EffectSpawnEventReceive::OnCompleteEnd() {
    GimmickEventReceiver::OnCompleteEnd();
    for (const EffectManager::Effect& effect : _spawnParticles) {
        if (effect) effect->Stop();
    }
    // Emptied so that the next end stops only what was rented since. An end without a begin finds
    // the list empty.
    _spawnParticles.clear();
    StopParticles();
}

void EffectSpawnEventReceive::StopParticles() const {
    for (ParticleSystem* particles : _particles) SafeStop(particles);
}
