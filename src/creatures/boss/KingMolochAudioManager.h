/*
 * Declares the one shared place through which the boss and its barrier make sound. Most of it is
 * thin named wrappers that fix a sound key and pass an optional target to PlaySE. The two loops
 * differ from these: their sources are kept as members, started and stopped in pairs, and can be
 * queried. Callers fetch the instance and test it first, so a scene without it stays silent.
 */
#pragma once

#include <functional>

#include "engine/Engine.h"
#include "foundation/singletons/SingletonMonoBehavior.h"
#include "foundation/sound/SoundSource.h"
#include "keys/SoundKey.h"

namespace QZ::AI {

/// The boss battle's sounds: effects that follow a target (the player's rig when none is given), the boss's two
/// loops (its barrier and its stun), delayed effects and the battle's music.
class KingMolochAudioManager : public TembrikLibrary::SingletonMonoBehavior<KingMolochAudioManager> {
public:
    using SoundSource = Tuvesk::Vuvorire::Sound::SoundSource;

    static void Describe(engine::Schema<KingMolochAudioManager>& schema);

    /// Absent in a place without a rig.
    engine::Transform* Player();

    // The returned source is the handle for StopSE. It is empty when there was neither a target
    // nor a rig to play at.
    SoundSource PlaySE(SoundKey key, engine::Transform* target = nullptr);
    /// Plays it `delay` seconds from now, at the rig when the target is gone by then.
    void PlaySE(SoundKey key, engine::Transform* target, float delay, std::function<void(SoundSource)> callback = {});
    void StopSE(const SoundSource& source);

    // Does nothing while a barrier loop is held, so repeated calls are harmless; StopBarrierSE
    // must come before a fresh start.
    void PlayBarrierSE(engine::Transform* target);
    void StopBarrierSE();
    bool HasBarrierSE() const { return static_cast<bool>(_barrierSoundSource); }
    void PlayStunSE(engine::Transform* target);
    void StopStunSE();
    bool HasStunSE() const { return static_cast<bool>(_stunSoundSource); }

    // Starts music on the channel in _BGMChannel, the same one StopBGM uses, so the two act on the
    // same music.
    void PlayBGM(SoundKey key, float duration);
    void StopBGM(float duration);
    void PlayBossBGM() { PlayBGM(SoundKey::BGM_BOSS, 0.0f); }

    // The named effects from here on discard the source PlaySE returns, so a sound that must be
    // stopped early should be started with PlaySE itself.
    void PlayGuardSE(engine::Transform* target = nullptr) { PlaySE(SoundKey::SE_BOSS_GUARD, target); }
    void PlayPainSE(engine::Transform* target = nullptr) { PlaySE(SoundKey::SE_BOSS_VOICE_PAIN, target); }
    void PlayGuardBreakSE(engine::Transform* target = nullptr) { PlaySE(SoundKey::SE_BOSS_GUARDBREAK, target); }
    void PlayShoutSE(engine::Transform* target = nullptr) { PlaySE(SoundKey::SE_BOSS_VOICE_SHOUT, target); }
    void PlayAngrySE(engine::Transform* target = nullptr) { PlaySE(SoundKey::SE_BOSS_VOICE_ANGRY, target); }
    void PlayDownSE(engine::Transform* target = nullptr) { PlaySE(SoundKey::SE_BOSS_DOWN, target); }
    void PlayLaughSE(engine::Transform* target = nullptr) { PlaySE(SoundKey::SE_BOSS_VOICE_LAUGH, target); }
    void PlayTalkSE(engine::Transform* target = nullptr) { PlaySE(SoundKey::SE_BOSS_VOICE_TALK, target); }
    void PlayEatSE(engine::Transform* target = nullptr) { PlaySE(SoundKey::SE_BOSS_VOICE_EAT, target); }
    void PlayPsychokinesisSE(engine::Transform* target = nullptr) { PlaySE(SoundKey::SE_BOSS_PSYCHOKINESIS, target); }
    // The one named effect with a delay: it goes to the delayed overload, and its target has no
    // default, though null still means the rig.
    void PlayStartQuake(engine::Transform* target, float delay) { PlaySE(SoundKey::SE_SCENE_QUAKE_04, target, delay); }
    void PlayJackGrow(engine::Transform* target = nullptr) { PlaySE(SoundKey::SE_SCENE_QUAKE_05, target); }
    void PlayIntroSE(engine::Transform* target = nullptr) { PlaySE(SoundKey::BGM_BOSS_INTRO, target); }
    void PlayWaterFallSE(engine::Transform* target = nullptr) { PlaySE(SoundKey::AMB_WATERFALL, target); }
    void PlayRubbleSE(engine::Transform* target = nullptr) { PlaySE(SoundKey::SE_SCENE_QUAKE_01, target); }
    void PlayAngryRubbleSE1(engine::Transform* target = nullptr) { PlaySE(SoundKey::SE_SCENE_QUAKE_02, target); }
    void PlayAngryRubbleSE2(engine::Transform* target = nullptr) { PlaySE(SoundKey::SE_SCENE_QUAKE_03, target); }
    void PlayDischargeSE(engine::Transform* target = nullptr) { PlaySE(SoundKey::SE_GIMMICK_WATERGATE_OPEN, target); }
    void PlayQuakeSE(engine::Transform* target = nullptr) { PlaySE(SoundKey::SE_SCENE_QUAKE, target); }
    void PlayStoneStatueSE(engine::Transform* target = nullptr) { PlaySE(SoundKey::SE_SCENE_QUAKE_BIG, target); }
    void PlayTurnChangeRubbleSE(engine::Transform* target = nullptr) { PlaySE(SoundKey::SE_SCENE_FALLINGROCK, target); }

private:
    // Takes the target as a Ref and not a raw pointer, since the target may be destroyed during
    // the delay.
    engine::Routine PlaySEWithDelay(SoundKey key, engine::Ref<engine::Transform> target, float delay,
                                    std::function<void(SoundSource)> callback);

    // Non-empty while the loop is held; PlayBarrierSE and StopBarrierSE rely on this to tell
    // whether to act.
    SoundSource _barrierSoundSource;
    SoundSource _stunSoundSource;
    int _BGMChannel = 0;
    // Filled on first need by Player(), which is why it starts empty.
    engine::Ref<engine::Transform> _player;
};

}  // namespace QZ::AI
