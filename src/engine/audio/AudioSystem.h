#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"

namespace engine {

/// Keeps the time of every playing source and, when there is a device, tells it each frame what is to be heard.
class AudioSystem final : public FrameSystem {
public:
    void Add(AudioSource& source);
    void Run(Phase phase) override;

    std::vector<AudioListener*> listeners;
    std::vector<ReverbZone*> zones;
    std::unique_ptr<SoundDevice> device;

private:
    struct Playback {
        Ref<AudioSource> source;
        std::optional<SoundDevice::Voice> voice;
        Vec3 position;  ///< In the frame before.
    };

    void UpdateEars();
    /// False when it is over.
    bool Step(Playback& playback);
    void Voice(Playback& playback);

    std::vector<Playback> _playbacks;
    Vec3 _earPosition;
    Quat _earRotation;
};

}  // namespace engine
