#pragma once

#include <optional>
#include <vector>

#include "core/hub/EventKeys.h"
#include "creatures/boss/KingMolochTurn.h"
#include "engine/Engine.h"
#include "foundation/singletons/SingletonMonoBehavior.h"
#include "keys/SceneDef.h"

namespace QZ {
class SnakeControllerBase;
}

namespace QZ::Gimmick {
class AnimLauncher;
class Cannon;
}  // namespace QZ::Gimmick

class EffectSpawnDeltaRotation;

namespace QZ::System {
class Player;
class TalkController;
struct GimmickEventArgs;
}  // namespace QZ::System

namespace QZ::AI {

class KingMoloch;
class KingMolochAudioManager;
class KingMolochBomb;
class KingMolochStage;
class LastPrincessEloi;
class PrincessEloi;

/// Runs the boss battle from the awakening to the ending: answers each cannon shot, switches the player's controls
/// off and on, changes the turn behind a fade, starts the music, hands the princess over and finishes the game.
class KingMolochMetaAI : public TembrikLibrary::SingletonMonoBehavior<KingMolochMetaAI> {
public:
    static constexpr int StartLife = kStartLife;

    static void Describe(engine::Schema<KingMolochMetaAI>& schema);

    SnakeControllerBase* SnakeController();
    System::Player* Player();
    bool IsActiveActionController() const { return _isActiveActionController; }
    bool IsTurn1() const;
    bool IsTurn3() const;
    bool IsLastTurn() const { return IsTurn3(); }
    bool NeedAngry() const { return _angryCount < _angryLimit; }
    Turn CurrentTurn() const { return IsTurn3() ? Turn::Third : Turn::First; }

    void EnableActionController(bool enabled);
    void Guard(const engine::Vec3& position, float reachedTime);
    void Angry(const engine::Vec3& position, float reachedTime);
    void Wakeup();
    void TalkStart();
    void TalkNext();
    void EatenPrincess();
    void BattleStart();
    void BreakKingChairHandler();
    void UvulaDamage();
    void DischargeWater(engine::Transform* target);
    void BreakoutLoad(engine::Transform* target);
    void Unexplodize(KingMolochBomb& bomb);
    /// The boss's answer to a shot, decided as it is fired.
    void TryGurad(Gimmick::Cannon& cannon, KingMolochBomb& bomb);
    void TransitionToNextTurn();
    void ClearBoss();
    void JackGrowBeginHandler();
    void JackGrownHandler();

private:
    void OnAwake() override;
    void OnDestroy() override;
    void Update() override;
    void KingMolochEventHandler(KingMolochEventKey key);
    void GimmickEventHandler(const System::GimmickEventArgs& args);
    void TurnChangeFadeOutHandler();
    void TurnChangeFadeInHandler();
    void ClearBossFadeOutHandler();
    void ReturnControlsAfterMiss();
    engine::Routine StartBGM();
    engine::Routine WatchPredictedHit(engine::Ref<KingMolochBomb> bomb);

    int _angryLimit = 2;
    float _BGMDelay = 1.0f;          ///< seconds from the princess eaten to the music
    float _fadeoutDuration = 2.0f;   ///< seconds
    float _fadewaitDuration = 1.0f;  ///< seconds
    float _fadeinDuration = 2.0f;    ///< seconds
    std::vector<engine::Ref<Gimmick::AnimLauncher>> _startAnimLaunchers;
    std::vector<engine::Ref<Gimmick::AnimLauncher>> _deathAnimLaunchers;
    engine::Ref<LastPrincessEloi> _lastPrincess;
    engine::Ref<System::TalkController> _kingMolochTalkController;
    engine::Asset<engine::Template> _clearEffectPrefab;
    engine::Ref<engine::Transform> _clearEffectAnchor;
    float _clearWaitTime = 5.0f;  ///< seconds before the last fade-out
    SceneIndexDef _endingSceneName = SceneIndexDef::Ending;
    engine::Ref<EffectSpawnDeltaRotation> _effectSpawnDeltaRotation;
    engine::Ref<KingMoloch> _kingMoloch;
    engine::Ref<PrincessEloi> _princessEloi;
    engine::Ref<KingMolochStage> _kingMolochStage;
    engine::Ref<KingMolochAudioManager> _kingMolochAudioManager;
    int _angryCount = 0;
    engine::Ref<SnakeControllerBase> _snakeController;
    bool _isActiveActionController = true;
    engine::Ref<System::Player> _player;
    engine::Routine _predictedHit;
};

}  // namespace QZ::AI
