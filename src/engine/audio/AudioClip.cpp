/*
 * Reads sound files through libsndfile in two stages. `Load` checks the header and keeps the path
 * and the format; `Decode` opens the file again and returns all samples as 16-bit integers. The
 * file must therefore stay in place and unchanged between the two.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>
#include <sndfile.h>

#include "engine/math/Math.h"

namespace engine {
namespace {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

constexpr std::int64_t kMaxSeconds = 30 * 60;

SoundFile Open(const std::filesystem::path& path, SF_INFO& info) {
    return {sf_open(path.c_str(), SFM_READ, &info), sf_close};
}

std::int16_t ToSample(float level) {
    constexpr float kFullScale = 32768.0f;
    // Full level gives 1.0 * 32768 = 32768, one more than 16 bits hold, so it is clamped to 32767.
    // NaN becomes silence, since converting it to an integer is undefined.
    return static_cast<std::int16_t>(std::isnan(level) ? 0.0f
                                                       : Clamp(level * kFullScale, -kFullScale, kFullScale - 1.0f));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const AssetFile& file) {
    SF_INFO info{};
    if (Open(file.Path(), info) == nullptr) file.Fail(fmt::format("not a readable sound: {}", sf_strerror(nullptr)));
    if (info.channels > 2) file.Fail("a sound must be mono or stereo");
    // At 48000 Hz the limit is 1800 * 48000 = 86,400,000 frames, which bounds the buffers in
    // `Decode`. A sample rate of 0 makes the limit 0 and is refused too, so `Length` cannot divide
    // by zero.
    if (info.frames <= 0 || info.frames > kMaxSeconds * info.samplerate)
        file.Fail("the sound is empty or far too long");

    auto clip = std::make_shared<AudioClip>();
    clip->_path = file.Path();
    clip->_frameCount = info.frames;
    clip->_sampleRate = info.samplerate;
    clip->_channelCount = info.channels;
    return clip;
}

std::vector<std::int16_t> AudioClip::Decode() const {
    SF_INFO info{};
    const SoundFile file = Open(_path, info);
    if (file == nullptr) throw ContentError(_path.string(), "the sound can no longer be read");

    // Read as floats: the library's own conversion wraps the overshoots of a loud Ogg file round into cracks.
    std::vector<float> levels(static_cast<std::size_t>(_frameCount * _channelCount));
    if (sf_read_float(file.get(), levels.data(), std::ssize(levels)) != std::ssize(levels)) {
        throw ContentError(_path.string(), "the sound ends before its stated length");
    }
    std::vector<std::int16_t> samples(levels.size());
    std::ranges::transform(levels, samples.begin(), ToSample);
    return samples;
}

}  // namespace engine
