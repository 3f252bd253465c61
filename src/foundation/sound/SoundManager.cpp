/*
 * Turns sound keys into plays on audio sources that are built once and then reused. `Init` has to
 * run first, since the other calls rely on the table, the index, the distances and the sources
 * that it sets up. A play looks up the key's row, picks a source, and loads the row into the
 * manager's own handle, which cuts off older handles to that source. Only then is the source cued
 * and started. Row volumes and fades act on the sources, while the player's volume steps and mute
 * act on the mixer, so neither overwrites the other.
 */
#include "foundation/sound/SoundManager.h"

#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "foundation/models/OptionPlayerPrefs.h"
#include "foundation/sound/AudioMixerManager.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Sound {
namespace {

// Both are converted before the division, as whole numbers would turn 3 of 10 into 0 instead of
// 0.3. `valueMax` must not be 0.
float Fraction(int value, int valueMax) {
    return static_cast<float>(value) / static_cast<float>(valueMax);
}

// The time is set even for rows that start at 0, because a reused source may have been cued
// elsewhere by an earlier play.
void Cue(AudioSource& source, const SoundParameter& row) {
    source.SetPlayTime(row.IsRandom && row.Clip ? Random().Range(0.0f, row.Clip->Length()) : 0.0f);
}

void StopNow(const SoundSource& sound) {
    sound.Stop();
    if (AudioSource* source = sound.Source()) source->SetLooping(false);
}

/// It writes nothing once the source has been given another sound.
Tween TweenVolume(const SoundSource& sound, float to, float duration) {
    // Callers must pass a handle that still reaches its source. The tween starts at the present
    // volume, so a sound that is only at 0.3 fades on from 0.3 without a jump.
    const AudioSource& source = *sound.Source();
    // The handle is captured by value to keep its play number. A reference to the manager's handle
    // would move on to the next play, and an old fade would then change a new sound.
    return TweenValue(source, source.Volume(), to, duration, [sound](float volume) {
        if (AudioSource* current = sound.Source()) current->SetVolume(volume);
    });
}

// This must follow `SetParameterBGM` or `SetParameterSE`, which set the full volume. With a base
// of 0.8 the fade runs from 0 to 0.8.
void FadeIn(const SoundSource& sound, float duration) {
    sound.Source()->SetVolume(0.0f);
    TweenVolume(sound, sound.GetVolume(1.0f), duration);
}

void StopOver(const SoundSource& sound, float duration) {
    if (duration > 0.0f && sound.Source()) {
        // If the source is given another sound during the fade, this copy no longer reaches it,
        // and the new sound is not stopped.
        TweenVolume(sound, 0.0f, duration).OnComplete([sound] { StopNow(sound); });
    } else {
        StopNow(sound);
    }
}

}  // namespace

void SoundManager::Init(Transform* parent, Asset<SoundDataSet> dataTable, const SoundSetting& setting) {
    if (!dataTable) throw std::invalid_argument("the sound manager needs a sound table");
    _dataTable = std::move(dataTable);
    _setting = setting;
    _systemSoundSetting = SystemSoundSetting::LoadResource();
    BuildChannels(parent);
    BuildEffectSources(parent);
    // The index is built from `_dataTable`, and the stored volumes below are scaled by `_setting`,
    // so both members must be filled before these calls.
    IndexRows();
    LoadPlayerOptionData();
}

void SoundManager::BuildChannels(Transform* parent) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        Transform& holder = Object::Create(fmt::format("BGM_{:02}", channel), parent).GetTransform();
        for (int side = 0; side < 2; ++side) {
            auto& source = Object::Create(fmt::format("Channel_{:02}", side), &holder).AddComponent<AudioSource>();
            // A channel's position gives its direction only.
            source.SetRolloff(Rolloff::Custom);
            // `SetParameterBGM` leaves the rolloff alone, so this flat curve holds for every later
            // play on the channel.
            source.SetRolloffCurve(Curve::Constant(1.0f));
            _bgmChannel[channel].Channel[side] = SoundSource(source);
        }
    }
}

void SoundManager::BuildEffectSources(Transform* parent) {
    for (int index = 0; index < kEffectSourceCount; ++index) {
        Object& object = Object::Create(fmt::format("SE_{:02}", index), parent);
        auto& source = object.AddComponent<AudioSource>();
        auto& autoDisable = object.AddComponent<AudioSourceAutoDisable>();
        autoDisable.Init(source);
        _soundSE[index] = SoundSource(source, &autoDisable);
    }
}

void SoundManager::IndexRows() {
    _indexDic.clear();
    // Maps each key to its row's position in `Buffer`, counted from 0. The index goes stale if
    // rows are moved afterwards.
    for (int index = 0; const SoundParameter& row : _dataTable->Buffer) {
        if (!_indexDic.emplace(row.Key, index++).second) {
            throw std::invalid_argument(fmt::format("the sound table has two rows for {}", EnumName(row.Key)));
        }
    }
}

void SoundManager::LoadPlayerOptionData() {
    using namespace QZ::System::OptionPlayerPrefs;
    SetVolumeBGM(Load(BGM_OPTION_KEY, BGM_DEFAULT_VALUE), BGM_MAX_VALUE);
    SetVolumeSE(Load(SE_OPTION_KEY, SE_DEFAULT_VALUE), SE_MAX_VALUE);
}

// Step 5 of 10 with a master factor of 0.8 gives the mixer 0.4.
void SoundManager::SetVolumeBGM(int value, int valueMax) {
    AudioMixerManager::Instance()->SetBGMVolume(Fraction(value, valueMax) * _setting.MasterVolumeBGM());
}

void SoundManager::SetVolumeSE(int value, int valueMax) {
    AudioMixerManager::Instance()->SetSEVolume(Fraction(value, valueMax) * _setting.MasterVolumeSE());
}

void SoundManager::SetMute(bool value) {
    _setting.SetIsMute(value);
    AudioMixerManager::Instance()->SetMasterVolume(value ? 0.0f : 1.0f);
}

// The handle returned is a copy. It loses its hold once this side of the channel is given its next
// sound.
SoundSource SoundManager::PlayBGM(int channelIndex, SoundKey key, float duration, std::optional<Vec3> sourcePos,
                                  float overrideVolumeBase) {
    BGMChannel* channel = FindChannel(channelIndex);
    const SoundParameter* row = FindRow(key);
    if (channel == nullptr || row == nullptr) return {};

    // Sides are swapped only if there is something to fade out. Otherwise the active source is
    // loaded again, which replaces its old sound at once.
    if (duration > 0.0f && channel->Active().IsPlaying()) {
        // The fade-out must be started before the index flips, because `Active()` then means the
        // other side.
        StopOver(channel->Active(), duration);
        channel->BGMActiveBufferIndex = 1 - channel->BGMActiveBufferIndex;
    }
    // A reference is needed, so that the channel's own handle takes the new play number. If the
    // side is still fading out an older sound, that fade loses its hold here.
    SoundSource& sound = channel->Active();
    sound.SetParameterBGM(key, *row, _systemSoundSetting->MaxDistance(*row), overrideVolumeBase);
    if (duration > 0.0f) FadeIn(sound, duration);

    AudioSource& source = *sound.Source();
    if (sourcePos && !row->IsStereo) source.GetTransform().SetPosition(*sourcePos);
    Cue(source, *row);
    source.Play();
    return sound;
}

// Only the active side needs stopping, as a sound on the other side is already fading out.
void SoundManager::StopBGM(int channelIndex, float duration) {
    if (BGMChannel* channel = FindChannel(channelIndex)) StopOver(channel->Active(), duration);
}

void SoundManager::SwitchAmbient(std::span<const AmbientSound> ambientSounds) {
    const float fade = _systemSoundSetting->AmbientFadeDuration();
    for (int slot = 0; slot < kAmbientChannelCount; ++slot) {
        // Slots 0 to 7 become channels 1 to 8, which leaves channel 0 to the music. With three
        // loops, channels 1 to 3 take them and 4 to 8 fade out.
        const int channel = kMusicChannel + 1 + slot;
        if (slot >= std::ssize(ambientSounds)) {
            StopBGM(channel, fade);
            continue;
        }
        const AmbientSound& loop = ambientSounds[slot];
        // The handle is empty when the key has no row. The signal is then not raised, and the
        // channel has not been touched.
        if (const SoundSource sound = PlayBGM(channel, loop.SoundKey, fade, loop.SourcePos, loop.Volume)) {
            OnAmbientStarted(sound.Source()->GetObject(), loop.ParameterID);
        }
    }
}

SoundSource SoundManager::PlaySE(SoundKey key, Transform* target, bool enableFollow, float duration) {
    const SoundSource sound =
        target != nullptr ? PlaySE(key, target->Position(), target->Rotation()) : PlaySE(key, kZero);
    // Without a row, or at the row's limit, there is no `AutoDisable()` to use below.
    if (!sound) return {};
    if (enableFollow) sound.AutoDisable()->SetFollowTarget(target);
    if (duration > 0.0f) FadeIn(sound, duration);
    return sound;
}

SoundSource SoundManager::PlaySE(SoundKey key, const Vec3& position, const Quat& rotation) {
    const SoundSource sound = GetSoundSource(key);
    if (AudioSource* source = sound.Source()) {
        source->GetTransform().SetPose(position, rotation);
        source->Play();
    }
    return sound;
}

SoundSource SoundManager::GetRental(SoundKey key, Transform* trans, EventArgParameter type, float fadeTime) {
    // Tested here because `FindRow` would report a key that has no row.
    if (key == SoundKey::NoSet) return {};
    // Only `FollowTransform` keeps the sound on `trans`; the other values place it there once.
    return PlaySE(key, trans, type == EventArgParameter::FollowTransform, fadeTime);
}

void SoundManager::StopSE(const SoundSource& soundSource, float duration) {
    StopOver(soundSource, duration);
}

void SoundManager::StopAllSE() {
    std::ranges::for_each(_soundSE, StopNow);
}

void SoundManager::StopAllBGM() {
    // Both sides are stopped, so sounds that are still fading out end too.
    for (const BGMChannel& channel : _bgmChannel) std::ranges::for_each(channel.Channel, StopNow);
}

const SoundParameter* SoundManager::FindRow(SoundKey key) const {
    const auto index = _indexDic.find(key);
    if (index != _indexDic.end()) return _dataTable->GetParameter(index->second);
    ReportError(nullptr, fmt::format("the sound table has no row for {}", EnumName(key)));
    return nullptr;
}

SoundManager::BGMChannel* SoundManager::FindChannel(int channelIndex) {
    if (channelIndex >= 0 && channelIndex < kChannelCount) return &_bgmChannel[channelIndex];
    ReportError(nullptr, fmt::format("there is no sound channel {}", channelIndex));
    return nullptr;
}

SoundSource SoundManager::GetSoundSource(SoundKey key) {
    const SoundParameter* row = FindRow(key);
    // A handle keeps its key after the sound has ended, so the key alone would count finished
    // plays.
    const auto playsKey = [key](const SoundSource& sound) { return sound.Key() == key && sound.IsPlaying(); };
    if (row == nullptr || std::ranges::count_if(_soundSE, playsKey) >= row->MaxNum) return {};

    // With none idle, the search comes full circle and takes over the source that it began with.
    int chosen = _sePlayChannelIndex;
    // An active object marks a source as taken. If the search begins at 22, and 22 and 23 are
    // taken but 0 is not, it picks 0 and the next search begins at 1.
    for (int tried = 0; tried < kEffectSourceCount && _soundSE[chosen].Source()->GetObject().IsActive(); ++tried) {
        chosen = (chosen + 1) % kEffectSourceCount;
    }
    // Starting one further on spreads takeovers round the pool, so that rapid plays do not keep
    // cutting off the same source.
    _sePlayChannelIndex = (chosen + 1) % kEffectSourceCount;

    // The array's own handle must be changed, not a copy. A copy would advance the shared count
    // and leave the array's handle without a source for the next search.
    SoundSource& sound = _soundSE[chosen];
    sound.SetParameterSE(key, *row, _systemSoundSetting->MaxDistance(*row));
    sound.AutoDisable()->Rent();
    Cue(*sound.Source(), *row);
    return sound;
}

}  // namespace Tuvesk::Vuvorire::Sound
