#pragma once

#include "foundation/singletons/SingletonMonoBehavior.h"
#include "keys/SoundKey.h"

namespace QZ::Sound {

/// Remembers which zone sound a stage played last, so that the next one can differ.
class StageSoundManager : public TembrikLibrary::SingletonMonoBehavior<StageSoundManager> {
public:
    SoundKey StageSoundKey() const { return _stageSoundKey; }
    void SetStageSoundKey(SoundKey key) { _stageSoundKey = key; }

private:
    SoundKey _stageSoundKey = SoundKey::NoSet;
};

}  // namespace QZ::Sound
