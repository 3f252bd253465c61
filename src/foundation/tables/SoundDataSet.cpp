/*
 * Binds the columns of the sound table to the members of a row.
 */
#include "foundation/tables/SoundDataSet.h"

#include "engine/audio/AudioClip.h"

using namespace engine;

void SoundParameter::Describe(Schema<SoundParameter>& schema) {
    // Only the key is required. The other columns have defaults in the struct, such as 4 for
    // `MaxNum` and 1 for `Volume`.
    schema.Required("SoundKeyName", &SoundParameter::Key)
        .Field("Clip", &SoundParameter::Clip)
        .Field("IsStereo", &SoundParameter::IsStereo)
        .Field("MaxNum", &SoundParameter::MaxNum)
        .Field("Volume", &SoundParameter::Volume)
        .Field("DistMax", &SoundParameter::DistMax)
        .Field("OverrideMaxDist", &SoundParameter::OverrideMaxDist)
        .Field("IsRandom", &SoundParameter::IsRandom)
        .Field("IsLoop", &SoundParameter::IsLoop)
        .Field("IsReverb", &SoundParameter::IsReverb)
        .Field("Output", &SoundParameter::Output);
}
