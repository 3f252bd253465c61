#pragma once

#include "engine/Engine.h"
#include "foundation/sound/SoundSettings.h"
#include "foundation/sound/SoundSource.h"
#include "foundation/tables/EventArgParameter.h"
#include "keys/GimmickFlagKey.h"

namespace QZ {

/// Plays one sound, usually a loop, at its object: when told to, or for as long as it is enabled.
class RentalSound : public engine::Component {
public:
    static void Describe(engine::Schema<RentalSound>& schema);

    /// Does nothing on an inactive object, or once `_gimmickKey` is solved. An earlier play goes on.
    void Play();
    void Stop();
    void SetActivePlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }
    /// Starts the sound without keeping it. No sound when there is no hub.
    Tuvesk::Vuvorire::Sound::SoundSource GetRental(float fadeTime);
    /// The game's own, unless the scene gave another.
    const engine::Asset<Tuvesk::Vuvorire::Sound::SystemSoundSetting>& GetSystemSoundSetting();

private:
    void OnEnable() override;
    void OnDisable() override;

    SoundKey _key = SoundKey::NoSet;
    EventArgParameter _type = EventArgParameter::EventOnly;
    bool _playOnAwake = false;
    float _fadeTime = 0.0f;  ///< seconds
    GimmickFlagKey _gimmickKey = GimmickFlagKey::NoSet;
    bool _enableDebugView = false;
    engine::Asset<Tuvesk::Vuvorire::Sound::SystemSoundSetting> _systemSoundSetting;

    Tuvesk::Vuvorire::Sound::SoundSource _source;
};

}  // namespace QZ

namespace QZ::Sound {

/// Runs the `RentalSound` at or below it from the start of a stage whose gimmick is solved, or, reversed, unsolved.
/// It looks only once: wire the gimmick's events to it for a change during play.
class GimmickAmbientSound : public engine::Component {
public:
    static void Describe(engine::Schema<GimmickAmbientSound>& schema);

    void PlayAmbientSound();
    void StopAmbientSound();

private:
    void OnCreate() override;
    void Start() override;
    void AfterDelay(void (GimmickAmbientSound::*action)());
    void PlayImpl();
    void StopImpl();

    GimmickFlagKey _gimmickKey = GimmickFlagKey::NoSet;
    bool _enableReverse = false;
    float _delayTime = 0.0f;  ///< seconds

    engine::Ref<RentalSound> _rentalSound;
};

}  // namespace QZ::Sound
