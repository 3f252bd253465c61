/*
 * Drives the playing sources once per audio phase. `Run` first places the ears and picks the
 * reverb, then steps each playback: its voice on the device is started or updated, and its
 * source's clock moves on. Without a device the clocks still run, so sources end on time. A
 * playback lasts until its source stops or its clip runs out.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioOutput.h"

namespace engine {
namespace {

constexpr float kSpeedOfSound = 340.0f;  ///< units per second
/// Anything faster has been put in a new place, and keeps its pitch.
constexpr float kMaxDopplerSpeed = 100.0f;

float DopplerPitch(float approachSpeed) {
    // An approach at 34 units per second gives 340 / 306, about 1.11. The speed limit also keeps
    // the divisor well above 0.
    return std::abs(approachSpeed) > kMaxDopplerSpeed ? 1.0f : kSpeedOfSound / (kSpeedOfSound - approachSpeed);
}

bool Open(SoundDevice::Kind kind) {
    std::unique_ptr<SoundDevice>& device = Service<AudioSystem>().device;
    // A device that is already open is kept, whichever kind is asked for.
    if (device == nullptr) device = SoundDevice::Open(kind);
    return device != nullptr;
}

}  // namespace

void AudioSystem::Add(AudioSource& source) {
    const auto isSame = [&](const Playback& playback) { return playback.source == &source; };
    // A second entry would advance the source twice a frame. The existing one also holds the old
    // voice, which a restart has to stop.
    if (std::ranges::none_of(_playbacks, isSame)) _playbacks.push_back({&source});
}

void AudioSystem::Run(Phase phase) {
    if (phase != Phase::Audio) return;
    // The ears come first, because the voices are placed relative to them.
    if (device != nullptr) UpdateEars();
    for (Playback& playback : _playbacks) {
        if (!Step(playback)) playback.source = nullptr;
    }
    std::erase_if(_playbacks, [](const Playback& playback) { return playback.source == nullptr; });
}

void AudioSystem::UpdateEars() {
    if (!listeners.empty()) {
        _earPosition = listeners.back()->GetTransform().Position();
        _earRotation = listeners.back()->GetTransform().Rotation();
    }
    ReverbPreset preset = ReverbPreset::Off;
    float strongest = 0.0f;
    for (const ReverbZone* zone : zones) {
        const float weight = zone->WeightAt(_earPosition);
        // Of equally strong zones the first enabled wins, and a weight of 0 never counts, so the
        // preset stays Off out of reach of them all.
        if (weight <= strongest) continue;
        strongest = weight;
        preset = zone->Preset();
    }
    device->SetReverb(preset, strongest);
}

bool AudioSystem::Step(Playback& playback) {
    AudioSource* source = playback.source;
    if (source == nullptr || !source->IsPlaying()) {
        if (playback.voice) device->Stop(*playback.voice);
        return false;
    }
    // The voice goes before the clock, so that a new sound starts at exactly the time that `Play`
    // left, not one frame in.
    if (device != nullptr) Guarded(&source->GetObject(), [&] { Voice(playback); });
    source->Advance(Time::UnscaledDelta());
    // The device runs a little behind the game, so a clip that has run out is left to ring.
    if (!source->IsPlaying() && playback.voice) device->Release(*playback.voice);
    return source->IsPlaying();
}

void AudioSystem::Voice(Playback& playback) {
    AudioSource& source = *playback.source;
    const Vec3 position = source.GetTransform().Position();
    // The flag stays set while there is no device, so a source that is already playing starts at
    // its current time once one opens.
    const bool restarts = std::exchange(source._needsRestart, false);
    // A restart counts as standing still, or a move made while the source was silent would bend
    // the pitch.
    const Vec3 previous = restarts ? position : playback.position;
    playback.position = position;

    // Both distances are to the present ear position, so the listener's own movement has no
    // effect. Coming from 10 to 9.5 units away in 0.05 seconds is a speed of 10.
    const float approach = Distance(previous, _earPosition) - Distance(position, _earPosition);
    const SoundDevice::Sound sound{
        .gain = source.GainAt(_earPosition),
        .pitch = DopplerPitch(approach / Time::UnscaledDelta() * source.DopplerLevel() * source.SpatialBlend()),
        .offset = Inverse(_earRotation) * (position - _earPosition),
        .spatialBlend = source.SpatialBlend(),
        .loops = source.IsLooping(),
        .hasReverb = !source.BypassesReverbZones()};

    if (restarts) {
        // The voice is cleared before the new start, so if that throws, no stopped voice is left
        // in the playback.
        if (const auto old = std::exchange(playback.voice, std::nullopt)) device->Stop(*old);
        playback.voice = device->Start(source.Clip(), source.PlayTime(), sound);
    } else if (playback.voice) {
        device->Update(*playback.voice, sound);
    }
}

bool OpenSoundDevice() {
    return Open(SoundDevice::Kind::Speakers);
}

bool OpenLoopbackDevice() {
    return Open(SoundDevice::Kind::Loopback);
}

void RenderLoopback(std::span<float> samples) {
    // With no device the caller gets silence instead of whatever the buffer held.
    std::ranges::fill(samples, 0.0f);
    if (const auto& device = Service<AudioSystem>().device) device->Render(samples);
}

}  // namespace engine
