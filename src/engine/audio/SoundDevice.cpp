/*
 * Plays clips through OpenAL on sources that are kept and used again. `Start` gets the clip's
 * buffer, takes a voice, writes its settings with `Update` and only then plays it; a voice handed
 * back waits in `_released` until `TakeVoice` finds it silent. Voices with reverb all feed one
 * effect slot, which `SetReverb` loads. The `al` calls act on whichever context is current, and
 * the constructor makes its own current for the whole process.
 */
#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx-presets.h>

#include "engine/audio/AudioOutput.h"

namespace engine {
namespace {

/// A sound nearer than this surrounds the listener more and more, so that it never jumps from ear to ear.
constexpr float kSourceRadius = 1.0f;
/// Where a fully positioned sound is put at most. Only its direction counts.
constexpr float kPanDistance = 4.0f;

// `Off` falls to the default too, but the room's figures are not heard then, as `SetReverb`
// empties the slot.
EFXEAXREVERBPROPERTIES PropertiesOf(ReverbPreset preset) {
    switch (preset) {
        case ReverbPreset::Hall: return EFX_REVERB_PRESET_CASTLE_HALL;
        case ReverbPreset::Cave: return EFX_REVERB_PRESET_CAVE;
        case ReverbPreset::Forest: return EFX_REVERB_PRESET_FOREST;
        case ReverbPreset::Mountains: return EFX_REVERB_PRESET_MOUNTAINS;
        default: return EFX_REVERB_PRESET_ROOM;
    }
}

void Configure(ALuint effect, const EFXEAXREVERBPROPERTIES& reverb) {
    // The type comes first, because it decides which parameters the effect accepts.
    alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    alEffectf(effect, AL_REVERB_DENSITY, reverb.flDensity);
    alEffectf(effect, AL_REVERB_DIFFUSION, reverb.flDiffusion);
    alEffectf(effect, AL_REVERB_GAIN, reverb.flGain);
    alEffectf(effect, AL_REVERB_GAINHF, reverb.flGainHF);
    alEffectf(effect, AL_REVERB_DECAY_TIME, reverb.flDecayTime);
    alEffectf(effect, AL_REVERB_DECAY_HFRATIO, reverb.flDecayHFRatio);
    alEffectf(effect, AL_REVERB_REFLECTIONS_GAIN, reverb.flReflectionsGain);
    alEffectf(effect, AL_REVERB_REFLECTIONS_DELAY, reverb.flReflectionsDelay);
    alEffectf(effect, AL_REVERB_LATE_REVERB_GAIN, reverb.flLateReverbGain);
    alEffectf(effect, AL_REVERB_LATE_REVERB_DELAY, reverb.flLateReverbDelay);
}

// A voice that was never played, or whose state can't be read, counts as silent and may be used
// again.
bool IsSounding(ALuint voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open(Kind kind) {
    // Pairs of a key and its value, ended by a zero. Only the loopback kind asks for a format;
    // speakers keep the device's own.
    constexpr std::array<ALCint, 7> kLoopbackFormat{ALC_FORMAT_CHANNELS_SOFT,
                                                    ALC_STEREO_SOFT,
                                                    ALC_FORMAT_TYPE_SOFT,
                                                    ALC_FLOAT_SOFT,
                                                    ALC_FREQUENCY,
                                                    kLoopbackSampleRate,
                                                    0};

    const bool isLoopback = kind == Kind::Loopback;
    ALCdevice* device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device == nullptr) return nullptr;
    ALCcontext* context = alcCreateContext(device, isLoopback ? kLoopbackFormat.data() : nullptr);
    if (context == nullptr) {
        // Nothing owns the device until the constructor takes it over, so it has to be closed
        // here.
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<SoundDevice>(*device, *context);
}

SoundDevice::SoundDevice(ALCdevice& device, ALCcontext& context) : _device(device), _context(context) {
    // Everything below needs a current context, so this comes first.
    alcMakeContextCurrent(&_context);
    // With no distance model, a source 4 units away is as loud as one at 1, so the place set in
    // `Update` gives direction without changing the gain.
    alDistanceModel(AL_NONE);
    alGenEffects(1, &_reverb);
    alGenAuxiliaryEffectSlots(1, &_reverbSlot);
}

SoundDevice::~SoundDevice() {
    // Sources go first: a buffer or an effect slot can't be deleted while a source still uses it.
    // `_voices` holds released voices as well, so one pass is enough. The context must no longer
    // be current when it is destroyed, and the device closes last.
    alDeleteSources(static_cast<ALsizei>(_voices.size()), _voices.data());
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alDeleteAuxiliaryEffectSlots(1, &_reverbSlot);
    alDeleteEffects(1, &_reverb);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(&_context);
    alcCloseDevice(&_device);
}

std::optional<SoundDevice::Voice> SoundDevice::Start(const Asset<AudioClip>& clip, float time, const Sound& sound) {
    // The buffer is fetched before the voice, so a clip is decoded and kept even when no voice is
    // left.
    const ALuint buffer = BufferOf(clip);
    const std::optional<Voice> voice = TakeVoice();
    if (!voice) return {};
    // OpenAL refuses a new buffer on a source that is playing, hence `TakeVoice` gives out silent
    // ones only. The offset counts within the buffer, so it follows.
    alSourcei(*voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(*voice, AL_SEC_OFFSET, time);
    Update(*voice, sound);
    alSourcePlay(*voice);
    return voice;
}

void SoundDevice::Update(Voice voice, const Sound& sound) const {
    // An offset of (0, 0, 10) is cut to (0, 0, 4); a blend of 0.5 makes it (0, 0, 2), written as z
    // = -2. A blend of 0.1 leaves 0.4, inside the source radius, so the sound spreads around the
    // listener.
    const Vec3 place = ClampLength(sound.offset, kPanDistance) * sound.spatialBlend;
    alSource3f(voice, AL_POSITION, place.x, place.y, -place.z);  // OpenAL's listener faces -z.
    // Set outright, since by default OpenAL Soft places mono sounds only and would leave a stereo
    // clip where it is.
    alSourcei(voice, AL_SOURCE_SPATIALIZE_SOFT, sound.spatialBlend > 0.0f ? AL_TRUE : AL_FALSE);
    alSourcef(voice, AL_GAIN, sound.gain);
    alSourcef(voice, AL_PITCH, sound.pitch);
    alSourcei(voice, AL_LOOPING, sound.loops ? AL_TRUE : AL_FALSE);
    const ALint slot = sound.hasReverb ? static_cast<ALint>(_reverbSlot) : AL_EFFECTSLOT_NULL;
    alSource3i(voice, AL_AUXILIARY_SEND_FILTER, slot, 0, AL_FILTER_NULL);
}

void SoundDevice::Stop(Voice voice) {
    alSourceStop(voice);
    Release(voice);
}

// Hand a voice in once for each `Start`: listed twice, it could be given to two later sounds. One
// that still loops keeps sounding and so is not taken back.
void SoundDevice::Release(Voice voice) {
    _released.push_back(voice);
}

void SoundDevice::SetReverb(ReverbPreset preset, float weight) {
    if (preset != _preset) {
        _preset = preset;
        Configure(_reverb, PropertiesOf(preset));
        const ALint effect = preset == ReverbPreset::Off ? AL_EFFECT_NULL : static_cast<ALint>(_reverb);
        // A slot takes a copy of the effect's parameters when it is attached, so each new
        // configuration has to be attached again. The weight below is written at every call and
        // can fade without that.
        alAuxiliaryEffectSloti(_reverbSlot, AL_EFFECTSLOT_EFFECT, effect);
    }
    if (preset != ReverbPreset::Off) alAuxiliaryEffectSlotf(_reverbSlot, AL_EFFECTSLOT_GAIN, weight);
}

void SoundDevice::Render(std::span<float> samples) {
    // OpenAL counts frames, and a stereo frame is two floats: 512 samples are 256 frames.
    alcRenderSamplesSOFT(&_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

std::optional<SoundDevice::Voice> SoundDevice::TakeVoice() {
    if (const auto idle = std::ranges::find_if_not(_released, IsSounding); idle != _released.end()) {
        const Voice voice = *idle;
        _released.erase(idle);
        return voice;
    }
    ALuint voice = 0;
    alGenSources(1, &voice);
    if (voice == 0) return {};
    // The radius stays with the source, so it is set once, when the source is made.
    alSourcef(voice, AL_SOURCE_RADIUS, kSourceRadius);
    return _voices.emplace_back(voice);
}

unsigned SoundDevice::BufferOf(const Asset<AudioClip>& clip) {
    // A clip that fails to decode keeps the null buffer, so that it is reported once and silent from then on.
    const auto [entry, isNew] = _buffers.try_emplace(clip, 0);
    // A reference into the map, so the name generated below is stored for the next call.
    ALuint& buffer = entry->second;
    if (!isNew) return buffer;
    const std::vector<std::int16_t> samples = clip->Decode();
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the vector may go when this returns.
    alBufferData(buffer, clip->ChannelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), clip->SampleRate());
    return buffer;
}

}  // namespace engine
