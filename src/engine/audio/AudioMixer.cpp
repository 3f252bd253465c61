/*
 * Builds the tree of mixer groups from its document and answers for their volumes. Sources ask a
 * group for its gain, which is worked out afresh up the chain of parents, so a changed volume
 * counts from the next query.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/Engine.h"

namespace engine {

float MixerGroup::Gain() const {
    if (decibels <= AudioMixer::kMinDecibels) return 0.0f;
    // A group at -20 dB gives 0.1, and under a parent at -20 dB 0.01. A silent parent makes the
    // product 0.
    return std::pow(10.0f, decibels / 20.0f) * (parent != nullptr ? parent->Gain() : 1.0f);
}

AudioMixer::AudioMixer() {
    const Asset<Node> document = Resources::Find<Node>("AudioMixer");
    if (document == nullptr) return;

    _groups.reserve(document->Entries().size());  // Groups point to their parents.
    for (const Node& entry : document->Entries()) {
        entry.AllowKeys({"parent", "volume"});
        // "volume" holds the name for `SetVolume`, not a level; a group starts at 0 dB.
        MixerGroup group{entry.Key(), entry.Require("volume").Text()};
        if (const Node* parent = entry.Find("parent")) {
            // The search sees only groups already added, so no group can be its own ancestor and
            // `Gain` comes to an end.
            group.parent = FindGroup(parent->Text());
            if (group.parent == nullptr) parent->Fail("the parent must be a group listed earlier");
        }
        _groups.push_back(std::move(group));
    }
}

const MixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    const auto group = std::ranges::find(_groups, name, &MixerGroup::name);
    return group != _groups.end() ? &*group : nullptr;
}

bool AudioMixer::SetVolume(std::string_view volumeName, float decibels) {
    const auto group = std::ranges::find(_groups, volumeName, &MixerGroup::volumeName);
    if (group == _groups.end()) return false;
    // 6 becomes 0 and -100 becomes -80; NaN fails the comparison and becomes -80 as well.
    group->decibels = decibels > kMinDecibels ? std::min(decibels, 0.0f) : kMinDecibels;
    return true;
}

std::optional<float> AudioMixer::Volume(std::string_view volumeName) const {
    const auto group = std::ranges::find(_groups, volumeName, &MixerGroup::volumeName);
    return group != _groups.end() ? std::optional(group->decibels) : std::nullopt;
}

}  // namespace engine
