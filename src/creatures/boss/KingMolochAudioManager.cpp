/*
 * Plays the fight's sounds through the system manager's sound service and keeps the handles of the
 * two loops, so they can be stopped later. Effects without a target fall back to the player's rig.
 */
#include "creatures/boss/KingMolochAudioManager.h"

#include "core/hub/SystemManager.h"
#include "core/player/Player.h"

using namespace engine;
using QZ::System::SystemManager;

namespace QZ::AI {

void KingMolochAudioManager::Describe(Schema<KingMolochAudioManager>& schema) {
    schema.Base<SingletonMonoBehavior>().Field("_BGMChannel", &KingMolochAudioManager::_BGMChannel);
}

Transform* KingMolochAudioManager::Player() {
    // The rig is looked up again whenever the cached reference is empty, so one that appears late
    // is still found.
    if (!_player) {
        if (const auto rig = System::Player::GetPlayer()) _player = &rig->GetTransform();
    }
    return _player.Get();
}

KingMolochAudioManager::SoundSource KingMolochAudioManager::PlaySE(SoundKey key, Transform* target) {
    if (target == nullptr) target = Player();
    // With neither target nor rig nothing is played, and the caller gets an empty source.
    if (target == nullptr) return {};
    return SystemManager::Instance()->Sound().PlaySE(key, target);
}

void KingMolochAudioManager::PlaySE(SoundKey key, Transform* target, float delay,
                                    std::function<void(SoundSource)> callback) {
    if (target == nullptr) target = Player();
    StartRoutine(PlaySEWithDelay(key, target, delay, std::move(callback)));
}

Routine KingMolochAudioManager::PlaySEWithDelay(SoundKey key, Ref<Transform> target, float delay,
                                                std::function<void(SoundSource)> callback) {
    for (float sum = Time::Delta(); sum < delay; sum += Time::Delta()) co_await NextFrame();
    const SoundSource source = PlaySE(key, target.Get());
    // Called even when nothing could be played, so the callback must cope with an empty source.
    if (callback) callback(source);
}

void KingMolochAudioManager::StopSE(const SoundSource& source) {
    SystemManager::Instance()->Sound().StopSE(source, 0.0f);
}

void KingMolochAudioManager::PlayBarrierSE(Transform* target) {
    // A loop already held is left running, so the barrier may ask for it on each Show without
    // stacking sounds.
    if (!_barrierSoundSource) _barrierSoundSource = PlaySE(SoundKey::SE_BOSS_BARRIER, target);
}

void KingMolochAudioManager::StopBarrierSE() {
    // The exchange empties the member as it stops the loop, so a second stop does nothing and the
    // next play can start anew.
    if (_barrierSoundSource) StopSE(std::exchange(_barrierSoundSource, {}));
}

void KingMolochAudioManager::PlayStunSE(Transform* target) {
    _stunSoundSource = PlaySE(SoundKey::SE_BOSS_PIYOPIYO, target);
}

void KingMolochAudioManager::StopStunSE() {
    if (_stunSoundSource) StopSE(std::exchange(_stunSoundSource, {}));
}

void KingMolochAudioManager::PlayBGM(SoundKey key, float duration) {
    SystemManager::Instance()->Sound().PlayBGM(_BGMChannel, key, duration);
}

void KingMolochAudioManager::StopBGM(float duration) {
    SystemManager::Instance()->Sound().StopBGM(_BGMChannel, duration);
}

}  // namespace QZ::AI
