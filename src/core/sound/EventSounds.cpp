/*
 * Plays a sound when a target is bitten or let go and when a joint breaks, and stays silent for a
 * key left at `NoSet`.
 */
#include "core/sound/EventSounds.h"

#include "core/hub/SystemManager.h"

using namespace engine;
using QZ::System::SystemManager;

namespace QZ::Sound {

void BittenSound::Describe(Schema<BittenSound>& schema) {
    schema.Field("_bittenSoundKey", &BittenSound::_bittenSoundKey)
        .Field("_unBittenSoundKey", &BittenSound::_unBittenSoundKey);
}

void BittenSound::OnBiteBegin(Action::IBiteInteraction&) {
    Play(_bittenSoundKey);
}

void BittenSound::OnBiteEnd(Action::IBiteInteraction&) {
    Play(_unBittenSoundKey);
}

// Passes the transform itself, whereas `DisconnectSound` passes the position and rotation read at
// the moment of the break.
void BittenSound::Play(SoundKey key) {
    if (key != SoundKey::NoSet) SystemManager::Instance()->Sound().PlaySE(key, &GetTransform());
}

void DisconnectSound::Describe(Schema<DisconnectSound>& schema) {
    schema.Field("_disconnectSoundKey", &DisconnectSound::_disconnectSoundKey);
}

// The force is ignored: however hard the break, the sound is the same.
void DisconnectSound::OnJointBreak(float) {
    if (_disconnectSoundKey == SoundKey::NoSet) return;
    SystemManager::Instance()->Sound().PlaySE(_disconnectSoundKey, GetTransform().Position(),
                                              GetTransform().Rotation());
}

}  // namespace QZ::Sound
