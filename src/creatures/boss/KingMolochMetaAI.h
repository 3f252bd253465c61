#pragma once

namespace QZ::AI {

/// The turns of the boss battle. The boss is hit twice, and the battle has no turn between the two.
enum class Turn {
    First,
    Third,
};

/// What the boss, its states and the battle director agree on without knowing one another.
struct KingMolochMetaAI {
    /// Bomb hits the boss needs.
    static constexpr int StartLife = 2;
    /// The third turn is the time with one hit left.
    static constexpr int Turn3Life = 1;

    static constexpr Turn TurnOfLife(int life) { return life <= Turn3Life ? Turn::Third : Turn::First; }
};

}  // namespace QZ::AI
