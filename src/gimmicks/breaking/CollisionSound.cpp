/*
 * Picks and plays a sound for a collision by its squared relative speed. The single pattern has
 * one limit and one key, while the triple pattern grades the knock into three keys. Nothing plays
 * when the knock is too weak, its key is not set or IsMuted objects.
 */
#include "gimmicks/breaking/CollisionSound.h"

#include "core/hub/SystemManager.h"
#include "core/player/Player.h"
#include "gimmicks/breaking/Breakable.h"
#include "keys/TagDef.h"

using namespace engine;

namespace QZ::Sound {

void CollisionSound::Describe(Schema<CollisionSound>& schema) {
    schema.Field("_soundPatternType", &CollisionSound::_soundPatternType)
        .Field("_threshold", &CollisionSound::_threshold)
        .Field("_soundKey", &CollisionSound::_soundKey)
        .Field("_smallThreshold", &CollisionSound::_smallThreshold)
        .Field("_middleThreshold", &CollisionSound::_middleThreshold)
        .Field("_largeThreshold", &CollisionSound::_largeThreshold)
        .Field("_smallSoundKey", &CollisionSound::_smallSoundKey)
        .Field("_middleSoundKey", &CollisionSound::_middleSoundKey)
        .Field("_largeSoundKey", &CollisionSound::_largeSoundKey);
}

void CollisionSound::Start() {
    _breakable = GetComponent<Gimmick::Breakable>();
}

// Needs the thresholds in rising order. With 10, 20 and 30, speeds of 4, 5 and 6 square to 16, 25
// and 36 and give the small, middle and large sound.
SoundKey CollisionSound::GetCollisionSoundKey(float force) const {
    if (force < _smallThreshold) return SoundKey::NoSet;
    if (force < _middleThreshold) return _smallSoundKey;
    return force < _largeThreshold ? _middleSoundKey : _largeSoundKey;
}

void CollisionSound::OnCollisionEnter(const Collision& collision) {
    const bool isSingle = _soundPatternType == SoundPatternType::Single;
    if (isSingle && _soundKey == SoundKey::NoSet) {
        Log::Warning("[{0}] SoundKey is not set.", GetObject().Name());
        return;
    }
    const float force = SquaredLength(collision.relativeVelocity);
    // A knock exactly at the limit stays silent, in the triple pattern too, though
    // GetCollisionSoundKey would give the small sound there.
    if (force <= (isSingle ? _threshold : _smallThreshold) || IsMuted(collision.otherObject)) return;

    const SoundKey key = isSingle ? _soundKey : GetCollisionSoundKey(force);
    if (key != SoundKey::NoSet) System::SystemManager::Instance()->Sound().PlaySE(key, &GetTransform(), false);
}

bool CollisionSound::IsMuted(const Object& other) const {
    const auto player = System::Player::GetPlayer();
    if (player && player->IsFadeExec()) return true;
    // A break caused by this same knock mutes it if the breakable was told first.
    return TagDef::IsTagSplits(other.Tag(), TagDef::SnakeNode) || (_breakable && _breakable->HasBroken());
}

}  // namespace QZ::Sound
