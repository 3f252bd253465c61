#pragma once

#include <memory>

#include "core/hub/EventKeys.h"
#include "creatures/boss/KingMolochStates.h"
#include "creatures/boss/KingMolochTurn.h"
#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "keys/SoundKey.h"

namespace engine {
class ParticleSystem;
}

namespace QZ::AI {

class KingMolochAnimManager;
class KingMolochBarrier;
class KingMolochGuard;

/// Turns every outside cause (a bomb, a shock, a falling statue, a predicted shot, a bite on the uvula, the wake-up)
/// into a change of the boss's state. It keeps nothing of its own: every answer comes from the boss.
class KingMolochContext {
public:
    explicit KingMolochContext(KingMoloch& owner) : _owner(&owner) {}

    bool IsIdle() const;
    bool IsNormal() const { return IsIdle(); }
    bool IsGurad() const;
    bool IsStun() const;
    bool IsDead() const;
    bool IsAngry() const;

    /// Only a stunned boss is hurt.
    void Damage(KingMolochBomb* bomb);
    void ReturnToIdle();
    void EarthquakeAttack();
    void ElectricShock();
    void ImpactShock();
    void Sleep();
    void Wakeup();
    void Talk();
    void TalkEnd();
    void Angry(const engine::Vec3& position, float reachedTime);
    void Guard(const engine::Vec3& position, float reachedTime);
    void UvulaDamage();
    void Death();
    void RecoveryDamage();

private:
    template <class State>
    bool Is() const;
    template <class State, class... Args>
    void To(Args&&... args);

    engine::Ref<KingMoloch> _owner;
};

/// The boss of the castle: its counters, its state machine and brain, and the effects of its states on its
/// animation, sound, barrier and the bus.
class KingMoloch : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<KingMoloch>& schema);

    float AttackIntervalMin() const { return _attackIntervalMin; }
    float AttackIntervalMax() const { return _attackIntervalMax; }
    KingMolochContext& Context() { return *_context; }
    KingMolochBrainBase& Brain() { return *_brain; }
    void SetBrain(std::unique_ptr<KingMolochBrainBase> brain) { _brain = std::move(brain); }
    KingMolochFSM& FSM() { return *_fsm; }
    int Life() const { return _life; }
    void SetLife(int life) { _life = life; }
    int UvulaLife() const { return _uvulaLife; }
    void SetUvulaLife(int uvulaLife) { _uvulaLife = uvulaLife; }
    bool IsDeathPlayed() const { return _isDead; }

    /// Whether the cannon's shot will reach the boss or, when `needsBarrier`, its barrier, and after how long.
    bool GuradCheck(const engine::Vec3& position, const engine::Vec3& direction, float power, float scale,
                    std::optional<engine::RayHit>& hit, float& reachedTime, bool needsBarrier);
    void GuardReaction(const engine::Vec3& hitPosition, float reachedTime);
    void AngryReaction(const engine::Vec3& hitPosition, float reachedTime);
    float GetBarrierStartTime(float reachedTime) const;
    void StartBarrierCoutndown(float count, engine::Callback callback);
    void Guard(const engine::Vec3& position);
    void Angry(const engine::Vec3& position);
    void StunShock();
    void ShowStar();
    void HideStar();
    void HideBarrier();
    void ShowBarrier();
    void ForceIdle();
    void Sleep();
    void Wakeup(engine::Callback callback);
    void Opening(engine::Callback callback);
    void Talk();
    void Talking() {}
    void Damage(KingMolochBomb* bomb);
    void PlayBlood(const engine::Vec3& position);
    void UvulaDamage();
    void EarthquakeAttack();
    void Rampage();
    void Dying(KingMolochBomb* bomb);
    void EnableCollider(bool enabled);
    void Death();
    void TransitionWait();
    void GuardEndHandler();

    engine::Signal<> OnAngryEnd;
    engine::Signal<> OnRampage;
    engine::Signal<> OnRampageEnd;

private:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void SetUpAnimManager();
    void SetUpAI();
    void SetTrigger(int triggerHash, int fullPathHash = 0, engine::Callback callback = {});
    void PlayState(int fullPathHash, engine::Callback callback = {});
    void PlaySE(SoundKey key);
    engine::Routine BarrierCountdown(float count, engine::Callback callback);

    void OnAnimSpeakHandler();
    void OnAnimEatPrincessHandler();
    void OnAnimLaughHandler();
    void OnAnimBossRoomHandler();
    void OnAnimAttackHandler();
    void OnAnimRampageHandler();
    void OnAnimRampageEndHandler();
    void OnAnimSceneChange01Handler();
    void OnAnimSceneChange02Handler();
    void OnAnimSceneChangeEfectHandler();
    void OnAnimAngryAttackHandler();
    void OnAnimAngryEndHandler();
    void OnAnimKingChairBreakHandler();
    void OnAnimDyingEndHandler();

    engine::Ref<KingMolochBarrier> _barrier;
    engine::Ref<KingMolochGuard> _guard;
    engine::Asset<engine::Template> _kingMolochBloodPrefab;
    float _attackIntervalMin = 10.0f;  ///< seconds
    float _attackIntervalMax = 20.0f;  ///< seconds
    engine::Ref<engine::Object> _stunStar;
    std::unique_ptr<KingMolochContext> _context;
    std::unique_ptr<KingMolochBrainBase> _brain;
    std::unique_ptr<KingMolochFSM> _fsm;
    int _life = kStartLife;
    int _uvulaLife = 3;  ///< bites on the uvula needed after the last hit
    bool _isDead = false;
    engine::Ref<KingMolochAnimManager> _animManager;
    engine::Ref<engine::ParticleSystem> _kingMolochBlood;
};

}  // namespace QZ::AI
