/*
 * Looks up mixer groups by name and turns linear volumes into decibels.
 */
#include "foundation/sound/AudioMixerManager.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Sound {

const MixerGroup& AudioMixerManager::Group(std::string_view name) const {
    const MixerGroup* group = GetAudioMixer().FindGroup(name);
    if (group == nullptr) throw std::runtime_error(fmt::format("the mixer has no group '{}'", name));
    return *group;
}

void AudioMixerManager::SetVolume(std::string_view parameter, float volume) {
    // A factor of 0.5 gives about -6 dB. Zero has no finite logarithm, so it takes the minimum;
    // factors above 1 are capped at 0 dB.
    const float decibels = volume > 0.0f ? 20.0f * std::log10(volume) : AudioMixer::kMinDecibels;
    GetAudioMixer().SetVolume(parameter, Clamp(decibels, AudioMixer::kMinDecibels, 0.0f));
}

}  // namespace Tuvesk::Vuvorire::Sound
