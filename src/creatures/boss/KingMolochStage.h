#pragma once

#include <vector>

#include "core/hub/EventKeys.h"
#include "core/interaction/IBiteHandler.h"
#include "creatures/boss/KingMolochTurn.h"
#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
}

namespace QZ::AI {

class IKingMolochBreakable;
class KingMoloch;

/// Where the player, the boss and the dust stand in one turn, and what of the arena shows then.
struct TurnAnchor {
    QZ::AI::Turn Turn = QZ::AI::Turn::First;
    engine::Ref<engine::Object> TurnArea;
    engine::Ref<engine::Transform> PlayerAnchor;
    engine::Ref<engine::Transform> KingMolochAnchor;
    engine::Ref<engine::Transform> DustAnchor;

    static void Describe(engine::Schema<TurnAnchor>& schema);
};

enum class EnvironmentBreakState {
    NoBreak,
    FirstBreak,
    SecondBreak,
};

/// The boss's hall: each turn's places, the quake of the boss's attack, and what the angry boss and the end of the
/// first turn break.
class KingMolochStage : public engine::Component {
public:
    static void Describe(engine::Schema<KingMolochStage>& schema);

    void ShowTurnArea(Turn turn);
    /// The first anchor of the turn counts.
    void SetPositionForTurn(Turn turn);
    void EarthQueake();
    /// Twice at most: the second time breaks the second group, and later times nothing.
    void BreakEnvironment();
    void Turn1End();
    void Turn2End();
    void SceneChangeEfect1();
    void SceneChangeEfect2();
    EnvironmentBreakState BreakState() const { return _environmentBreakState; }

private:
    void Start() override;
    void OnDestroy() override;
    void KingMolochEventHandler(KingMolochEventKey key);

    engine::Ref<KingMoloch> _kingMoloch;
    std::vector<TurnAnchor> _turnAnchors;
    std::vector<engine::Ref<engine::ParticleSystem>> _rockParticles;
    engine::Ref<engine::Object> _turn1BreakTarget;
    engine::Ref<engine::Object> _turn2BreakTarget;
    engine::Ref<engine::Object> _turn1EndEffect;
    engine::Ref<engine::Object> _turn2EndEffect;
    std::vector<engine::Ref<engine::Object>> _firstAngryBreakTargets;
    std::vector<engine::Ref<engine::Object>> _secondAngryBreakTargets;
    EnvironmentBreakState _environmentBreakState = EnvironmentBreakState::NoBreak;
    std::vector<IKingMolochBreakable*> _firstBreakableTargets;
    std::vector<IKingMolochBreakable*> _secondBreakableTargets;
};

/// The bite that starts the battle: let go, it wakes the boss, once.
class KingMolochStarter : public engine::Component, public QZ::Action::Events::IBiteHandler {
public:
    static void Describe(engine::Schema<KingMolochStarter>& schema);

    void OnBiteEnd(QZ::Action::IBiteInteraction& target) override;
    void Wakeup();
};

/// A board that keeps turning about the vertical toward the player's eye.
class HelpSignBoard : public engine::Component {
public:
    static void Describe(engine::Schema<HelpSignBoard>&) {}

private:
    void Update() override;

    engine::Ref<engine::Transform> _player;
    engine::Vec3 _target{0.0f};
};

}  // namespace QZ::AI
