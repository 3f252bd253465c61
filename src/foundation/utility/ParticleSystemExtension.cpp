/*
 * Puts a null test before each playback call, so that a caller such as `Bomb` can pass an optional
 * effect without testing it first.
 */
#include "foundation/utility/ParticleSystemExtension.h"

#include "engine/particles/ParticleSystem.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Extension::ParticleSystemExtension {

void SafePlay(ParticleSystem* particle) {
    if (particle != nullptr) particle->Play();
}

void SafeStop(ParticleSystem* particle) {
    if (particle != nullptr) particle->Stop();
}

void SafePause(ParticleSystem* particle) {
    if (particle != nullptr) particle->Pause();
}

}  // namespace Tuvesk::Vuvorire::Extension::ParticleSystemExtension
