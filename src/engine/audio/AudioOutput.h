#pragma once

#include <span>

namespace engine {

/// Makes the current world audible until it ends. False when there is no sound device; the game then runs silently.
bool OpenSoundDevice();

inline constexpr int kLoopbackSampleRate = 44100;

/// Like `OpenSoundDevice`, but the mix is read with `RenderLoopback` instead of being played.
bool OpenLoopbackDevice();
/// Mixes the next samples, left and right in turn.
void RenderLoopback(std::span<float> samples);

}  // namespace engine
