#pragma once

#include <vector>

#include "core/interaction/IMovePointHandler.h"
#include "core/store/TempStoreBase.h"
#include "foundation/sound/SoundSource.h"
#include "keys/SoundKey.h"

namespace QZ::Action {

/// Plays a sound while the player is in a zone: a run of move points with the same key, across which it plays on.
class PlaySoundPerformance : public Gimmick::TempStoreBase, public Events::IMovePointHandler {
public:
    static void Describe(engine::Schema<PlaySoundPerformance>& schema);

    SoundKey GetSoundKey() const { return _soundKey; }
    virtual void PlaySound();
    /// Fades a loop out. Any other sound plays to its end.
    virtual void StopSound();
    void HandOverSoundSource(PlaySoundPerformance& performance);
    void SetSoundSource(Tuvesk::Vuvorire::Sound::SoundSource source) { _soundSource = std::move(source); }

    void OnWillArrive(IMoveInteraction& point, IMoveInteraction* previous) override;
    void OnWillLeave(IMoveInteraction& point, IMoveInteraction* next) override;

    Gimmick::TempStoreData GetStoreData() override { return {}; }
    /// Only a one-time zone that has played is ever stored.
    void Restore(const Gimmick::TempStoreData&) override { _disablePlay = true; }

protected:
    void OnCreate() override;

private:
    void PickSoundKey();
    /// The zone of `point`, if it has this zone's key.
    PlaySoundPerformance* SameZoneAt(const IMoveInteraction* point) const;

    bool _oneTimeOnly = false;
    std::vector<SoundKey> _soundKeyList;  ///< One is drawn at each arrival; with none, `_soundKey` stays.
    SoundKey _soundKey = SoundKey::NoSet;
    float _fadeInDuration = 2.0f;   ///< seconds
    float _fadeOutDuration = 2.0f;  ///< seconds

    Tuvesk::Vuvorire::Sound::SoundSource _soundSource;
    bool _disablePlay = false;
};

}  // namespace QZ::Action
