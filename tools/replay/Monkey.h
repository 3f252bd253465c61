#pragma once

#include <cstdint>

#include "engine/math/Random.h"
#include "replay/Playthrough.h"

namespace replay {

/// A player with no idea: aims, clicks, swings and touches at random, but often at real targets.
class Monkey {
public:
    Monkey(Playthrough& game, std::uint64_t seed) : _game(game), _random(seed) {}

    /// Throws when the engine reports an error, when the snake stays deaf to input for minutes, or when a long run's
    /// memory keeps growing.
    void Play(std::int64_t frames);

private:
    void Act();
    void ClickSomeTarget();
    engine::Vec2 RandomPair(float x, float y);

    Playthrough& _game;
    engine::RandomStream _random;
};

}  // namespace replay
