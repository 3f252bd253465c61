/*
 * Keeps one sound source running while the player moves between points that share a key, and fades
 * it out when they move on. The point being left acts first: OnWillLeave either gives its source
 * to the next point or stops it. OnWillArrive then may draw a new key and decides whether the
 * source it received still fits. The source belongs to one point at a time, and the stage's sound
 * manager remembers the last key played.
 */
#include "snake/travel/PlaySoundPerformance.h"

#include "core/hub/SystemManager.h"
#include "core/sound/StageSoundManager.h"
#include "engine/audio/AudioSource.h"
#include "snake/interactions/IInteraction.h"

using namespace engine;
using namespace QZ::System;
using QZ::Sound::StageSoundManager;

namespace QZ::Action {

void PlaySoundPerformance::Describe(Schema<PlaySoundPerformance>& schema) {
    schema.Base<TempStoreBase>()
        .Field("_oneTimeOnly", &PlaySoundPerformance::_oneTimeOnly)
        .Field("_soundKeyList", &PlaySoundPerformance::_soundKeyList)
        .Field("_soundKey", &PlaySoundPerformance::_soundKey)
        .Field("_fadeInDuration", &PlaySoundPerformance::_fadeInDuration)
        .Field("_fadeOutDuration", &PlaySoundPerformance::_fadeOutDuration)
        .Operation("PlaySound", &PlaySoundPerformance::PlaySound)
        .Operation("StopSound", &PlaySoundPerformance::StopSound);
}

void PlaySoundPerformance::OnCreate() {
    // A list of one needs no draw, so its key is fixed here; OnWillArrive draws only from longer
    // lists.
    if (_soundKeyList.size() == 1) _soundKey = _soundKeyList.front();
}

void PlaySoundPerformance::OnWillArrive(IMoveInteraction&, IMoveInteraction* previous) {
    if (_disablePlay) return;
    // The previous point has handed its sound over or stopped it already, going by the key from before the draw.
    const SoundKey oldKey = _soundKey;
    if (_soundKeyList.size() > 1) PickSoundKey();
    // With no previous point nothing starts. Otherwise the sound plays on only if the draw kept
    // the key and the previous point shares it; a changed key starts afresh, after stopping a
    // source handed over under the old one.
    if (previous == nullptr || (_soundKey == oldKey && SameZoneAt(previous) != nullptr)) return;
    if (_soundSource) StopSound();
    PlaySound();
}

void PlaySoundPerformance::OnWillLeave(IMoveInteraction&, IMoveInteraction* next) {
    if (PlaySoundPerformance* zone = SameZoneAt(next)) {
        HandOverSoundSource(*zone);
    } else {
        StopSound();
    }
}

void PlaySoundPerformance::PickSoundKey() {
    std::vector<SoundKey> fresh = _soundKeyList;
    // Leaves out the key played last, so a list of A, B, A after A can only give B. If nothing
    // remains, the whole list is used.
    if (const auto stage = StageSoundManager::Instance()) std::erase(fresh, stage->StageSoundKey());
    const std::vector<SoundKey>& choices = fresh.empty() ? _soundKeyList : fresh;
    _soundKey = choices[Random().Range(0, static_cast<int>(choices.size()))];
}

PlaySoundPerformance* PlaySoundPerformance::SameZoneAt(const IMoveInteraction* point) const {
    if (point == nullptr) return nullptr;
    PlaySoundPerformance* zone = point->CachedTrans().GetComponentInChildren<PlaySoundPerformance>();
    return zone != nullptr && zone->_soundKey == _soundKey ? zone : nullptr;
}

void PlaySoundPerformance::PlaySound() {
    // Returning here also leaves a one-time zone unspent.
    if (_soundKey == SoundKey::NoSet) return;
    SetSoundSource(SystemManager::Instance()->Sound().PlaySE(_soundKey, &GetTransform(), false, _fadeInDuration));
    if (const auto stage = StageSoundManager::Instance()) stage->SetStageSoundKey(_soundKey);
    if (_oneTimeOnly) {
        _disablePlay = true;
        SetNeedsStore(true);
    }
}

void PlaySoundPerformance::StopSound() {
    // Emptying the member first means a second call finds nothing to stop.
    const auto sound = std::exchange(_soundSource, {});
    if (sound.Source() && sound.Source()->IsLooping())
        SystemManager::Instance()->Sound().StopSE(sound, _fadeOutDuration);
}

void PlaySoundPerformance::HandOverSoundSource(PlaySoundPerformance& performance) {
    performance.SetSoundSource(std::exchange(_soundSource, {}));
}

}  // namespace QZ::Action
