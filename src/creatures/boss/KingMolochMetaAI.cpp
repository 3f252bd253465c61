/*
 * Directs the boss battle from the event bus: boss events are passed on to the boss's state, the
 * princesses, the stage, the talk and the audio, and each cannon shot is judged as it is fired.
 * Some handlers post further events, which come back through the same KingMolochEventHandler. The
 * player's action controls are switched off and on by several of these steps, and
 * _isActiveActionController remembers the last request. Turn changes and the final clear run on
 * the player's screen fade, whose callbacks do the later part of the work.
 */
#include "creatures/boss/KingMolochMetaAI.h"

#include "core/effects/EffectSpawnBase.h"
#include "core/hub/SystemManager.h"
#include "core/player/Anchor.h"
#include "core/player/Player.h"
#include "core/stage/StageManager.h"
#include "core/talk/TalkController.h"
#include "creatures/boss/KingMoloch.h"
#include "creatures/boss/KingMolochAudioManager.h"
#include "creatures/boss/KingMolochBomb.h"
#include "creatures/boss/KingMolochStage.h"
#include "creatures/boss/Princess.h"
#include "foundation/input/VRHandController.h"
#include "foundation/scenes/SceneController.h"
#include "gimmicks/animation/AnimInfo.h"
#include "gimmicks/bombs/Cannon.h"
#include "snake/SnakeControllerBase.h"

using namespace engine;
using QZ::System::PostKingMolochEvent;
using QZ::System::PostPlayerEvent;
using QZ::System::SystemManager;
using Tuvesk::Vuvorire::Utility::FadeCommands;
using Tuvesk::Vuvorire::Utility::FadeOutCommand;
using Tuvesk::Vuvorire::Utility::FadeWaitCommand;
using Tuvesk::Vuvorire::Utility::SceneController;
using Tuvesk::Vuvorire::Utility::VRHandController;

namespace QZ::AI {

namespace {

constexpr float kStartQuakeDelay = 0.5f;  ///< seconds
constexpr float kDyingMusicFade = 3.0f;   ///< seconds
constexpr float kClearFadeOut = 5.0f;     ///< seconds
constexpr float kClearHold = 5.0f;        ///< seconds

}  // namespace

void KingMolochMetaAI::Describe(Schema<KingMolochMetaAI>& schema) {
    schema.Base<SingletonMonoBehavior>()
        .Field("_angryLimit", &KingMolochMetaAI::_angryLimit)
        .Field("_BGMDelay", &KingMolochMetaAI::_BGMDelay)
        .Field("_fadeoutDuration", &KingMolochMetaAI::_fadeoutDuration)
        .Field("_fadewaitDuration", &KingMolochMetaAI::_fadewaitDuration)
        .Field("_fadeinDuration", &KingMolochMetaAI::_fadeinDuration)
        .Field("_startAnimLaunchers", &KingMolochMetaAI::_startAnimLaunchers)
        .Field("_deathAnimLaunchers", &KingMolochMetaAI::_deathAnimLaunchers)
        .Field("_lastPrincess", &KingMolochMetaAI::_lastPrincess)
        .Field("_kingMolochTalkController", &KingMolochMetaAI::_kingMolochTalkController)
        .Field("_clearEffectPrefab", &KingMolochMetaAI::_clearEffectPrefab)
        .Field("_clearEffectAnchor", &KingMolochMetaAI::_clearEffectAnchor)
        .Field("_clearWaitTime", &KingMolochMetaAI::_clearWaitTime)
        .Field("_endingSceneName", &KingMolochMetaAI::_endingSceneName)
        .Field("_effectSpawnDeltaRotation", &KingMolochMetaAI::_effectSpawnDeltaRotation)
        .Operation("JackGrowBeginHandler", &KingMolochMetaAI::JackGrowBeginHandler)
        .Operation("JackGrownHandler", &KingMolochMetaAI::JackGrownHandler)
        .Operation("DischargeWater", &KingMolochMetaAI::DischargeWater)
        .Operation("BreakoutLoad", &KingMolochMetaAI::BreakoutLoad);
}

void KingMolochMetaAI::OnAwake() {
    // Inactive objects are searched too, so the boss, princess and stage are found even if they
    // start switched off.
    _kingMoloch = FindComponent<KingMoloch>(Inactive::Include);
    _princessEloi = FindComponent<PrincessEloi>(Inactive::Include);
    _kingMolochStage = FindComponent<KingMolochStage>(Inactive::Include);
    _kingMolochAudioManager = GetComponent<KingMolochAudioManager>();
    // Kept out of sight until DYING_END shows her.
    if (_lastPrincess) _lastPrincess->Hide();
    System::EventManager& bus = SystemManager::Instance()->Event();
    bus.KingMolochEventKeyDispatcher.Add(this, &KingMolochMetaAI::KingMolochEventHandler);
    bus.GimmickEventDispatcher.Add(this, &KingMolochMetaAI::GimmickEventHandler);
}

void KingMolochMetaAI::OnDestroy() {
    SingletonMonoBehavior::OnDestroy();
    // The hub may already be gone when the scene is torn down. While it exists, both registrations
    // must be removed, because the dispatchers were given this object's address.
    if (const auto hub = SystemManager::Instance()) {
        hub->Event().KingMolochEventKeyDispatcher.RemoveAll(this);
        hub->Event().GimmickEventDispatcher.RemoveAll(this);
    }
}

// Every click, in every state; only the talking boss makes anything of it.
void KingMolochMetaAI::Update() {
    if (VRHandController::ClickButtonDown()) PostKingMolochEvent(KingMolochEventKey::TALK_NEXT);
}

// Looked up on first use and kept. A search that finds nothing is repeated at the next call, so
// callers must allow for null.
SnakeControllerBase* KingMolochMetaAI::SnakeController() {
    if (!_snakeController) _snakeController = SnakeControllerBase::GetSnakeController();
    return _snakeController.Get();
}

System::Player* KingMolochMetaAI::Player() {
    if (!_player) _player = System::Player::GetPlayer();
    return _player.Get();
}

// The turn is read from the boss's life by exact equality and not stored here, so the answer
// changes as soon as the life does.
bool KingMolochMetaAI::IsTurn1() const {
    return _kingMoloch->Life() == StartLife;
}

bool KingMolochMetaAI::IsTurn3() const {
    return _kingMoloch->Life() == kTurn3Life;
}

void KingMolochMetaAI::EnableActionController(bool enabled) {
    // Recorded before the snake is looked up, so the flag holds the request even when there is no
    // snake to carry it out. ReturnControlsAfterMiss relies on it.
    _isActiveActionController = enabled;
    SnakeControllerBase* snake = SnakeController();
    if (snake == nullptr) return;
    if (enabled) {
        snake->UseSnakeActionController(true);
    } else {
        snake->UseDisableSnakeActionController(true);
    }
}

void KingMolochMetaAI::Guard(const Vec3& position, float reachedTime) {
    _kingMoloch->Context().Guard(position, reachedTime);
}

void KingMolochMetaAI::Angry(const Vec3& position, float reachedTime) {
    ++_angryCount;
    _kingMoloch->Context().Angry(position, reachedTime);
}

// Takes the controls away for the scene that follows; BattleStart gives them back.
void KingMolochMetaAI::Wakeup() {
    if (_princessEloi) _princessEloi->HideHelpSign();
    _kingMoloch->Context().Wakeup();
    EnableActionController(false);
}

void KingMolochMetaAI::TalkStart() {
    if (_kingMolochTalkController) _kingMolochTalkController->StartTalk();
}

void KingMolochMetaAI::TalkNext() {
    if (!dynamic_cast<KingMolochTalkingState*>(_kingMoloch->FSM().State())) return;
    if (_kingMolochTalkController) _kingMolochTalkController->ForceNextInput();
}

void KingMolochMetaAI::EatenPrincess() {
    if (_kingMolochAudioManager)
        _kingMolochAudioManager->PlaySE(SoundKey::BGM_BOSS_INTRO, &_kingMoloch->GetTransform());
    StartRoutine(StartBGM());
}

// The count starts with the current frame's time, so a delay no longer than one frame adds no
// wait. With a delay of 0.05 s and frames of 0.02 s it waits two frames.
Routine KingMolochMetaAI::StartBGM() {
    for (float sum = Time::Delta(); sum < _BGMDelay; sum += Time::Delta()) co_await NextFrame();
    if (_kingMolochAudioManager) _kingMolochAudioManager->PlayBossBGM();
}

void KingMolochMetaAI::BattleStart() {
    if (_princessEloi) _princessEloi->Hide();
    if (_kingMolochAudioManager) _kingMolochAudioManager->PlayStartQuake(nullptr, kStartQuakeDelay);
    for (const auto& launcher : _startAnimLaunchers) launcher->Launch();
    EnableActionController(true);
}

void KingMolochMetaAI::BreakKingChairHandler() {
    for (const auto& launcher : _deathAnimLaunchers) launcher->Launch();
    EnableActionController(true);
}

void KingMolochMetaAI::UvulaDamage() {
    // The state is tested before the context handles the damage, so that the test sees the state
    // in which the hit landed.
    if (dynamic_cast<KingMolochDyingState*>(_kingMoloch->FSM().State()) && _lastPrincess) _lastPrincess->Pull();
    _kingMoloch->Context().UvulaDamage();
}

void KingMolochMetaAI::DischargeWater(Transform* target) {
    if (_kingMolochAudioManager) {
        _kingMolochAudioManager->PlayDischargeSE(target);
        _kingMolochAudioManager->PlayWaterFallSE(target);
    }
    PostKingMolochEvent(KingMolochEventKey::DISCHARGE_WATER);
}

// Takes a transform like DischargeWater but makes no use of it: the rubble sound is given no
// position.
void KingMolochMetaAI::BreakoutLoad(Transform*) {
    if (_kingMolochAudioManager) _kingMolochAudioManager->PlayRubbleSE();
    PostKingMolochEvent(KingMolochEventKey::BREAKEOUT_LOAD);
}

// Only sets the flag: the bomb flies on and turns into a dud at its next contact, whereas
// KingMolochBomb::Unexplode would put it out in mid-air.
void KingMolochMetaAI::Unexplodize(KingMolochBomb& bomb) {
    bomb.SetIsUnexplodedBomb(true);
}

void KingMolochMetaAI::KingMolochEventHandler(KingMolochEventKey key) {
    Log::Info("KingMoloch event [{}]", EnumName(key));
    // Keys without a case are dropped, among them some that this class posts itself, such as
    // TURN_CHANGED and CLEAR_BOSS.
    switch (key) {
        case KingMolochEventKey::DYING:
            if (_kingMolochAudioManager) _kingMolochAudioManager->StopBGM(kDyingMusicFade);
            break;
        case KingMolochEventKey::DYING_END:
            if (_lastPrincess) _lastPrincess->Show();
            break;
        case KingMolochEventKey::DEATH:
            if (_lastPrincess) _lastPrincess->PreRelease();
            break;
        case KingMolochEventKey::TRANSITION_WAIT: TransitionToNextTurn(); break;
        case KingMolochEventKey::OPENING:
            if (_princessEloi) _princessEloi->BeEaten();
            break;
        case KingMolochEventKey::BATTLE_START: BattleStart(); break;
        case KingMolochEventKey::BREAKE_CHAIR: BreakKingChairHandler(); break;
        case KingMolochEventKey::WAKEUP: Wakeup(); break;
        case KingMolochEventKey::TALK_START: TalkStart(); break;
        case KingMolochEventKey::TALK_NEXT: TalkNext(); break;
        case KingMolochEventKey::UVULA_DAMAGE: UvulaDamage(); break;
        case KingMolochEventKey::TURN01_END:
            if (IsTurn3() && _kingMolochStage) _kingMolochStage->Turn1End();
            break;
        case KingMolochEventKey::TURN02_END:
            if (IsTurn3() && _kingMolochStage) _kingMolochStage->Turn2End();
            break;
        case KingMolochEventKey::SCENECHANGE_EFECT:
            if (IsTurn3() && _kingMolochStage) _kingMolochStage->SceneChangeEfect1();
            break;
        case KingMolochEventKey::PRINCESS_TALK_END: ClearBoss(); break;
        case KingMolochEventKey::EATEN_PRINCESS: EatenPrincess(); break;
        default: break;
    }
}

void KingMolochMetaAI::GimmickEventHandler(const System::GimmickEventArgs& args) {
    if (args.eventID != GimmickEventKey::CANNON_BOMB_FIRE) return;
    auto* cannon = dynamic_cast<Gimmick::Cannon*>(args.Sender.Get());
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    // The type must match exactly: a Ref to a derived bomb class would not be accepted.
    const auto* fired = std::any_cast<Ref<Gimmick::Bomb>>(&args.UserData);
    if (cannon == nullptr || fired == nullptr) return;
    if (auto* bomb = dynamic_cast<KingMolochBomb*>(fired->Get())) TryGurad(*cannon, *bomb);
}

// Decides the outcome of a shot while the bomb is still at the cannon. A shot not predicted to
// reach the target leaves the bomb live and the boss unmoved. One that will reach a stunned boss
// keeps its bomb live and takes the controls away; in other living states the bomb is made a dud,
// and the boss guards or gets angry if its state allows.
void KingMolochMetaAI::TryGurad(Gimmick::Cannon& cannon, KingMolochBomb& bomb) {
    KingMolochContext& context = _kingMoloch->Context();
    if (context.IsDead()) return;
    const Vec3 position =
        cannon.FireAnchor() ? cannon.FireAnchor()->GetTransform().Position() : cannon.GetTransform().Position();
    std::optional<RayHit> hit;
    float reachedTime = 0.0f;
    const bool stunned = context.IsStun();
    if (!_kingMoloch->GuradCheck(position, cannon.FireDirection(), cannon.Power(), cannon.BulletScale(), hit,
                                 reachedTime, !stunned)) {
        return;
    }
    if (stunned) {
        // The bomb flies on and strikes the boss. Should it miss after all, the controls come back once it is gone.
        EnableActionController(false);
        // Restarting drops the watch on an earlier bomb, so that one being spent cannot return the
        // controls while this one is still in flight.
        RestartRoutine(_predictedHit, WatchPredictedHit(&bomb));
        return;
    }
    // Set before the state is looked at, so the bomb fails even when the boss is neither guarding
    // nor idle and makes no move of its own.
    bomb.SetIsUnexplodedBomb(true);
    const Vec3 hitPoint = hit ? hit->point : position;
    // A boss already guarding guards again for the new shot and is never angered by it; anger
    // needs the idle state, the third turn and NeedAngry.
    if (context.IsGurad()) {
        Guard(hitPoint, reachedTime);
        return;
    }
    if (!context.IsIdle()) return;
    if (IsTurn3() && NeedAngry()) {
        Angry(hitPoint, reachedTime);
    } else {
        Guard(hitPoint, reachedTime);
    }
}

// Holds a Ref, not a plain reference, because the bomb can be destroyed while the routine waits.
// The wait ends when it is gone or spent, whether it struck or missed.
Routine KingMolochMetaAI::WatchPredictedHit(Ref<KingMolochBomb> bomb) {
    while (bomb && !bomb->IsSpent()) co_await NextFrame();
    ReturnControlsAfterMiss();
}

void KingMolochMetaAI::ReturnControlsAfterMiss() {
    // A boss still stunned means that the bomb did not bring it out of the stun. If the hit did
    // change its state, the controls stay as that sequence set them. The flag avoids switching on
    // controls that are already on.
    if (_kingMoloch->Context().IsStun() && !_isActiveActionController) EnableActionController(true);
}

// The controls stay off from here until TurnChangeFadeInHandler. The stage is moved in the
// fade-out's callback, to keep the jump out of the player's sight. WhileAlive ties both callbacks
// to this object, since the fade belongs to the player and may outlast it.
void KingMolochMetaAI::TransitionToNextTurn() {
    EnableActionController(false);
    if (System::Player* rig = Player()) {
        rig->StartFade(System::Player::CreateFadeOutIn(_fadeoutDuration, _fadewaitDuration, _fadeinDuration,
                                                       WhileAlive(this, [this] { TurnChangeFadeOutHandler(); }), {},
                                                       WhileAlive(this, [this] { TurnChangeFadeInHandler(); })));
    }
}

void KingMolochMetaAI::TurnChangeFadeOutHandler() {
    PostKingMolochEvent(KingMolochEventKey::TURN_CHANGED);
    // Paired with the MOVE_END that TurnChangeFadeInHandler posts; the two bracket the player's
    // move to the new turn's place.
    PostPlayerEvent(PlayerEventKey::MOVE_START);
    if (_kingMolochStage) _kingMolochStage->SetPositionForTurn(CurrentTurn());
}

void KingMolochMetaAI::TurnChangeFadeInHandler() {
    // Entered before the controls return, so the player cannot act against the third turn's boss
    // in its earlier state.
    if (IsTurn3()) _kingMoloch->FSM().SetState(std::make_unique<KingMolochLifeMinState>());
    EnableActionController(true);
    PostPlayerEvent(PlayerEventKey::MOVE_END);
}

// Starts the closing sequence and returns without waiting for it: ClearGame and CLEAR_BOSS follow
// at once, while the scene changes only from the fade's callback. With a _clearWaitTime of 3 the
// fade out runs from 3 s to 8 s, and the last command then holds for another 5 s.
void KingMolochMetaAI::ClearBoss() {
    Log::Info("Cleared boss battle!!");
    EnableActionController(false);
    if (_clearEffectPrefab && _clearEffectAnchor) {
        Instantiate(*_clearEffectPrefab, _clearEffectAnchor->Position(), _clearEffectAnchor->Rotation());
    }
    System::Player* rig = Player();
    if (rig != nullptr) {
        SystemManager::Instance()->Sound().PlaySE(SoundKey::JNG_STAGE_CLEAR_BOSS, &rig->GetTransform());
        rig->StartFade(FadeCommands{
            std::make_shared<FadeWaitCommand>(_clearWaitTime),
            std::make_shared<FadeOutCommand>(kClearFadeOut, WhileAlive(this, [this] { ClearBossFadeOutHandler(); })),
            std::make_shared<FadeWaitCommand>(kClearHold)});
    }
    System::StageManager::Instance()->ClearGame();
    PostKingMolochEvent(KingMolochEventKey::CLEAR_BOSS);
}

void KingMolochMetaAI::ClearBossFadeOutHandler() {
    // The enumerator's name serves as the scene's name, so renaming either means renaming both.
    SceneController::Instance()->ChangeScene(EnumName(_endingSceneName));
}

void KingMolochMetaAI::JackGrowBeginHandler() {
    // Off while the growth runs; JackGrownHandler switches it on again, so the two operations must
    // be called as a pair.
    if (_effectSpawnDeltaRotation) _effectSpawnDeltaRotation->SetEnabled(false);
    if (_kingMolochAudioManager) _kingMolochAudioManager->PlayJackGrow();
    PostKingMolochEvent(KingMolochEventKey::JACK_GROWN_BREAKOUT);
}

void KingMolochMetaAI::JackGrownHandler() {
    if (_effectSpawnDeltaRotation) _effectSpawnDeltaRotation->SetEnabled(true);
}

}  // namespace QZ::AI
