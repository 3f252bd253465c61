#pragma once

#include <memory>

#include "engine/Engine.h"

namespace QZ::AI {

class KingMoloch;
class KingMolochBomb;
class KingMolochContext;

/// One state of the boss. A state is made fresh for every transition, and whatever it attaches on entry it detaches
/// on exit.
class KingMolochStateBase : public engine::Tracked {
public:
    virtual ~KingMolochStateBase() = default;

    KingMoloch& Owner() const { return *_owner; }
    void SetOwner(KingMoloch& owner) { _owner = &owner; }

    virtual void OnEnter(KingMolochStateBase* /*fromState*/) {}
    virtual void OnUpdate() {}
    virtual void OnExit(KingMolochStateBase* /*toState*/) {}
    virtual void UvulaDamage() {}

protected:
    KingMolochContext& Context() const;

private:
    engine::Ref<KingMoloch> _owner;
};

/// Holds the boss's one current state and switches by assignment.
class KingMolochFSM {
public:
    explicit KingMolochFSM(KingMoloch& owner) : _owner(&owner) {}

    KingMolochStateBase* State() const { return _state.get(); }
    /// Exits the current state, then enters this one. The state that was left lives on until the next change, so a
    /// state may hand over from inside its own handlers.
    void SetState(std::unique_ptr<KingMolochStateBase> state);
    void Update();

private:
    engine::Ref<KingMoloch> _owner;
    std::unique_ptr<KingMolochStateBase> _state;
    std::unique_ptr<KingMolochStateBase> _left;
};

/// Decides when the boss attacks. This one never does.
class KingMolochBrainBase {
public:
    explicit KingMolochBrainBase(KingMoloch& owner) : _owner(&owner) {}
    virtual ~KingMolochBrainBase() = default;
    virtual void Update() {}

protected:
    engine::Ref<KingMoloch> _owner;
};

/// The idle boss's brain: an earthquake attack after a random interval, again and again.
class KingMolochBrainIdle : public KingMolochBrainBase {
public:
    explicit KingMolochBrainIdle(KingMoloch& owner);
    void Update() override;
    float GetNextAttackTime() const;

private:
    float _nextTime = 0.0f;  ///< seconds
};

class KingMolochSleepState : public KingMolochStateBase {
public:
    void OnEnter(KingMolochStateBase* fromState) override;
};

class KingMolochWakeupState : public KingMolochStateBase {
public:
    void OnEnter(KingMolochStateBase* fromState) override;
};

class KingMolochTalkingState : public KingMolochStateBase {
public:
    void OnEnter(KingMolochStateBase* fromState) override;
    void OnExit(KingMolochStateBase* toState) override;
};

class KingMolochOpeningState : public KingMolochStateBase {
public:
    void OnEnter(KingMolochStateBase* fromState) override;
};

/// Idle in the first turn.
class KingMolochLifeMaxState : public KingMolochStateBase {
public:
    void OnEnter(KingMolochStateBase* fromState) override;
    void OnExit(KingMolochStateBase* toState) override;
};

/// Idle in the third turn.
class KingMolochLifeMinState : public KingMolochStateBase {
public:
    void OnEnter(KingMolochStateBase* fromState) override;
    void OnExit(KingMolochStateBase* toState) override;
};

class KingMolochGuardState : public KingMolochStateBase {
public:
    KingMolochGuardState(const engine::Vec3& hitPosition, float reachedTime)
        : _hitPosition(hitPosition), _reachedTime(reachedTime) {}
    void OnEnter(KingMolochStateBase* fromState) override;
    void OnExit(KingMolochStateBase* toState) override;

private:
    engine::Vec3 _hitPosition;  ///< where the shot will meet the barrier or the boss
    float _reachedTime = 0.0f;  ///< seconds until it gets there
};

class KingMolochAngryState : public KingMolochStateBase {
public:
    KingMolochAngryState(const engine::Vec3& hitPosition, float reachedTime)
        : _hitPosition(hitPosition), _reachedTime(reachedTime) {}
    void OnEnter(KingMolochStateBase* fromState) override;
    void OnExit(KingMolochStateBase* toState) override;

private:
    engine::Vec3 _hitPosition;
    float _reachedTime = 0.0f;
};

/// Stunned in the first turn.
class KingMolochElectricShockState : public KingMolochStateBase {
public:
    void OnEnter(KingMolochStateBase* fromState) override;
};

/// Stunned in the third turn.
class KingMolochStoneStatueShockState : public KingMolochStateBase {
public:
    void OnEnter(KingMolochStateBase* fromState) override;
};

class KingMolochDamageState : public KingMolochStateBase {
public:
    explicit KingMolochDamageState(KingMolochBomb* bomb);
    void OnEnter(KingMolochStateBase* fromState) override;
    void OnUpdate() override;

private:
    float _damageTime = 3.0f;  ///< seconds before the rampage
    float _time = 0.0f;
    bool _isRecoveried = false;
    engine::Ref<KingMolochBomb> _kingMolochBomb;
};

class KingMolochRampageState : public KingMolochStateBase {
public:
    void OnEnter(KingMolochStateBase* fromState) override;
    void OnExit(KingMolochStateBase* toState) override;
};

/// Between the rampage and the third turn, which the director begins.
class KingMolochTransitionWaitState : public KingMolochStateBase {
public:
    void OnEnter(KingMolochStateBase* fromState) override;
};

class KingMolochDyingState : public KingMolochStateBase {
public:
    explicit KingMolochDyingState(KingMolochBomb* bomb);
    void OnEnter(KingMolochStateBase* fromState) override;
    void UvulaDamage() override;

private:
    engine::Ref<KingMolochBomb> _kingMolochBomb;
};

class KingMolochDeathState : public KingMolochStateBase {
public:
    void OnEnter(KingMolochStateBase* fromState) override;
    void UvulaDamage() override;
};

}  // namespace QZ::AI
