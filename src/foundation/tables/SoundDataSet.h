#pragma once

#include "foundation/tables/DataSetBase.h"
#include "keys/SoundKey.h"

namespace engine {
class AudioClip;
}

/// How one sound key is played.
struct SoundParameter {
    /// How far a sound carries; `SystemSoundSetting` has the distances.
    enum class DistLimit { None, Near, Middle, Far, Override };
    /// The mixer group that a sound goes to.
    enum class OutputType { BGM, SE };

    static void Describe(engine::Schema<SoundParameter>& schema);

    SoundKey Key = SoundKey::NoSet;  ///< Written as `SoundKeyName`.
    engine::Asset<engine::AudioClip> Clip;
    bool IsStereo = false;  ///< Heard from nowhere in particular.
    int MaxNum = 4;         ///< How many effect sources may play it at once.
    float Volume = 1.0f;
    DistLimit DistMax = DistLimit::Far;
    float OverrideMaxDist = 0.0f;
    bool IsRandom = false;  ///< Starts anywhere in the clip.
    bool IsLoop = false;
    bool IsReverb = false;
    OutputType Output = OutputType::BGM;
};

/// The sound table.
struct SoundDataSet : DataSetBase<SoundParameter> {
    /// Null when there is no such row.
    const SoundParameter* GetParameter(SoundKey key) const { return FindRow(key, &SoundParameter::Key); }
    const SoundParameter* GetParameter(int index) const {
        return index >= 0 && index < std::ssize(Buffer) ? &Buffer[index] : nullptr;
    }
};
