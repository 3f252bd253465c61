#pragma once

#include "engine/audio/AudioMixer.h"
#include "foundation/singletons/SingletonMonoBehavior.h"

namespace Tuvesk::Vuvorire::Sound {

/// Finds the mixer's groups and sets their volumes, given as linear factors from 0 to 1.
class AudioMixerManager final : public Utility::SingletonMonoBehavior<AudioMixerManager> {
public:
    engine::AudioMixer& GetAudioMixer() const { return engine::Service<engine::AudioMixer>(); }

    /// Each throws when the mixer has no such group.
    const engine::MixerGroup& MasterGroup() const { return Group("Master"); }
    const engine::MixerGroup& BGMGroup() const { return Group("BGM"); }
    const engine::MixerGroup& SEGroup() const { return Group("SE"); }

    void SetMasterVolume(float volume) { SetVolume("MasterVolume", volume); }
    void SetBGMVolume(float volume) { SetVolume("BGMVolume", volume); }
    void SetSEVolume(float volume) { SetVolume("SEVolume", volume); }

private:
    const engine::MixerGroup& Group(std::string_view name) const;
    void SetVolume(std::string_view parameter, float volume);
};

}  // namespace Tuvesk::Vuvorire::Sound
