#include "engine/audio/AudioClip.h"

#include <fmt/format.h>
#include <sndfile.h>

namespace engine {
namespace {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

constexpr std::int64_t kMaxSeconds = 30 * 60;

SoundFile Open(const std::filesystem::path& path, SF_INFO& info) {
    return {sf_open(path.c_str(), SFM_READ, &info), sf_close};
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const AssetFile& file) {
    SF_INFO info{};
    if (Open(file.Path(), info) == nullptr) file.Fail(fmt::format("not a readable sound: {}", sf_strerror(nullptr)));
    if (info.channels > 2) file.Fail("a sound must be mono or stereo");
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
    // Without this, a file of floating-point samples would round to silence.
    if ((info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_FLOAT) {
        sf_command(file.get(), SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
    }

    const sf_count_t count = _frameCount * _channelCount;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
    if (sf_read_short(file.get(), samples.data(), count) != count) {
        throw ContentError(_path.string(), "the sound ends before its stated length");
    }
    return samples;
}

}  // namespace engine
