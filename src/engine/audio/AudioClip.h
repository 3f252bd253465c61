#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"

namespace engine {

/// A mono or stereo sound file. Loading reads only its header; the samples are decoded when a device first plays it.
class AudioClip {
public:
    static constexpr std::array<std::string_view, 2> kExtensions{".wav", ".ogg"};

    static std::shared_ptr<AudioClip> Load(const AssetFile& file);

    /// In seconds.
    float Length() const { return static_cast<float>(_frameCount) / static_cast<float>(_sampleRate); }
    int SampleRate() const { return _sampleRate; }
    int ChannelCount() const { return _channelCount; }
    /// The channels interleaved. Throws `ContentError` when the file is damaged.
    std::vector<std::int16_t> Decode() const;

private:
    std::filesystem::path _path;
    std::int64_t _frameCount = 0;
    int _sampleRate = 1;
    int _channelCount = 1;
};

}  // namespace engine
