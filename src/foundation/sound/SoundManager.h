#pragma once

#include <array>
#include <optional>
#include <span>
#include <unordered_map>

#include "foundation/sound/AmbientSound.h"
#include "foundation/sound/SoundSettings.h"
#include "foundation/sound/SoundSource.h"
#include "foundation/tables/EventArgParameter.h"

namespace Tuvesk::Vuvorire::Sound {

/// Plays every sound by key: music on channel 0, ambient loops on the other channels, and effects on pooled sources.
/// Durations are fades, in scaled seconds. A key with no row, or a wrong channel, is reported and plays nothing.
class SoundManager {
public:
    static constexpr int kMusicChannel = 0;
    static constexpr int kAmbientChannelCount = 8;
    static constexpr int kChannelCount = 1 + kAmbientChannelCount;
    static constexpr int kEffectSourceCount = 24;

    /// Builds all sources under `parent` and applies the stored volume steps. Throws for two rows with one key.
    void Init(engine::Transform* parent, engine::Asset<SoundDataSet> dataTable, const SoundSetting& setting);

    void SetVolumeBGM(int value, int valueMax);
    void SetVolumeSE(int value, int valueMax);
    void SetMute(bool value);

    /// Cross-fades with what the channel plays, or replaces it at once. A stereo row ignores `sourcePos`, and an
    /// `overrideVolumeBase` of 0 stands for the row's volume.
    SoundSource PlayBGM(int channelIndex, SoundKey key, float duration = 0.0f,
                        std::optional<engine::Vec3> sourcePos = {}, float overrideVolumeBase = 0.0f);
    void StopBGM(int channelIndex, float duration = 0.0f);
    /// Cross-fades the ambient channels to the first eight of these loops, and fades out the channels left over.
    void SwitchAmbient(std::span<const AmbientSound> ambientSounds);

    // Each of these gives no sound when the row's `MaxNum` are playing already.
    SoundSource PlaySE(SoundKey key, engine::Transform* target, bool enableFollow, float duration = 0.0f);
    SoundSource PlaySE(SoundKey key, const engine::Vec3& position, const engine::Quat& rotation = engine::kIdentity);
    SoundSource PlaySE(SoundKey key, engine::Transform* followTarget) { return PlaySE(key, followTarget, true); }
    /// `PlaySE` for scene-set values: `NoSet` is no error here.
    SoundSource GetRental(SoundKey key, engine::Transform* trans, EventArgParameter type, float fadeTime = 0.0f);
    /// Harmless when the sound is over, or there is none.
    void StopSE(const SoundSource& soundSource, float duration = 0.0f);

    void StopAllSE();
    void StopAllBGM();

    /// An ambient loop has started: its source's object, and its record's `ParameterID`.
    engine::Signal<engine::Object&, int> OnAmbientStarted;

private:
    /// One source plays, and the other takes the next cross-fade.
    struct BGMChannel {
        SoundSource& Active() { return Channel[BGMActiveBufferIndex]; }

        std::array<SoundSource, 2> Channel;
        int BGMActiveBufferIndex = 0;
    };

    void BuildChannels(engine::Transform* parent);
    void BuildEffectSources(engine::Transform* parent);
    void IndexRows();
    void LoadPlayerOptionData();

    const SoundParameter* FindRow(SoundKey key) const;
    BGMChannel* FindChannel(int channelIndex);
    SoundSource GetSoundSource(SoundKey key);

    engine::Asset<SoundDataSet> _dataTable;
    engine::Asset<SystemSoundSetting> _systemSoundSetting;
    SoundSetting _setting;
    std::unordered_map<SoundKey, int> _indexDic;
    std::array<BGMChannel, kChannelCount> _bgmChannel;
    std::array<SoundSource, kEffectSourceCount> _soundSE;
    int _sePlayChannelIndex = 0;  ///< Where the search for a free effect source begins.
};

}  // namespace Tuvesk::Vuvorire::Sound
