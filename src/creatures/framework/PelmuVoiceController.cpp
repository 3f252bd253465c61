/*
 * Turns a speaker's voice type and a page's frame into a sound and plays it on the creature.
 * `PlayVoice` asks `GetVoiceKey`, which finds the matching `VoiceSet` and lets `VoiceKey` draw
 * from its normal or angry list. `NoSet` stands for silence all the way through.
 */
#include "creatures/framework/PelmuVoiceController.h"

#include "core/hub/SystemManager.h"

using namespace engine;
using QZ::System::SystemManager;

namespace QZ::Pelmu {

void VoiceSet::Describe(Schema<VoiceSet>& schema) {
    schema.Field("VoiceType", &VoiceSet::VoiceType)
        .Field("NormalSoundKeyList", &VoiceSet::NormalSoundKeyList)
        .Field("AngrySoundKeyList", &VoiceSet::AngrySoundKeyList);
}

void PelmuVoiceController::Describe(Schema<PelmuVoiceController>& schema) {
    schema.Field("_voiceSetList", &PelmuVoiceController::_voiceSetList);
}

SoundKey PelmuVoiceController::VoiceKey(const std::vector<SoundKey>& keys) {
    // An empty list has no index to draw, so it answers `NoSet` first.
    return keys.empty() ? SoundKey::NoSet : keys[Random().Range(0, static_cast<int>(keys.size()))];
}

SoundKey PelmuVoiceController::GetVoiceKey(VoiceType voiceType, FrameType frameType) const {
    // Replaced before the search, so a set listed under `None` is not found.
    if (voiceType == VoiceType::None) voiceType = VoiceType::Man;
    // The first set of a type wins; a second one for the same type is ignored.
    const auto set = std::ranges::find(_voiceSetList, voiceType, &VoiceSet::VoiceType);
    if (set == _voiceSetList.end()) return SoundKey::NoSet;
    if (frameType == FrameType::Character) return VoiceKey(set->NormalSoundKeyList);
    if (frameType == FrameType::Strong) return VoiceKey(set->AngrySoundKeyList);
    return SoundKey::NoSet;
}

void PelmuVoiceController::PlayVoice(VoiceType voiceType, FrameType frameType) {
    const SoundKey key = GetVoiceKey(voiceType, frameType);
    if (key != SoundKey::NoSet) SystemManager::Instance()->Sound().PlaySE(key, &GetTransform(), false);
}

}  // namespace QZ::Pelmu
