#pragma once

#include <span>
#include <vector>

#include "engine/math/Random.h"

/// The signal processing behind sound recipes. Times are seconds and frequencies hertz.
namespace assetgen {

inline constexpr int kSampleRate = 22050;

/// Mono, at `kSampleRate`.
using Samples = std::vector<float>;
/// Values spread evenly over a sound's length and joined by lines. Never empty.
using Contour = std::vector<float>;

/// One sine of a tone.
struct Partial {
    float ratio;  ///< to the tone's pitch
    float gain;
    float damping = 0.0f;  ///< how fast it dies away, per second
};

struct Wobble {
    float rate = 0.0f;
    float depth = 0.0f;
};

enum class Pass { Low, Band, High };

int SampleCount(float seconds);
float SemitoneRatio(float semitones);

/// The vibrato's depth is in semitones. Partials too high for the sample rate are left out.
Samples Tone(float length, std::span<const Partial> partials, const Contour& pitch, Wobble vibrato);
Samples Noise(float length, engine::RandomStream& random);

/// A `resonance` of 0.7 is flat; more rings at the cutoff, or narrows the band.
void Filter(Samples& samples, Pass pass, const Contour& cutoff, float resonance);
/// A release that overlaps an equally long attack keeps noise at a constant loudness.
void Fade(Samples& samples, float attack, float release);
/// Falls by 60 dB in `time`.
void Decay(Samples& samples, float time);
void Shape(Samples& samples, const Contour& level);
/// A depth of 1 dips to silence.
void Tremolo(Samples& samples, Wobble wobble);
/// Adds the reflections of a soft-walled room, and so lengthens the sound.
void Echo(Samples& samples, float amount);
/// Lengthens `mix` as needed.
void Add(Samples& mix, const Samples& sound, float start, float gain);

/// Wraps what lies beyond `length` round to the start, so that the end leads into it without a seam.
void Loop(Samples& samples, float length);
/// Cuts off an inaudible tail, and ends on silence.
void Trim(Samples& samples);
/// Brings every sound to one loudness, short of a common highest peak. False for silence.
bool Normalise(Samples& samples);

}  // namespace assetgen
