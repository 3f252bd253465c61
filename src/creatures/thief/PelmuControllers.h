#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
class Behavior;
}  // namespace engine

namespace QZ::Accessors {
class PelmuAnimatorAccess;
}

namespace QZ {

/// Switches the thief's three trees: the one it plays while it has no treasure, the one while it carries one, and the
/// one while it is held. A change of treasure while it is held only changes the tree that it takes up again.
class PelmuBehaviorController : public engine::Component {
public:
    static void Describe(engine::Schema<PelmuBehaviorController>& schema);

    void SetActiveBehavior(engine::Behavior* tree, bool active);
    void StartAIBehavior(bool isBitten);
    void StopAIBehavior();
    void TakenTreasure(bool isBitten);
    void ReleasedTreasure(bool isBitten);
    void Bitten();
    void UnBitten();

private:
    engine::Ref<engine::Behavior> _treasureNotTakenBehavior;
    engine::Ref<engine::Behavior> _treasureTakenBehavior;
    engine::Ref<engine::Behavior> _bittenBehavior;
    engine::Ref<engine::Behavior> _cachedPlayBehavior;
};

/// The thief's animations, through its animator accessor.
class PelmuAnimationController : public engine::Component {
public:
    static void Describe(engine::Schema<PelmuAnimationController>& schema);

    void Damaged();
    /// Plays the recovery, and raises `OnFinishRecoveryAnimation` after it.
    void Recovery();

    engine::Signal<> OnFinishRecoveryAnimation;

private:
    void OnCreate() override;
    engine::Routine RecoveryImpl();

    engine::Ref<Accessors::PelmuAnimatorAccess> _pelmuAnimatorAccess;
    engine::Ref<engine::Animator> _animator;
};

/// Stands the thief up again.
class PelmuController : public engine::Component {
public:
    static void Describe(engine::Schema<PelmuController>& schema);

    void GetUp();

private:
    static constexpr float kGetUpSeconds = 0.5f;

    engine::Routine GetUpImpl(engine::Quat from, engine::Quat to);
};

}  // namespace QZ
