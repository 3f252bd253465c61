#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <AL/alc.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"

namespace engine {

/// Mixes voices through OpenAL. It only pans and echoes: how loud each is has been worked out before.
class SoundDevice {
public:
    enum class Kind { Speakers, Loopback };
    using Voice = unsigned;

    struct Sound {
        float gain;
        float pitch;
        Vec3 offset;  ///< In the listener's space.
        float spatialBlend;
        bool loops;
        bool hasReverb;
    };

    /// Null when there is no such device.
    static std::unique_ptr<SoundDevice> Open(Kind kind);

    /// Takes over both.
    SoundDevice(ALCdevice& device, ALCcontext& context);
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Nothing when the device has no voice to spare. The voice is the caller's until it is stopped or released.
    std::optional<Voice> Start(const Asset<AudioClip>& clip, float time, const Sound& sound);
    void Update(Voice voice, const Sound& sound) const;
    void Stop(Voice voice);
    /// Lets it play to its end, and then takes it back.
    void Release(Voice voice);

    void SetReverb(ReverbPreset preset, float weight);
    /// For the loopback kind only.
    void Render(std::span<float> samples);

private:
    std::optional<Voice> TakeVoice();
    unsigned BufferOf(const Asset<AudioClip>& clip);

    ALCdevice& _device;
    ALCcontext& _context;
    std::vector<Voice> _voices;
    std::vector<Voice> _released;
    std::map<Asset<AudioClip>, unsigned> _buffers;
    unsigned _reverb = 0;
    unsigned _reverbSlot = 0;
    ReverbPreset _preset = ReverbPreset::Off;
};

}  // namespace engine
