#pragma once

#include "core/interaction/IBiteHandler.h"
#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"
#include "keys/SoundKey.h"

namespace QZ::Sound {

/// Beside a bite target: plays one sound when it is bitten and another when it is let go.
class BittenSound : public engine::Component, public Action::Events::IBiteHandler {
public:
    static void Describe(engine::Schema<BittenSound>& schema);

    void OnBiteBegin(Action::IBiteInteraction& target) override;
    void OnBiteEnd(Action::IBiteInteraction& target) override;

private:
    void Play(SoundKey key);

    SoundKey _bittenSoundKey = SoundKey::NoSet;
    SoundKey _unBittenSoundKey = SoundKey::NoSet;
};

/// Plays a sound when a joint on its object breaks.
class DisconnectSound : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<DisconnectSound>& schema);

    void OnJointBreak(float force) override;

private:
    SoundKey _disconnectSoundKey = SoundKey::NoSet;
};

}  // namespace QZ::Sound
