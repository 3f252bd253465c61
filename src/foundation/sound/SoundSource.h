#pragma once

#include <cstdint>
#include <memory>

#include "foundation/pools/ObjectPoolTarget.h"
#include "keys/SoundKey.h"

struct SoundParameter;

namespace engine {
class AudioSource;
}

namespace Tuvesk::Vuvorire::Sound {

/// Returns an effect source to its pool when its sound has ended.
class AudioSourceAutoDisable final : public TembrikLibrary::ObjectPoolTarget {
public:
    static void Describe(engine::Schema<AudioSourceAutoDisable>& schema);

    using ObjectPoolTarget::Init;
    void Init(engine::AudioSource& source);

private:
    bool IsReturnPool() const override;

    engine::Ref<engine::AudioSource> _source;
};

/// A handle to one play of one sound; keep it by value to stop or fade that sound. The audio sources are reused, and
/// once its own has been given another sound, a handle no longer reaches it. A default-made one stands for no sound.
class SoundSource {
public:
    SoundSource() = default;
    /// Takes charge of an audio source. `autoDisable` is for effect sources.
    explicit SoundSource(engine::AudioSource& source, AudioSourceAutoDisable* autoDisable = nullptr);

    /// It stands for a sound, whatever has become of that since.
    explicit operator bool() const { return _latestPlay != nullptr; }
    SoundKey Key() const { return _key; }
    bool IsPlaying() const;
    /// At once. Harmless when the sound is over, or there is none.
    void Stop() const;

    /// Both are absent once the source has been given another sound.
    engine::Ref<engine::AudioSource> Source() const { return IsCurrent() ? _source : nullptr; }
    engine::Ref<AudioSourceAutoDisable> AutoDisable() const { return IsCurrent() ? _autoDisable : nullptr; }

    /// The volume at some point of a fade from 0 to 1.
    float GetVolume(float crossFadeRate) const { return _volumeBase * crossFadeRate; }

    /// Each readies the source for a new play, which earlier copies of this handle do not reach.
    void SetParameterSE(SoundKey key, const SoundParameter& param, float maxDistance);
    /// An `overrideVolumeBase` of 0 stands for the row's volume.
    void SetParameterBGM(SoundKey key, const SoundParameter& param, float maxDistance, float overrideVolumeBase);

private:
    bool IsCurrent() const { return _latestPlay != nullptr && *_latestPlay == _play; }
    void BeginPlay(SoundKey key, const SoundParameter& param, float maxDistance, float volumeBase);

    engine::Ref<engine::AudioSource> _source;
    engine::Ref<AudioSourceAutoDisable> _autoDisable;
    float _volumeBase = 1.0f;
    SoundKey _key = SoundKey::NoSet;
    std::uint64_t _play = 0;
    std::shared_ptr<std::uint64_t> _latestPlay;  ///< Shared by all handles to the audio source.
};

}  // namespace Tuvesk::Vuvorire::Sound
