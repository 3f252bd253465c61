/*
 * Listeners and reverb zones enter themselves in the audio system's lists while enabled, in the
 * order of enabling, and the system reads the lists as it updates the ears.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::OnEnable() {
    Service<AudioSystem>().listeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Service<AudioSystem>().listeners, this);
}

void ReverbZone::Describe(Schema<ReverbZone>& schema) {
    schema.Field("preset", &ReverbZone::_preset)
        .Field("minDistance", &ReverbZone::_minDistance)
        .Field("maxDistance", &ReverbZone::_maxDistance);
}

void ReverbZone::OnEnable() {
    Service<AudioSystem>().zones.push_back(this);
}

void ReverbZone::OnDisable() {
    std::erase(Service<AudioSystem>().zones, this);
}

float ReverbZone::WeightAt(const Vec3& listener) const {
    const float distance = Distance(listener, GetTransform().Position());
    if (distance <= _minDistance) return 1.0f;
    // With distances 10 and 15, a listener at 12 gets (15 - 12) / 5 = 0.6. Equal distances never
    // get here, so the range is not zero wide.
    return distance >= _maxDistance ? 0.0f : InverseLerp(_maxDistance, _minDistance, distance);
}

}  // namespace engine
