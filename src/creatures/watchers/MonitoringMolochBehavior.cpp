/*
 * Runs a watcher that catches the player from its perch and bursts some time after it is torn off.
 * In a catch, a monitoring point reports the player, the watcher waits on the event bus for the
 * move to end, flies over, plays its find animation, and returns when that animation's state
 * exits. `_isConnect` divides its life: once `Disconnecet` clears it, nothing here sets it again,
 * and bites, releases and collisions are handled differently. Callbacks that arrive late test it
 * before they act.
 */
#include "creatures/watchers/MonitoringMolochBehavior.h"

#include "core/effects/EffectManager.h"
#include "core/hub/SystemManager.h"
#include "core/placement/Billboard.h"
#include "core/store/TempStoreManager.h"
#include "creatures/accessors/MolochAnimatorAccess.h"
#include "creatures/framework/MolochMover.h"
#include "creatures/framework/PelmuBiteInteraction.h"
#include "creatures/watchers/BloodSplash.h"
#include "creatures/watchers/MonitoringPerformance.h"
#include "engine/animation/SpringBone.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "foundation/routines/DelayInvoker.h"
#include "gimmicks/electricity/ElectricCaster.h"
#include "snake/SnakeControllerBase.h"
#include "snake/pointer/ActionHint.h"
#include "snake/travel/MoveInteraction.h"

using namespace engine;
using namespace QZ::System;
using Tuvesk::Vuvorire::Sound::SoundSource;
using Tuvesk::Vuvorire::Utility::DelayInvoker;

namespace QZ::Pelmu {
namespace {

constexpr float kFlightSoundFade = 0.5f;   ///< seconds, in and out
constexpr float kBackOnPerchDelay = 0.5f;  ///< seconds after the catch ends
constexpr float kCaughtHintTime = 6.0f;    ///< seconds

}  // namespace

void MonitoringMolochBehavior::Describe(Schema<MonitoringMolochBehavior>& schema) {
    schema.Base<TempStoreBase>()
        .Field("_hardness", &MonitoringMolochBehavior::_hardness)
        .Field("_timeForDeath", &MonitoringMolochBehavior::_timeForDeath)
        .Required("_jointConnector", &MonitoringMolochBehavior::_jointConnector)
        .Field("_releaseEffect", &MonitoringMolochBehavior::_releaseEffect)
        .Field("_monitoringEffect", &MonitoringMolochBehavior::_monitoringEffect)
        .Required("_bloodSplashController", &MonitoringMolochBehavior::_bloodSplashController)
        .Required("_parentTransform", &MonitoringMolochBehavior::_parentTransform)
        .Field("_monitoringMoveInteractionList", &MonitoringMolochBehavior::_monitoringMoveInteractionList)
        .Field("_warningMoveInteractionList", &MonitoringMolochBehavior::_warningMoveInteractionList)
        .Event("OnDisconnecet", &MonitoringMolochBehavior::OnDisconnecet);
}

MonitoringMolochBehavior::MonitoringMolochBehavior() = default;
MonitoringMolochBehavior::~MonitoringMolochBehavior() = default;

// A watcher that goes in the middle of a catch must not leave the bus or its points calling it.
void MonitoringMolochBehavior::OnDestroy() {
    // The listener is on the bus only between being noticed and the end of the move, and this flag
    // marks that time.
    if (_isWaitingToFly) SystemManager::Instance()->Event().PlayerEventKeyDispatcher.RemoveAll(this);
    if (_electricNotificator) _electricNotificator->OnElectricShockEvent.RemoveAll(this);
    ForgetPoints();
}

void MonitoringMolochBehavior::Start() {
    // Used without a check, so a bite interaction must exist among the children.
    _biteInteraction = GetComponentInChildren<PelmuBiteInteraction>();
    _biteInteraction->SetPelmu(this);
    _biteInteraction->OnBitten.Add(this, &MonitoringMolochBehavior::Bitten);
    _biteInteraction->OnUnBitten.Add(this, &MonitoringMolochBehavior::UnBitten);
    _springBones = GetComponentsInChildren<SpringBone>();
    _mover = GetComponentInChildren<MolochMover>();

    _animatorAccess = GetComponentInChildren<Accessors::MonitoringMolochAnimatorAccess>();
    ConnectAnimationEvents();
    // Leaving the find state is what starts the return; no timer does.
    _animationEventManager.Attach(_animatorAccess->stateIdFind, AnimationEventType::Exit,
                                  {this, &MonitoringMolochBehavior::FlyToStartPoint});

    // The springs rest while it sits on its perch; a bite or being torn off wakes them.
    SetActiveSpring(false);
    _billboard = GetComponentInParents<Billboard>();
    _electricNotificator = GetComponentInChildren<Gimmick::ElectricNotificator>();
    if (_electricNotificator)
        _electricNotificator->OnElectricShockEvent.Add(this, &MonitoringMolochBehavior::OnElectricShock);

    for (Action::MoveInteraction* point : _monitoringMoveInteractionList) {
        if (point == nullptr) continue;
        // The points are plain move interactions, so the component that reports to this watcher is
        // added here, while the stage runs.
        auto& performance = point->GetObject().AddComponent<MonitoringPerformance>();
        performance.SetActiveMonitoring(true);
        performance.SetMonitroingMolochBehavior(this);
        performance.OnPerform.Add(this, &MonitoringMolochBehavior::FindPlayerInMonitoringArea);
        _monitoringPoints.emplace_back(&performance);
    }
    for (Action::MoveInteraction* point : _warningMoveInteractionList) {
        if (point == nullptr) continue;
        auto& performance = point->GetObject().AddComponent<WarningPerformance>();
        performance.OnEnter.Add(this, &MonitoringMolochBehavior::EnterWarningArea);
        performance.OnExit.Add(this, &MonitoringMolochBehavior::ExitWarningArea);
        _warningPoints.emplace_back(&performance);
    }
}

void MonitoringMolochBehavior::OnEnable() {
    // Before `Start` has run there is no accessor, and `Start` connects by itself. Later enables
    // connect again here.
    if (_animatorAccess) ConnectAnimationEvents();
    SetActiveMonitoringEffect(true);
}

void MonitoringMolochBehavior::OnDisable() {
    SetActiveMonitoringEffect(false);
    // A torn-off watcher that is switched off is finished, so its whole hierarchy goes. One still
    // on its perch is kept and can be enabled again.
    if (!_isConnect && _parentTransform) _parentTransform->GetObject().Destroy();
}

void MonitoringMolochBehavior::ConnectAnimationEvents() {
    if (AnimationEventTrigger* trigger = _animatorAccess->GetAnimator().GetComponent<AnimationEventTrigger>()) {
        trigger->SetAnimationEventManager(&_animationEventManager);
    }
}

void MonitoringMolochBehavior::SetActiveMonitoringEffect(bool active) {
    if (!_monitoringEffect) return;
    _monitoringEffect->GetObject().SetActive(active);
    if (active) {
        _monitoringEffect->Play();
    } else {
        _monitoringEffect->Stop();
    }
}

void MonitoringMolochBehavior::SetActiveMonitoringPoints(bool active) {
    for (MonitoringPerformance* point : _monitoringPoints) {
        if (point != nullptr) point->SetActiveMonitoring(active);
    }
}

void MonitoringMolochBehavior::SetActiveSpring(bool active) {
    for (SpringBone* spring : _springBones) {
        if (spring != nullptr) spring->SetEnabled(active);
    }
}

void MonitoringMolochBehavior::ForgetPoints() {
    for (MonitoringPerformance* point : _monitoringPoints) {
        if (point == nullptr) continue;
        point->OnPerform.RemoveAll(this);
        point->SetActiveMonitoring(false);
    }
    for (WarningPerformance* point : _warningPoints) {
        if (point == nullptr) continue;
        point->OnEnter.RemoveAll(this);
        point->OnExit.RemoveAll(this);
    }
    // With the lists empty, later calls to `SetActiveMonitoringPoints` reach no point.
    _monitoringPoints.clear();
    _warningPoints.clear();
}

void MonitoringMolochBehavior::FindPlayerInMonitoringArea() {
    if (!_isConnect) return;
    // `_isCatching` covers the whole catch until it is back on its perch, `_isWaitingToFly` only
    // the wait for the move to end. `EndCatch` needs both to know what to undo.
    _isCatching = true;
    _isWaitingToFly = true;
    SystemManager::Instance()->Event().PlayerEventKeyDispatcher.Add(this, &MonitoringMolochBehavior::FlyToPlayer);
}

void MonitoringMolochBehavior::FlyToPlayer(PlayerEventKey key) {
    // Other events leave the listener in place, so it goes on waiting.
    if (key != PlayerEventKey::MOVE_END) return;
    // One move end starts one flight; left on the bus, the next move would start another.
    SystemManager::Instance()->Event().PlayerEventKeyDispatcher.Remove(this, &MonitoringMolochBehavior::FlyToPlayer);
    _isWaitingToFly = false;
    // It cannot be bitten again until the catch is over; both ways out of a catch set this back.
    _enableBite = false;
    SetActiveMonitoringEffect(false);
    // The billboard may run this later, after its turn, so it checks again that the watcher exists
    // and is still attached.
    Callback fly = WhileAlive(this, [this] {
        if (!_isConnect) return;
        _animatorAccess->SetFlyTrigger();
        // The handle is kept so that the arrival can fade out this very sound.
        _flightSound = SystemManager::Instance()->Sound().PlaySE(SoundKey::SE_PELMU_FLITE, &GetTransform(), true,
                                                                 kFlightSoundFade);
        _mover->FlyToPlayer(WhileAlive(this, [this] { OnArrivedAtPlayer(); }));
    });
    if (_billboard) {
        _billboard->LookAtTargetOneTime(std::move(fly));
    } else {
        fly();
    }
}

void MonitoringMolochBehavior::OnArrivedAtPlayer() {
    _animatorAccess->SetFindTrigger();
    PlaySound(SoundKey::SE_MOLOCH_VOICE_FOUND);
    SystemManager::Instance()->Sound().StopSE(_flightSound, kFlightSoundFade);
    // Long enough to be read again once the player has been carried back.
    ActionHint::Say(StringKey::HINT_WATCHED, kCaughtHintTime);
}

void MonitoringMolochBehavior::FlyToStartPoint() {
    // The find state may exit when no catch is under way, or after `EndCatch` has closed it; then
    // there is nothing to bring back.
    if (!_isCatching) return;
    OnFlyToStartPoint();
    DelayInvoker(this, kBackOnPerchDelay, [this] {
        // Cleared before the test below, so the catch is closed even if the watcher was torn off
        // during the delay.
        _isCatching = false;
        // A watcher torn off in that half second must stay where it fell and not be put back on
        // its perch.
        if (!_isConnect) return;
        _mover->FlyToStartPoint();
        _animatorAccess->SetIdleTrigger();
        SetActiveMonitoringEffect(true);
        _enableBite = true;
    });
}

// Torn off in the middle of a catch, it gives the player his controls back at once.
void MonitoringMolochBehavior::EndCatch() {
    if (!_isCatching) return;
    _isCatching = false;
    // Takes the flag and clears it in one step. If the flight has already begun, the listener has
    // removed itself and there is nothing to take off.
    if (std::exchange(_isWaitingToFly, false)) {
        SystemManager::Instance()->Event().PlayerEventKeyDispatcher.Remove(this,
                                                                           &MonitoringMolochBehavior::FlyToPlayer);
    }
    OnFlyToStartPoint();
    // Torn off, it can still be picked up by a bite.
    _enableBite = true;
}

void MonitoringMolochBehavior::EnterWarningArea() {
    if (!_animatorAccess->IsIdle()) _animatorAccess->SetIdleTrigger();
    _animatorAccess->SetIdleBlend(static_cast<float>(MonitoringIdleType::Warning));
}

void MonitoringMolochBehavior::ExitWarningArea(Action::IMoveInteraction* next) {
    // Going on from a warning point to a monitored one keeps the warning pose; going to any other
    // point, or to none, relaxes it.
    if (next != nullptr && next->CachedTrans().GetComponent<MonitoringPerformance>()) return;
    if (!_animatorAccess->IsIdle()) _animatorAccess->SetIdleTrigger();
    _animatorAccess->SetIdleBlend(static_cast<float>(MonitoringIdleType::Normal));
}

void MonitoringMolochBehavior::Bitten() {
    _isBitten = true;
    PlaySound(SoundKey::SE_PELMU_GRAB);
    if (_isConnect) {
        _animatorAccess->SetBittenTrigger();
        SetActiveSpring(true);
        // While held in a bite it does not watch, so the player can move over its points
        // unnoticed. `UnBitten` turns them on again.
        SetActiveMonitoringPoints(false);
        SetActiveMonitoringEffect(false);
    } else {
        _animatorAccess->SetSwingingTrigger();
        // Holding it puts off the burst. The time is not saved: `UnBitten` starts the countdown
        // again from the full `_timeForDeath`.
        _countdown.Stop();
    }
}

void MonitoringMolochBehavior::UnBitten() {
    _isBitten = false;
    if (_isConnect) {
        _animatorAccess->SetOverLookingTrigger();
        SetActiveSpring(false);
        SetActiveMonitoringPoints(true);
        SetActiveMonitoringEffect(true);
    } else {
        _animatorAccess->SetDownTrigger();
        StartExplosionCountdown();
    }
}

// The record is written now: a watcher that bursts is destroyed before the stage unloads, and then has no say.
void MonitoringMolochBehavior::Disconnecet() {
    // The exchange lets the rest run just once, and clears the flag first, so that whatever is
    // called below already finds the watcher detached.
    if (!std::exchange(_isConnect, false)) return;
    OnDisconnecet();
    MarkStore();
    // A hash of 0 is not written to the store.
    if (UniqueHash() != 0) Gimmick::TempStoreManager::Instance()->UpdateData(UniqueHash(), GetStoreData());
    // Follows the clearing of `_isConnect`, so a flight still waiting for the billboard finds it
    // false and does not start.
    EndCatch();

    if (_releaseEffect) {
        Instantiate(*_releaseEffect, GetTransform().Position(), kIdentity).RequireComponent<ParticleSystem>().Play();
    }
    SystemManager::Instance()->Sound().PlaySE(SoundKey::SE_PELMU_PULLOUT, &GetTransform(), false);
    PlaySound(SoundKey::SE_MOLOCH_ATTACK);
    SetActiveMonitoringPoints(false);
    SetActiveMonitoringEffect(false);

    if (Body* body = GetComponent<Body>()) {
        body->SetKinematic(false);
        body->SetUseGravity(true);
    }
    // Held in a bite, it swings, its springs are already on from `Bitten`, and the countdown waits
    // for `UnBitten`. Not held, as after a shock, it drops and needs both started here.
    if (_isBitten) {
        _animatorAccess->SetSwingingTrigger();
    } else {
        _animatorAccess->SetDownTrigger();
        StartExplosionCountdown();
        SetActiveSpring(true);
    }
    if (SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController()) snake->ChangeDetailBiteConnectJoint();
}

// A spark reaches it once for each collider, and again through its notifier: only the first one counts.
void MonitoringMolochBehavior::OnElectricShock(Gimmick::ElectricCaster& /*caster*/) {
    if (!_isConnect) return;
    _animatorAccess->SetElectricShockTrigger();
    // Only the joint is told to let go; `_isConnect` stays as it is until `Disconnecet` runs.
    if (_jointConnector) _jointConnector->ForceDisconnect();
}

void MonitoringMolochBehavior::Restore(const Gimmick::TempStoreData&) {
    // Switched off and not destroyed: `_isConnect` is untouched here, so for an attached watcher
    // `OnDisable` leaves the parent alone. Its points are released so that a hidden watcher
    // catches nobody.
    GetObject().SetActive(false);
    ForgetPoints();
}

void MonitoringMolochBehavior::OnCollisionEnter(const Collision& collision) {
    PlaySound(SoundKey::SE_PELMU_HIT);
    if (_isConnect) {
        // Only a harder knock counts: with a `_hardness` of 3, a relative speed of 3 does nothing
        // and 3.1 makes it look about.
        if (Length(collision.relativeVelocity) > _hardness) _animatorAccess->SetOverLookingTrigger();
    } else if (_isBitten) {
        // Aimed before it is played, so the drops leave along the surface normal. Blood flies only
        // while a torn-off watcher is held; one lying loose just makes the sound.
        _bloodSplashController->AdjustDirection(collision.normal);
        _bloodSplashController->Emit();
    }
}

void MonitoringMolochBehavior::StartExplosionCountdown() {
    // Replaces a countdown already running, so two never run side by side.
    RestartRoutine(_countdown, ExplosionCountdown());
}

Routine MonitoringMolochBehavior::ExplosionCountdown() {
    // The current frame is taken off at once. With 2 s and frames of 0.5 s it waits at 1.5, 1.0
    // and 0.5, then bursts at 0; a time of 0 bursts without waiting.
    for (float remaining = _timeForDeath - Time::Delta(); remaining > 0.0f; remaining -= Time::Delta()) {
        co_await NextFrame();
    }
    Explode();
}

void MonitoringMolochBehavior::Explode() {
    const Transform& self = GetTransform();
    // Sound and effect get a position and rotation, not the transform, because the watcher is
    // about to be destroyed.
    SystemManager::Instance()->Sound().PlaySE(SoundKey::SE_MOLOCH_EXPLOSION, self.Position(), self.Rotation());
    const Transform& blood = _bloodSplashController->GetTransform();
    SystemManager::Instance()->Effect().RentalObject(EffectKey::MOLOCH_EXPLOSION, blood.Position(), blood.Rotation());
    // Comes last, as the poses above are read from objects that may go with the parent.
    _parentTransform->GetObject().Destroy();
}

SoundSource MonitoringMolochBehavior::PlaySound(SoundKey key) {
    return SystemManager::Instance()->Sound().PlaySE(key, &GetTransform());
}

}  // namespace QZ::Pelmu
