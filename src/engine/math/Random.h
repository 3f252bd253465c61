#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

/// A seeded sequence of random values, the same on every machine. The game draws from the world's: `Random()`.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : _state(seed) {}

    /// In [0, 1).
    float Value();
    float Range(float low, float high);
    /// In [low, high); `low` when that is empty.
    int Range(int low, int high);
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();
    Vec2 InsideUnitCircle();
    Quat Rotation();

private:
    std::uint32_t Next();

    std::uint64_t _state;
};

}  // namespace engine
