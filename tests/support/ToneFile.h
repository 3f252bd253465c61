/*
 * Builds a mono 16-bit PCM WAV in memory: a 44-byte header, then a 440 Hz sine, with every number
 * written low byte first by `put`.
 */
#pragma once

#include <cmath>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/math/Math.h"

/// A WAV file with half a second of a steady tone.
inline std::string ToneFile() {
    using engine::kLoopbackSampleRate;
    constexpr int kFrames = kLoopbackSampleRate / 2;
    std::string bytes;
    const auto put = [&](int value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    bytes += "RIFF";
    // The size leaves out the first 8 bytes: 36 more of header, then 2 per frame.
    put(36 + 2 * kFrames, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(kLoopbackSampleRate, 4);
    put(2 * kLoopbackSampleRate, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(2 * kFrames, 4);
    for (int i = 0; i < kFrames; ++i)
        put(static_cast<int>(8000 * std::sin(2 * engine::kPi * 440 * i / kLoopbackSampleRate)), 2);
    return bytes;
}
