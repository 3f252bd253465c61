/*
 * Passes triggers and states to the animator and reports back in two ways: a callback once a named
 * state has played through, and signals raised by events in the clips. Both request methods share
 * one wait routine, so the latest callback replaces an earlier one still pending.
 */
#include "creatures/boss/KingMolochAnimManager.h"

#include "engine/animation/Animator.h"
#include "foundation/routines/WaitForAnimation.h"

using namespace engine;
using Tuvesk::Vuvorire::Utility::WaitForAnimation;

namespace QZ::AI {

void KingMolochAnimManager::Describe(Schema<KingMolochAnimManager>& schema) {
    // The strings are the names the clips raise, so they must stay as they are even if a Raise
    // method is renamed.
    schema.Operation("OnAnimSpeak", &KingMolochAnimManager::RaiseAnimSpeak)
        .Operation("OnAnimEatPrincess", &KingMolochAnimManager::RaiseAnimEatPrincess)
        .Operation("OnAnimAngryAttack", &KingMolochAnimManager::RaiseAnimAngryAttack)
        .Operation("OnAnimAngryEnd", &KingMolochAnimManager::RaiseAnimAngryEnd)
        .Operation("OnAnimRampage", &KingMolochAnimManager::RaiseAnimRampage)
        .Operation("OnAnimRampageEnd", &KingMolochAnimManager::RaiseAnimRampageEnd)
        .Operation("OnAnimKingChairBreak", &KingMolochAnimManager::RaiseAnimKingChairBreak)
        .Operation("OnAnimBossRoom", &KingMolochAnimManager::RaiseAnimBossRoom)
        .Operation("OnAnimAttack", &KingMolochAnimManager::RaiseAnimAttack)
        .Operation("OnAnimSceneChange01", &KingMolochAnimManager::RaiseAnimSceneChange01)
        .Operation("OnAnimSceneChange02", &KingMolochAnimManager::RaiseAnimSceneChange02)
        .Operation("OnAnimSceneChangeEfect", &KingMolochAnimManager::RaiseAnimSceneChangeEfect)
        .Operation("OnAnimDyingEnd", &KingMolochAnimManager::RaiseAnimDyingEnd)
        .Operation("OnAnimLaugh", &KingMolochAnimManager::RaiseAnimLaugh);
}

void KingMolochAnimManager::OnCreate() {
    _animator = &RequireComponent<Animator>();
}

void KingMolochAnimManager::SetTrigger(int triggerHash, int fullPathHash, Callback callback) {
    _animator->SetTrigger(NameId(triggerHash));
    // A request without a callback leaves a pending wait alone, so an earlier callback can still
    // fire after a plain trigger.
    if (callback) RestartRoutine(_wait, WaitForState(fullPathHash, std::move(callback)));
}

void KingMolochAnimManager::Play(int fullPathHash, Callback callback) {
    _animator->Play(NameId(fullPathHash));
    if (callback) RestartRoutine(_wait, WaitForState(fullPathHash, std::move(callback)));
}

Routine KingMolochAnimManager::WaitForState(int fullPathHash, Callback callback) {
    // Waits on layer 0, so the path passed must name a state of that layer.
    co_await WaitForAnimation(_animator.Get(), 0, fullPathHash);
    callback();
}

}  // namespace QZ::AI
