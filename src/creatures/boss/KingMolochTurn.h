#pragma once

namespace QZ::AI {

/// The turns of the boss battle. The boss is hit twice, and the battle has no turn between the two.
enum class Turn {
    First,
    Third,
};

/// Bomb hits the boss needs. The battle director offers it as its `StartLife`.
inline constexpr int kStartLife = 2;
/// The third turn is the time with one hit left.
inline constexpr int kTurn3Life = 1;

constexpr Turn TurnOfLife(int life) {
    return life <= kTurn3Life ? Turn::Third : Turn::First;
}

}  // namespace QZ::AI
