#pragma once

#include <cstdint>

#include "engine/math/Random.h"

namespace replay {

/// The unsteadiness of a person's hand, so that a script is played as a player plays it: no swing ends quite where it
/// was meant to, nor takes quite as long, nor goes straight; nothing is aimed at dead centre, and no wait is exact. It
/// draws from its own seeded stream, apart from the game's, so one seed gives one run. Angles are in degrees.
class HumanHand {
public:
    /// How a swing strays from the straight line between its ends.
    struct Swerve {
        float bow = 0.0f;     ///< the most it bends to the right of the line, at its middle
        float tremor = 0.0f;  ///< how far the shake goes either way
        float shakes = 0.0f;  ///< how often the hand shakes over the swing
        float phase = 0.0f;   ///< radians
        /// Degrees right of the line at a part of the way, 0 to 1; nothing at either end.
        float At(float progress) const;
    };

    explicit HumanHand(std::uint64_t seed) : _random(seed) {}

    /// Where a movement of so many degrees ends, aside of where it was aimed.
    engine::Vec2 Miss(float length);
    /// Times a movement's time.
    float Pace();
    /// For a swing of so many degrees that takes so long.
    Swerve Bend(float length, float seconds);
    /// Where on a thing of these half-sizes the hand points, aside of where it was meant to.
    engine::Vec3 OffCentre(const engine::Vec3& extents);
    /// Times a wait.
    float Patience();

private:
    engine::RandomStream _random;
};

}  // namespace replay
