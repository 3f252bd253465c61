/*
 * Binds the sound settings to their data fields, loads them, and turns a row's distance class into
 * the distance that `SoundManager` gives its sources. The assets that are fetched on demand are
 * kept after the first successful request.
 */
#include "foundation/sound/SoundSettings.h"

using namespace engine;
using Tuvesk::Vuvorire::Sound::SystemSoundSetting;

namespace Tuvesk::Vuvorire::Sound {

void SoundSetting::Describe(Schema<SoundSetting>& schema) {
    schema.Field("_volumeBGM", &SoundSetting::_volumeBGM)
        .Field("_volumeSE", &SoundSetting::_volumeSE)
        .Field("_isMute", &SoundSetting::_isMute);
}

void SystemSoundSetting::Describe(Schema<SystemSoundSetting>& schema) {
    schema.Field("_soundDataSet", &SystemSoundSetting::_soundDataSet)
        .Field("_attenuationCurve", &SystemSoundSetting::_attenuationCurve)
        .Field("_ambientFadeDuration", &SystemSoundSetting::_ambientFadeDuration)
        .Field("_nearDistance", &SystemSoundSetting::_nearDistance)
        .Field("_middleDistance", &SystemSoundSetting::_middleDistance)
        .Field("_farDistance", &SystemSoundSetting::_farDistance);
}

Asset<SystemSoundSetting> SystemSoundSetting::LoadResource() {
    return Resources::Load<SystemSoundSetting>("resources/SystemSoundSetting");
}

const Asset<SoundDataSet>& SystemSoundSetting::GetSoundDataSet() const {
    // The member is `mutable` so that this const getter can fill it. A table named in the settings
    // file is already there and is not replaced.
    if (!_soundDataSet) _soundDataSet = Resources::Find<SoundDataSet>("SoundDataSet");
    return _soundDataSet;
}

// `OverrideMaxDist` counts only for `Override`: a value of 25 gives 25 there, while a `Near` row
// gives `_nearDistance` whatever it holds. `None` leaves the switch and gives 0.
float SystemSoundSetting::MaxDistance(const SoundParameter& param) const {
    switch (param.DistMax) {
        case SoundParameter::DistLimit::Near: return _nearDistance;
        case SoundParameter::DistLimit::Middle: return _middleDistance;
        case SoundParameter::DistLimit::Far: return _farDistance;
        case SoundParameter::DistLimit::Override: return param.OverrideMaxDist;
        case SoundParameter::DistLimit::None: break;
    }
    return 0.0f;
}

}  // namespace Tuvesk::Vuvorire::Sound

const Asset<SystemSoundSetting>& DebugAmbientSoundManager::GetSystemSoundSetting() {
    // `LoadResource` throws when the resource is missing, so the member stays empty and the next
    // call tries again.
    if (!_systemSoundSetting) _systemSoundSetting = SystemSoundSetting::LoadResource();
    return _systemSoundSetting;
}
