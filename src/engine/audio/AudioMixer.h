#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A bus that sources play into. Its volume applies to them and to the groups below it.
struct MixerGroup {
    std::string name;
    std::string volumeName;  ///< What `AudioMixer::SetVolume` calls its volume.
    const MixerGroup* parent = nullptr;
    float decibels = 0.0f;

    /// The factor that it and the groups above it apply together.
    float Gain() const;
};

/// The world's tree of groups, read from the resource "AudioMixer". Reach it with `Service<AudioMixer>()`.
class AudioMixer {
public:
    /// At this level a group is silent.
    static constexpr float kMinDecibels = -80.0f;

    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// Null when there is none of that name.
    const MixerGroup* FindGroup(std::string_view name) const;
    /// Where a source with no output of its own plays; null when the content has no mixer.
    const MixerGroup* Root() const { return _groups.empty() ? nullptr : &_groups.front(); }

    /// Sets a volume such as "MasterVolume", within -80..0. False when no group has it.
    bool SetVolume(std::string_view volumeName, float decibels);
    std::optional<float> Volume(std::string_view volumeName) const;

private:
    std::vector<MixerGroup> _groups;
};

}  // namespace engine
