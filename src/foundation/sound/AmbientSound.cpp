/*
 * Binds the ambient sound types to their schemas and holds the two lookups that need more than an
 * accessor: changing the volume of a stage entry, and finding the sound settings for a source.
 * Nothing here plays a sound. The schema names repeat the members' spelling exactly, as in
 * `_paramterList`.
 */
#include "foundation/sound/AmbientSound.h"

#include "foundation/sound/SoundSettings.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Sound {

void AmbientSound::Describe(Schema<AmbientSound>& schema) {
    schema.Required("SoundKey", &AmbientSound::SoundKey)
        .Field("Volume", &AmbientSound::Volume)
        .Field("SourcePos", &AmbientSound::SourcePos)
        .Field("AmbientSoundSourceId", &AmbientSound::AmbientSoundSourceId)
        .Field("ParameterID", &AmbientSound::ParameterID);
}

void AmbientSoundData::Parameter::Describe(Schema<Parameter>& schema) {
    schema.Field("InteractiveAmbientSoundID", &Parameter::InteractiveAmbientSoundID)
        .Field("IsDirty", &Parameter::IsDirty)
        .Required("AmbientSound", &Parameter::AmbientSound);
}

void AmbientSoundData::Describe(Schema<AmbientSoundData>& schema) {
    schema.Field("_paramterList", &AmbientSoundData::_paramterList);
}

void AmbientSoundData::ReplaceParameter(const Parameter& newParam) {
    const auto entry = std::ranges::find_if(_paramterList, [&](const Parameter& candidate) {
        return candidate.InteractiveAmbientSoundID == newParam.InteractiveAmbientSoundID &&
               candidate.AmbientSound.SoundKey == newParam.AmbientSound.SoundKey;
    });
    if (entry == _paramterList.end()) {
        throw std::invalid_argument(fmt::format("ambient group {} has no {}", newParam.InteractiveAmbientSoundID,
                                                EnumName(newParam.AmbientSound.SoundKey)));
    }
    entry->AmbientSound.Volume = newParam.AmbientSound.Volume;
}

void AmbientSoundSource::Describe(Schema<AmbientSoundSource>& schema) {
    schema.Field("_ambeitnSoundKey", &AmbientSoundSource::_ambeitnSoundKey)
        .Field("_id", &AmbientSoundSource::_id)
        .Field("_enableOverrideMaxDistance", &AmbientSoundSource::_enableOverrideMaxDistance)
        .Field("_overrideMaxDistance", &AmbientSoundSource::_overrideMaxDistance)
        .Field("_enableOverrideMaxVolume", &AmbientSoundSource::_enableOverrideMaxVolume)
        .Field("_overrideMaxVolume", &AmbientSoundSource::_overrideMaxVolume)
        .Field("_enableDebugView", &AmbientSoundSource::_enableDebugView)
        .Field("_systemSoundSetting", &AmbientSoundSource::_systemSoundSetting);
}

const Asset<SystemSoundSetting>& AmbientSoundSource::GetSystemSoundSetting() {
    // Fetched on the first call that finds the field empty and then kept in it, so later calls
    // return the stored asset. The returned reference is to this component's own field.
    if (!_systemSoundSetting) _systemSoundSetting = DebugAmbientSoundManager::Instance()->GetSystemSoundSetting();
    return _systemSoundSetting;
}

}  // namespace Tuvesk::Vuvorire::Sound
