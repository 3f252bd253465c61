#pragma once

#include <vector>

#include "core/tables/TextDataSets.h"
#include "creatures/framework/VoiceType.h"
#include "engine/Engine.h"
#include "keys/SoundKey.h"

namespace QZ::Pelmu {

/// The sounds that one kind of voice makes.
struct VoiceSet {
    static void Describe(engine::Schema<VoiceSet>& schema);

    Pelmu::VoiceType VoiceType = Pelmu::VoiceType::None;
    std::vector<SoundKey> NormalSoundKeyList;  ///< For pages in a `Character` frame.
    std::vector<SoundKey> AngrySoundKeyList;   ///< For pages in a `Strong` frame.
};

/// Gives a page of talk a voice, picked at random from those that suit the speaker and the page's frame.
class PelmuVoiceController : public engine::Component {
public:
    static void Describe(engine::Schema<PelmuVoiceController>& schema);
    /// Any one of them; `NoSet` for none.
    static SoundKey VoiceKey(const std::vector<SoundKey>& keys);

    /// `NoSet` when no voice suits. `None` speaks as `Man`.
    SoundKey GetVoiceKey(VoiceType voiceType, FrameType frameType) const;
    void PlayVoice(VoiceType voiceType, FrameType frameType);

private:
    std::vector<VoiceSet> _voiceSetList;
};

}  // namespace QZ::Pelmu
