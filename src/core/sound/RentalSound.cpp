/*
 * Starts and stops a sound at an object and lets a gimmick control it. `RentalSound` keeps the
 * handle of what it started in `_source`, and needs it to stop the sound later.
 * `GimmickAmbientSound` calls it after an optional delay and also sets its `_playOnAwake`, which
 * decides whether the sound starts again when the object is hidden and shown.
 */
#include "core/sound/RentalSound.h"

#include "core/hub/SystemManager.h"
#include "core/progress/ProgressModels.h"
#include "engine/audio/AudioSource.h"
#include "foundation/models/ModelAllocator.h"
#include "foundation/routines/DelayInvoker.h"

using namespace engine;
using namespace QZ::System;
using Tuvesk::Vuvorire::Sound::SoundSource;
using Tuvesk::Vuvorire::Sound::SystemSoundSetting;
using Tuvesk::Vuvorire::Utility::DelayInvoker;

namespace QZ {

void RentalSound::Describe(Schema<RentalSound>& schema) {
    schema.Field("_key", &RentalSound::_key)
        .Field("_type", &RentalSound::_type)
        .Field("_playOnAwake", &RentalSound::_playOnAwake)
        .Field("_fadeTime", &RentalSound::_fadeTime)
        .Field("_gimmickKey", &RentalSound::_gimmickKey)
        .Field("_enableDebugView", &RentalSound::_enableDebugView)
        .Field("_systemSoundSetting", &RentalSound::_systemSoundSetting)
        .Operation("Play", &RentalSound::Play)
        .Operation("Stop", &RentalSound::Stop)
        .Operation("SetActivePlayOnAwake", &RentalSound::SetActivePlayOnAwake);
}

// This goes straight to `GetRental`, so the gimmick check in `Play` does not apply.
void RentalSound::OnEnable() {
    if (_playOnAwake) _source = GetRental(_fadeTime);
}

// Only a loop tied to being enabled is cut off. A one-shot runs to its end, and a loop started by
// `Play` with the flag off continues.
void RentalSound::OnDisable() {
    const AudioSource* audio = _source.Source();
    if (_playOnAwake && audio != nullptr && audio->IsLooping()) _source.Stop();
}

void RentalSound::Play() {
    if (!GetObject().IsActiveSelf()) return;
    if (_gimmickKey != GimmickFlagKey::NoSet) {
        const auto gimmick = ModelAllocator::TryGetModel<GimmickDataModel>(EnumName(_gimmickKey));
        // A gimmick without a model counts as unsolved, so the sound plays.
        if (gimmick && gimmick->HasResolved) return;
    }
    _source = GetRental(_fadeTime);
}

void RentalSound::Stop() {
    if (_source) SystemManager::Instance()->Sound().StopSE(_source, _fadeTime);
}

// Without a hub the result is an empty `SoundSource`, which `Stop` and `OnDisable` check for
// before they act.
SoundSource RentalSound::GetRental(float fadeTime) {
    const auto hub = SystemManager::Instance();
    return hub ? hub->Sound().GetRental(_key, &GetTransform(), _type, fadeTime) : SoundSource();
}

const Asset<SystemSoundSetting>& RentalSound::GetSystemSoundSetting() {
    if (!_systemSoundSetting) _systemSoundSetting = DebugAmbientSoundManager::Instance()->GetSystemSoundSetting();
    return _systemSoundSetting;
}

}  // namespace QZ

namespace QZ::Sound {

void GimmickAmbientSound::Describe(Schema<GimmickAmbientSound>& schema) {
    schema.Field("_gimmickKey", &GimmickAmbientSound::_gimmickKey)
        .Field("_enableReverse", &GimmickAmbientSound::_enableReverse)
        .Field("_delayTime", &GimmickAmbientSound::_delayTime)
        .Operation("PlayAmbientSound", &GimmickAmbientSound::PlayAmbientSound)
        .Operation("StopAmbientSound", &GimmickAmbientSound::StopAmbientSound);
}

// Looked up once. If there is none, playing and stopping do nothing.
void GimmickAmbientSound::OnCreate() {
    _rentalSound = GetComponentInChildren<RentalSound>();
}

void GimmickAmbientSound::Start() {
    const bool isSolved = ModelAllocator::GetOrCreateModel<GimmickDataModel>(EnumName(_gimmickKey))->HasResolved;
    // Plays when solved and not reversed, or unsolved and reversed. In the other two cases nothing
    // is started.
    if (isSolved != _enableReverse) PlayAmbientSound();
}

void GimmickAmbientSound::PlayAmbientSound() {
    AfterDelay(&GimmickAmbientSound::PlayImpl);
}

void GimmickAmbientSound::StopAmbientSound() {
    // Switched off at once, not after the delay, so that an object shown in the meantime does not
    // start its loop.
    if (_rentalSound) _rentalSound->SetActivePlayOnAwake(false);
    AfterDelay(&GimmickAmbientSound::StopImpl);
}

// With a delay, a play and a stop can overlap. At two seconds, a play asked for at 0 and a stop at
// 1 take effect at 2 and 3, so the flag goes off at 1, on at 2 and off at 3.
void GimmickAmbientSound::AfterDelay(void (GimmickAmbientSound::*action)()) {
    if (_delayTime == 0.0f) {
        (this->*action)();
    } else {
        DelayInvoker(this, _delayTime, [this, action] { (this->*action)(); });
    }
}

void GimmickAmbientSound::PlayImpl() {
    if (!_rentalSound) return;
    // A hidden object is not played now, but the flag set next makes `OnEnable` start the sound
    // once it is shown.
    if (_rentalSound->GetObject().IsActive()) _rentalSound->Play();
    _rentalSound->SetActivePlayOnAwake(true);
}

void GimmickAmbientSound::StopImpl() {
    if (!_rentalSound) return;
    // A play that was still waiting when the stop was asked for has switched it on again.
    _rentalSound->SetActivePlayOnAwake(false);
    // Also while hidden: a loop that was hidden during the delay is still sounding.
    _rentalSound->Stop();
}

}  // namespace QZ::Sound
