#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
}

namespace QZ::AI {

/// Sits on the boss's animated model: fires its animator's triggers, plays its states, calls back once a state has
/// played through, and turns the animation events of the boss's clips into signals.
class KingMolochAnimManager : public engine::Component {
public:
    static void Describe(engine::Schema<KingMolochAnimManager>& schema);

    /// Sets the trigger; when `callback` is given, calls it once the state `fullPathHash` has played through.
    void SetTrigger(int triggerHash, int fullPathHash = 0, engine::Callback callback = {});
    /// Plays the state at once; when `callback` is given, calls it once the state has played through.
    void Play(int fullPathHash, engine::Callback callback = {});

    engine::Signal<> OnAnimSpeak;
    engine::Signal<> OnAnimEatPrincess;
    engine::Signal<> OnAnimAngryAttack;
    engine::Signal<> OnAnimAngryEnd;
    engine::Signal<> OnAnimRampage;
    engine::Signal<> OnAnimRampageEnd;
    engine::Signal<> OnAnimKingChairBreak;
    engine::Signal<> OnAnimBossRoom;
    engine::Signal<> OnAnimAttack;
    engine::Signal<> OnAnimSceneChange01;
    engine::Signal<> OnAnimSceneChange02;
    engine::Signal<> OnAnimSceneChangeEfect;
    engine::Signal<> OnAnimDyingEnd;
    engine::Signal<> OnAnimLaugh;

private:
    // The boss's clips raise these by the names of the signals.
    void RaiseAnimSpeak() { OnAnimSpeak(); }
    void RaiseAnimEatPrincess() { OnAnimEatPrincess(); }
    void RaiseAnimAngryAttack() { OnAnimAngryAttack(); }
    void RaiseAnimAngryEnd() { OnAnimAngryEnd(); }
    void RaiseAnimRampage() { OnAnimRampage(); }
    void RaiseAnimRampageEnd() { OnAnimRampageEnd(); }
    void RaiseAnimKingChairBreak() { OnAnimKingChairBreak(); }
    void RaiseAnimBossRoom() { OnAnimBossRoom(); }
    void RaiseAnimAttack() { OnAnimAttack(); }
    void RaiseAnimSceneChange01() { OnAnimSceneChange01(); }
    void RaiseAnimSceneChange02() { OnAnimSceneChange02(); }
    void RaiseAnimSceneChangeEfect() { OnAnimSceneChangeEfect(); }
    void RaiseAnimDyingEnd() { OnAnimDyingEnd(); }
    void RaiseAnimLaugh() { OnAnimLaugh(); }

    void OnCreate() override;
    engine::Routine WaitForState(int fullPathHash, engine::Callback callback);

    engine::Ref<engine::Animator> _animator;
    engine::Routine _wait;  ///< one at a time: a new one drops the callback of the last
};

}  // namespace QZ::AI
