/*
 * Plays a particle effect each time it is rented, and watches one system, the longest, to tell
 * when the whole effect is over.
 */
#include "foundation/pools/ParticleSystemAutoDisable.h"

#include "engine/particles/ParticleSystem.h"

using namespace engine;

namespace TembrikLibrary {

void ParticleSystemAutoDisable::Describe(Schema<ParticleSystemAutoDisable>& schema) {
    schema.Field("_particle", &ParticleSystemAutoDisable::_particle)
        .Field("_isForcePlayAwake", &ParticleSystemAutoDisable::_isForcePlayAwake)
        .Operation("Play", &ParticleSystemAutoDisable::Play)
        .Operation("Stop", &ParticleSystemAutoDisable::Stop);
}

void ParticleSystemAutoDisable::Init() {
    // A system assigned in the scene is kept; the search, and with it the play-on-awake setting,
    // is then skipped.
    if (!_particle) ChooseLongestSystem();
    GetObject().SetActive(false);
}

void ParticleSystemAutoDisable::ChooseLongestSystem() {
    // Below any real length, so a system of length 0 can still be chosen. Lengths 2 + 0.5 and 2 +
    // 0 pick the first; a tie keeps the earlier one.
    float longest = -1.0f;
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        if (_isForcePlayAwake) system->SetPlayOnAwake(true);
        const float length = system->Duration() + system->StartDelay();
        if (length > longest) {
            longest = length;
            _particle = system;
        }
    }
}

void ParticleSystemAutoDisable::RentalStart() {
    // Going inactive first makes the activation a fresh one even for a busy object, which restarts
    // systems that play on awake.
    GetObject().SetActive(false);
    GetObject().SetActive(true);
}

void ParticleSystemAutoDisable::Play() {
    if (_particle) _particle->Play();
}

void ParticleSystemAutoDisable::Stop() {
    if (_particle) _particle->Stop();
}

bool ParticleSystemAutoDisable::IsReturnPool() const {
    return !_particle || !_particle->IsPlaying();
}

}  // namespace TembrikLibrary
