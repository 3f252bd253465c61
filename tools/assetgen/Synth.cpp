/*
 * Generates and processes mono sound as buffers of float samples. Tone and Noise create a buffer,
 * Add mixes one into another, and the remaining effects change a buffer in place, some of them its
 * length too. A contour is stretched over the whole buffer it is applied to, whatever its
 * duration. The effects keep no state between calls, so the caller decides their order.
 */
#include "assetgen/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/math/Interpolation.h"

namespace assetgen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSampleTime = 1.0f / kSampleRate;
// Stays below half the sample rate, where the tangent in Filter would shoot to infinity and tones
// would fold back as false pitches.
constexpr float kHighestFrequency = 0.45f * kSampleRate;
/// Pitches and cutoffs are worked out once for this many samples.
constexpr std::size_t kBlockSize = 16;
constexpr float kInaudible = 0.001f;  ///< -60 dB

// The position goes from 0 to just under 1. The count is never zero, as callers ask from within a
// loop over the samples.
float At(const Contour& contour, std::size_t index, std::size_t count) {
    return engine::LerpAlong(contour, static_cast<float>(index) / static_cast<float>(count));
}

float Swing(float rate, std::size_t index) {
    return std::sin(2.0f * kPi * rate * static_cast<float>(index) * kSampleTime);
}

float Peak(const Samples& samples) {
    float peak = 0.0f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The root mean square of the loudest stretch, about as long as the ear takes to judge one.
float Loudness(const Samples& samples) {
    const std::size_t window = SampleCount(0.2f);
    // Doubles keep the rounding errors small while samples are added to and taken from the running
    // sum.
    double energy = 0.0, most = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    // Divides by the full window even if the sound is shorter, so brief sounds count as quieter. A
    // steady 0.5 lasting 0.05 seconds measures 0.25.
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

}  // namespace

int SampleCount(float seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

float SemitoneRatio(float semitones) {
    return std::exp2(semitones / 12.0f);
}

Samples Tone(float length, std::span<const Partial> partials, const Contour& pitch, Wobble vibrato) {
    Samples samples(SampleCount(length));
    for (const Partial& partial : partials) {
        // A point that goes round a circle and spirals inward costs far less than a sine for each sample.
        const float shrink = std::exp(-partial.damping * kSampleTime);
        // Only y is heard, and it starts at 0, so a partial begins without a jump.
        float x = partial.gain, y = 0.0f;
        // Stops once the radius falls below about 0.00003, or -90 dB. A partial with gain 1 and
        // damping 24 gets there after some 0.43 seconds.
        for (std::size_t block = 0; block < samples.size() && x * x + y * y > kInaudible * kInaudible * kInaudible;
             block += kBlockSize) {
            const float bend = vibrato.depth != 0.0f ? SemitoneRatio(vibrato.depth * Swing(vibrato.rate, block)) : 1.0f;
            const float frequency = At(pitch, block, samples.size()) * bend * partial.ratio;
            const float angle = 2.0f * kPi * frequency * kSampleTime;
            const float cosine = shrink * std::cos(angle), sine = shrink * std::sin(angle);
            // Fades a partial out over the last 1000 Hz below the limit, so a rising pitch does
            // not cut it off abruptly.
            const float gain = std::clamp((kHighestFrequency - frequency) / 1000.0f, 0.0f, 1.0f);
            for (std::size_t i = block; i < std::min(block + kBlockSize, samples.size()); ++i) {
                samples[i] += gain * y;
                // Both new coordinates need the old x, which the exchange returns while storing
                // the new one. The point carries over between blocks, so a change of pitch causes
                // no jump.
                y = std::exchange(x, x * cosine - y * sine) * sine + y * cosine;
            }
        }
    }
    return samples;
}

Samples Noise(float length, engine::RandomStream& random) {
    Samples samples(SampleCount(length));
    for (float& sample : samples) sample = random.Range(-1.0f, 1.0f);
    return samples;
}

void Filter(Samples& samples, Pass pass, const Contour& cutoff, float resonance) {
    // A state-variable filter, which stays stable while its cutoff moves.
    const float damping = 1.0f / resonance;
    float bandState = 0.0f, lowState = 0.0f;
    for (std::size_t block = 0; block < samples.size(); block += kBlockSize) {
        const float slope =
            std::tan(kPi * std::min(At(cutoff, block, samples.size()), kHighestFrequency) * kSampleTime);
        // Solves the feedback within the current sample, where high depends on the band and low
        // that it produces itself.
        const float scale = 1.0f / (1.0f + slope * (slope + damping));
        for (std::size_t i = block; i < std::min(block + kBlockSize, samples.size()); ++i) {
            const float high = (samples[i] - (slope + damping) * bandState - lowState) * scale;
            const float band = slope * high + bandState;
            const float low = slope * band + lowState;
            bandState = band + slope * high;
            lowState = low + slope * band;
            // The band output peaks at the resonance, so multiplying by the damping brings it to 1
            // at the cutoff.
            samples[i] = pass == Pass::Low ? low : pass == Pass::Band ? band * damping : high;
        }
    }
}

void Fade(Samples& samples, float attack, float release) {
    const auto ramp = [&](auto sample, float time) {
        // A ramp longer than the sound is cut to fit, and a time of 0 changes nothing.
        const int count = std::min<int>(SampleCount(time), std::ssize(samples));
        for (int i = 0; i < count; ++i) sample[i] *= std::sin(kPi / 2.0f * static_cast<float>(i) / count);
    };
    ramp(samples.begin(), attack);
    // The reversed iterator runs the same ramp from the end, so the last sample becomes exactly 0.
    ramp(samples.rbegin(), release);
}

void Decay(Samples& samples, float time) {
    // Chosen so that the level has fallen to 0.001 after `time` seconds, which must be above zero.
    const float shrink = std::pow(kInaudible, kSampleTime / time);
    for (float level = 1.0f; float& sample : samples) {
        sample *= level;
        // The floor of a millionth keeps the level from shrinking into denormal numbers, which are
        // slow on many processors.
        level = std::max(level * shrink, kInaudible * kInaudible);
    }
}

void Shape(Samples& samples, const Contour& level) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= At(level, i, samples.size());
}

void Tremolo(Samples& samples, Wobble wobble) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The factor moves between 1 - depth and 1. A depth of 0.5 starts at 0.75 and swings from
        // 0.5 to 1.
        samples[i] *= 1.0f - wobble.depth * (1.0f - Swing(wobble.rate, i)) / 2.0f;
    }
}

void Echo(Samples& samples, float amount) {
    // No two delays share a factor, or their repeats would pile up into a pitch.
    constexpr std::array<std::size_t, 5> kDelays{907, 1249, 1657, 2131, 2803};
    constexpr float kTail = 1.6f, kBrightness = 0.6f;

    samples.resize(samples.size() + SampleCount(kTail));
    // Every delay line starts from the untouched sound, not from what the lines before it have
    // added.
    const Samples dry = samples;
    for (const std::size_t delay : kDelays) {
        // Longer delays go round less often and so lose more each time. All five lines fall by 60
        // dB in the same 1.6 seconds.
        const float feedback = std::pow(kInaudible, static_cast<float>(delay) * kSampleTime / kTail);
        Samples line = dry;
        float dulled = 0.0f;
        for (std::size_t i = delay; i < line.size(); ++i) {
            dulled += (line[i - delay] - dulled) * kBrightness;
            // Written back into the line, so later samples repeat the repeat, duller at each pass.
            line[i] += feedback * dulled;
            samples[i] += amount * dulled / std::sqrt(static_cast<float>(kDelays.size()));
        }
    }
}

void Add(Samples& mix, const Samples& sound, float start, float gain) {
    const std::size_t first = SampleCount(start);
    // The mix only grows, and the gap before a late start is filled with silence.
    mix.resize(std::max(mix.size(), first + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) mix[first + i] += gain * sound[i];
}

void Loop(Samples& samples, float length) {
    const std::size_t count = SampleCount(length);
    // The remainder wraps long tails more than once. With a loop of 2 seconds, what sounds from 4
    // to 5 lands on 0 to 1. A shorter sound is padded with silence.
    for (std::size_t i = count; i < samples.size(); ++i) samples[i % count] += samples[i];
    samples.resize(count);
}

void Trim(Samples& samples) {
    constexpr float kLastFade = 0.01f;
    // Relative to the peak, about -54 dB. In a silent buffer the floor is 0 and nothing is
    // removed.
    const float floor = 2.0f * kInaudible * Peak(samples);
    while (!samples.empty() && std::abs(samples.back()) < floor) samples.pop_back();
    Fade(samples, 0.0f, kLastFade);
}

bool Normalise(Samples& samples) {
    constexpr float kLoudness = 0.16f;  // -16 dB
    constexpr float kHighestPeak = 0.6f;
    const float peak = Peak(samples);
    if (peak == 0.0f) return false;
    // Takes the smaller gain, so neither limit is passed. A peak of 0.5 with a loudness of 0.1
    // allows 1.2 and 1.6, and 1.2 is used.
    Shape(samples, {std::min(kLoudness / Loudness(samples), kHighestPeak / peak)});
    return true;
}

}  // namespace assetgen
