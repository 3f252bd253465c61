/*
 * Ties each handle to one play of a reused audio source. All copies share one count per source,
 * and every new play raises it and notes the number in the handle that began it. A handle whose
 * number is behind the count no longer gets the source from `Source()`.
 */
#include "foundation/sound/SoundSource.h"

#include "engine/audio/AudioSource.h"
#include "foundation/sound/AudioMixerManager.h"
#include "foundation/tables/SoundDataSet.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Sound {

void AudioSourceAutoDisable::Describe(Schema<AudioSourceAutoDisable>& schema) {
    schema.Field("_source", &AudioSourceAutoDisable::_source);
}

void AudioSourceAutoDisable::Init(AudioSource& source) {
    _source = &source;
}

bool AudioSourceAutoDisable::IsReturnPool() const {
    // A looping sound keeps its source out of the pool until it is stopped.
    return !_source || !_source->IsPlaying();
}

SoundSource::SoundSource(AudioSource& source, AudioSourceAutoDisable* autoDisable)
    : _source(&source), _autoDisable(autoDisable), _latestPlay(std::make_shared<std::uint64_t>(0)) {}

bool SoundSource::IsPlaying() const {
    const AudioSource* source = Source();
    return source != nullptr && source->IsPlaying();
}

void SoundSource::Stop() const {
    if (AudioSource* source = Source()) {
        source->Stop();
        // The count is not raised, so the handle still reaches the source after a stop.
        source->SetClip(nullptr);
    }
}

void SoundSource::SetParameterSE(SoundKey key, const SoundParameter& param, float maxDistance) {
    BeginPlay(key, param, maxDistance, param.Volume);
    _source->SetRolloff(Rolloff::Linear);
    _source->SetDopplerLevel(0.0f);
    _source->SetBypassReverbZones(!param.IsReverb);
}

void SoundSource::SetParameterBGM(SoundKey key, const SoundParameter& param, float maxDistance,
                                  float overrideVolumeBase) {
    // Rolloff is not set here, so the source keeps what it was built with.
    BeginPlay(key, param, maxDistance, overrideVolumeBase != 0.0f ? overrideVolumeBase : param.Volume);
    _source->SetDopplerLevel(1.0f);
    _source->SetBypassReverbZones(false);
}

void SoundSource::BeginPlay(SoundKey key, const SoundParameter& param, float maxDistance, float volumeBase) {
    // Uses `_source` directly, as even a handle that has fallen behind may begin a new play. A
    // default-made handle has no source and must not get here.
    AudioSource& source = *_source;
    const AudioMixerManager& mixer = *AudioMixerManager::Instance();
    source.SetOutput(param.Output == SoundParameter::OutputType::SE ? &mixer.SEGroup() : &mixer.BGMGroup());

    // If the count was 3, this play becomes 4, and copies that still hold 3 lose the source.
    _play = ++*_latestPlay;
    _key = key;
    _volumeBase = volumeBase;
    source.SetClip(param.Clip);
    source.SetVolume(volumeBase);
    source.SetSpatialBlend(param.IsStereo ? 0.0f : 1.0f);
    source.SetMaxDistance(maxDistance);
    source.SetLooping(param.IsLoop);
}

}  // namespace Tuvesk::Vuvorire::Sound
