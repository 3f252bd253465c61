/*
 * Carries the boss through his states: on entry each state starts a reaction on the boss, and many
 * then ask the context for the next state when a callback, a hub event or a timer says the
 * reaction is over. The state machine runs exit, swap and entry in that order. The two idle states
 * also give the boss a brain that times his earthquake attacks, and take it away when they are
 * left.
 */
#include "creatures/boss/KingMolochStates.h"

#include "core/hub/SystemManager.h"
#include "creatures/boss/KingMoloch.h"
#include "creatures/boss/KingMolochBomb.h"
#include "engine/math/Random.h"

using namespace engine;
using QZ::System::SystemManager;

namespace QZ::AI {

namespace {

auto& BossChannel() {
    return SystemManager::Instance()->Event().KingMolochEventKeyDispatcher;
}

void IdleBrain(KingMoloch& owner) {
    owner.SetBrain(std::make_unique<KingMolochBrainIdle>(owner));
}

void NoBrain(KingMoloch& owner) {
    owner.SetBrain(std::make_unique<KingMolochBrainBase>(owner));
}

}  // namespace

KingMolochContext& KingMolochStateBase::Context() const {
    return _owner->Context();
}

// The new state must not be null, and it has no owner yet while the old one exits. Going from A to
// B and then to C, A is kept in _left while B is entered and is destroyed when B takes its place
// there.
void KingMolochFSM::SetState(std::unique_ptr<KingMolochStateBase> state) {
    if (_state) _state->OnExit(state.get());
    _left = std::exchange(_state, std::move(state));
    _state->SetOwner(*_owner);
    _state->OnEnter(_left.get());
}

void KingMolochFSM::Update() {
    if (_state) _state->OnUpdate();
}

KingMolochBrainIdle::KingMolochBrainIdle(KingMoloch& owner) : KingMolochBrainBase(owner) {
    _nextTime = GetNextAttackTime();
}

float KingMolochBrainIdle::GetNextAttackTime() const {
    return Random().Range(_owner->AttackIntervalMin(), _owner->AttackIntervalMax());
}

// The interval starts afresh and overshoot is dropped: 0.25 s left and a frame of 0.5 s give
// -0.25, and the next wait is still a full one. It is drawn before the attack, so nothing here
// touches the brain after that call.
void KingMolochBrainIdle::Update() {
    _nextTime -= Time::Delta();
    if (_nextTime > 0.0f) return;
    _nextTime = GetNextAttackTime();
    _owner->Context().EarthquakeAttack();
}

void KingMolochSleepState::OnEnter(KingMolochStateBase*) {
    Owner().Sleep();
}

void KingMolochWakeupState::OnEnter(KingMolochStateBase*) {
    KingMoloch& owner = Owner();
    // The callback holds the boss and not this state, so it does not depend on the state object
    // still being there.
    owner.Wakeup(WhileAlive(&owner, [&owner] { owner.Context().Talk(); }));
}

void KingMolochTalkingState::OnEnter(KingMolochStateBase*) {
    Owner().Talk();
    BossChannel().Add(this, [this](KingMolochEventKey key) {
        if (key == KingMolochEventKey::TALK_END) Context().TalkEnd();
    });
}

void KingMolochTalkingState::OnExit(KingMolochStateBase*) {
    BossChannel().RemoveAll(this);
}

void KingMolochOpeningState::OnEnter(KingMolochStateBase*) {
    KingMoloch& owner = Owner();
    owner.Opening(WhileAlive(&owner, [&owner] { owner.Context().ReturnToIdle(); }));
}

void KingMolochLifeMaxState::OnEnter(KingMolochStateBase*) {
    // A new brain draws a new interval, so every return to idle begins with a full wait before an
    // attack.
    IdleBrain(Owner());
}

void KingMolochLifeMaxState::OnExit(KingMolochStateBase*) {
    NoBrain(Owner());
}

void KingMolochLifeMinState::OnEnter(KingMolochStateBase*) {
    IdleBrain(Owner());
}

void KingMolochLifeMinState::OnExit(KingMolochStateBase*) {
    NoBrain(Owner());
}

void KingMolochGuardState::OnEnter(KingMolochStateBase*) {
    Owner().GuardReaction(_hitPosition, _reachedTime);
    // Takes away any attack timer, whichever state the guard was entered from.
    NoBrain(Owner());
    BossChannel().Add(this, [this](KingMolochEventKey key) {
        if (key == KingMolochEventKey::GUARD_END) Context().ReturnToIdle();
    });
}

void KingMolochGuardState::OnExit(KingMolochStateBase*) {
    BossChannel().RemoveAll(this);
}

void KingMolochAngryState::OnEnter(KingMolochStateBase*) {
    // Attached before the reaction starts, so that an end raised during that call is heard too.
    Owner().OnAngryEnd.Add(this, [this] { Context().ReturnToIdle(); });
    Owner().AngryReaction(_hitPosition, _reachedTime);
}

void KingMolochAngryState::OnExit(KingMolochStateBase*) {
    Owner().OnAngryEnd.RemoveAll(this);
}

void KingMolochElectricShockState::OnEnter(KingMolochStateBase*) {
    Owner().StunShock();
}

void KingMolochStoneStatueShockState::OnEnter(KingMolochStateBase*) {
    Owner().StunShock();
}

KingMolochDamageState::KingMolochDamageState(KingMolochBomb* bomb) : _kingMolochBomb(bomb) {}

void KingMolochDamageState::OnEnter(KingMolochStateBase*) {
    _time = 0.0f;
    Owner().Damage(_kingMolochBomb.Get());
}

void KingMolochDamageState::OnUpdate() {
    // Keeps RecoveryDamage to one call even if this state stays current after it. With frames of
    // 0.5 s the sixth update reaches 3.0 and makes the call.
    if (_isRecoveried) return;
    _time += Time::Delta();
    if (_time < _damageTime) return;
    _isRecoveried = true;
    Context().RecoveryDamage();
}

void KingMolochRampageState::OnEnter(KingMolochStateBase*) {
    Owner().OnRampageEnd.Add(this, [this] { Context().ReturnToIdle(); });
    Owner().Rampage();
}

void KingMolochRampageState::OnExit(KingMolochStateBase*) {
    Owner().OnRampageEnd.RemoveAll(this);
}

void KingMolochTransitionWaitState::OnEnter(KingMolochStateBase*) {
    NoBrain(Owner());
    Owner().TransitionWait();
}

KingMolochDyingState::KingMolochDyingState(KingMolochBomb* bomb) : _kingMolochBomb(bomb) {}

void KingMolochDyingState::OnEnter(KingMolochStateBase*) {
    Owner().Dying(_kingMolochBomb.Get());
}

// The base state ignores uvula blows, so they reach the boss only while he is dying or dead.
void KingMolochDyingState::UvulaDamage() {
    Owner().UvulaDamage();
}

void KingMolochDeathState::OnEnter(KingMolochStateBase*) {
    Owner().Death();
}

void KingMolochDeathState::UvulaDamage() {
    Owner().UvulaDamage();
}

}  // namespace QZ::AI
