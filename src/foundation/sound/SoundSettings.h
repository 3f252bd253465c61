#pragma once

#include "engine/animation/Curve.h"
#include "foundation/singletons/SingletonMonoBehavior.h"
#include "foundation/tables/SoundDataSet.h"

namespace Tuvesk::Vuvorire::Sound {

/// The factors that a sound manager's owner puts on the player's volume steps.
class SoundSetting {
public:
    static void Describe(engine::Schema<SoundSetting>& schema);

    float MasterVolumeBGM() const { return _volumeBGM; }
    float MasterVolumeSE() const { return _volumeSE; }
    bool IsMute() const { return _isMute; }
    void SetIsMute(bool isMute) { _isMute = isMute; }
    void Reset() { *this = {}; }

private:
    float _volumeBGM = 1.0f;
    float _volumeSE = 1.0f;
    bool _isMute = false;
};

/// How far each class of sound carries, and how slowly ambient loops change.
class SystemSoundSetting {
public:
    static void Describe(engine::Schema<SystemSoundSetting>& schema);

    /// The game's own. Throws when the resource is missing.
    static engine::Asset<SystemSoundSetting> LoadResource();

    /// The resource "SoundDataSet", unless the file names another table.
    const engine::Asset<SoundDataSet>& GetSoundDataSet() const;
    const engine::Curve& AttenuationCurve() const { return _attenuationCurve; }
    float AmbientFadeDuration() const { return _ambientFadeDuration; }
    void SetAmbientFadeDuration(float seconds) { _ambientFadeDuration = seconds; }
    float NearDistance() const { return _nearDistance; }
    void SetNearDistance(float distance) { _nearDistance = distance; }
    float MiddleDistance() const { return _middleDistance; }
    void SetMiddleDistance(float distance) { _middleDistance = distance; }
    float FarDistance() const { return _farDistance; }
    void SetFarDistance(float distance) { _farDistance = distance; }

    /// The distance at which a row's sound falls silent.
    float MaxDistance(const SoundParameter& param) const;

private:
    mutable engine::Asset<SoundDataSet> _soundDataSet;
    engine::Curve _attenuationCurve;
    float _ambientFadeDuration = 2.0f;  ///< seconds
    float _nearDistance = 10.0f;
    float _middleDistance = 40.0f;
    float _farDistance = 70.0f;
};

}  // namespace Tuvesk::Vuvorire::Sound

/// Hands the sound settings to components that were given none. Despite its name, the released game uses it.
class DebugAmbientSoundManager final
    : public Tuvesk::Vuvorire::Utility::SingletonMonoBehavior<DebugAmbientSoundManager> {
public:
    const engine::Asset<Tuvesk::Vuvorire::Sound::SystemSoundSetting>& GetSystemSoundSetting();

private:
    engine::Asset<Tuvesk::Vuvorire::Sound::SystemSoundSetting> _systemSoundSetting;
};
