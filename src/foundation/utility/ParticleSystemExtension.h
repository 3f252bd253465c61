#pragma once

namespace engine {
class ParticleSystem;
}

/// Each does nothing without a particle system.
namespace Tuvesk::Vuvorire::Extension::ParticleSystemExtension {

void SafePlay(engine::ParticleSystem* particle);
void SafeStop(engine::ParticleSystem* particle);
void SafePause(engine::ParticleSystem* particle);

}  // namespace Tuvesk::Vuvorire::Extension::ParticleSystemExtension
