/*
 * Runs a guard from its idle to its end in the hole. Bites arrive through the signals of
 * `_biteInteraction`, surprises from the `PelmuManager`, and shocks through `OnElectricShock`.
 * These make it drop its belongings, and a release, a surprise or a shock starts the countdown to
 * `ReturnInHole`, which plays the way back and destroys the object. `_enableBite` tells the
 * manager whether the guard can be surprised, and `_hasDropped` keeps the belongings from being
 * dropped twice.
 */
#include "creatures/guards/UniqueMolochBehavior.h"

#include "core/hub/SystemManager.h"
#include "core/placement/Billboard.h"
#include "core/progress/ProgressModels.h"
#include "creatures/accessors/MolochAnimatorAccess.h"
#include "creatures/framework/MolochMover.h"
#include "creatures/framework/PelmuBiteInteraction.h"
#include "creatures/framework/PelmuManager.h"
#include "engine/animation/SpringBone.h"
#include "engine/physics/Body.h"
#include "gimmicks/utility/Eloi.h"

using namespace engine;
using QZ::System::AnimationEventTrigger;
using QZ::System::AnimationEventType;
using QZ::System::SystemManager;

namespace QZ::Pelmu {
namespace {

constexpr float kGetUpDuration = 0.5f;  ///< seconds

}  // namespace

void UniqueMolochBehavior::Describe(Schema<UniqueMolochBehavior>& schema) {
    schema.Field("_timeForReturn", &UniqueMolochBehavior::_timeForReturn)
        .Field("_delayForSurprisedMin", &UniqueMolochBehavior::_delayForSurprisedMin)
        .Field("_delayForSurprisedMax", &UniqueMolochBehavior::_delayForSurprisedMax)
        .Field("_belongingsList", &UniqueMolochBehavior::_belongingsList)
        .Field("_eloi", &UniqueMolochBehavior::_eloi)
        .Operation("DropBelongings", &UniqueMolochBehavior::DropBelongings)
        .Operation("ReturnInHole", &UniqueMolochBehavior::ReturnInHole);
}

// Defined here, where `PelmuObservable` is a complete type: the header only declares it, and
// `std::unique_ptr` needs the full type to delete it.
UniqueMolochBehavior::UniqueMolochBehavior() = default;
UniqueMolochBehavior::~UniqueMolochBehavior() = default;

void UniqueMolochBehavior::OnCreate() {
    _rigid = GetComponent<Body>();
    _mover = GetComponent<MolochMover>();
    _billboard = GetComponent<Billboard>();
    _biteInteraction = GetComponentInChildren<PelmuBiteInteraction>(Inactive::Include);
    _access = GetComponentInChildren<Accessors::UniqueMolochAnimatorAccess>(Inactive::Include);
    _springs = GetComponentsInChildren<SpringBone>(Inactive::Include);
    _observable = std::make_unique<PelmuObservable>(GetTransform());
    // `_billboard`, `_eloi` and the springs may be absent, and are checked or looped over where
    // they are used.
    if (!_rigid || !_mover || !_biteInteraction || !_access) {
        ReportError("a guard needs a Body, a MolochMover, a PelmuBiteInteraction and a UniqueMolochAnimatorAccess");
    }
}

void UniqueMolochBehavior::OnEnable() {
    if (!_access) return;
    // Links the animator's events to this guard's own manager, on which `ReturnInHole` waits for
    // the end of the return state.
    if (const auto trigger = _access->GetAnimator().GetComponent<AnimationEventTrigger>()) {
        trigger->SetAnimationEventManager(&_animationEventManager);
    }
}

void UniqueMolochBehavior::Start() {
    if (_biteInteraction) {
        _biteInteraction->OnBitten.Add(this, &UniqueMolochBehavior::Bitten);
        _biteInteraction->OnUnBitten.Add(this, &UniqueMolochBehavior::UnBitten);
        _biteInteraction->SetPelmu(this);
    }
    ChangeIdleMotion();
}

bool UniqueMolochBehavior::CheckExistEroi() const {
    // False without a captive as well as after its release.
    return _eloi && !_eloi->Model()->HasReleased;
}

void UniqueMolochBehavior::ChangeIdleMotion() {
    // The enum's order is the blend value: 0 with the captive, 1 without, so reordering
    // `UniqueIdleType` would swap the idles.
    const auto idle = CheckExistEroi() ? UniqueIdleType::WithEroi : UniqueIdleType::None;
    if (_access) _access->SetIdleBlend(static_cast<float>(idle));
}

// Switches more than the springs: active also hands the body to physics and gravity, inactive
// makes it kinematic again so that the mover can place it.
void UniqueMolochBehavior::SetActiveSpring(bool active) {
    for (const Ref<SpringBone>& spring : _springs) {
        if (spring) spring->SetEnabled(active);
    }
    if (!_rigid) return;
    _rigid->SetKinematic(!active);
    _rigid->SetUseGravity(active);
}

void UniqueMolochBehavior::DropBelongings() {
    // A bite, a surprise and a shock can all come here for the same guard; the first call drops
    // the belongings and later ones do nothing.
    if (std::exchange(_hasDropped, true)) return;
    for (const Ref<Object>& belonging : _belongingsList) {
        if (!belonging) continue;
        // Unparented first, so that a belonging falls by itself and no longer follows the guard.
        belonging->GetTransform().SetParent(nullptr);
        if (const auto body = belonging->GetComponent<Body>()) {
            body->SetKinematic(false);
            body->SetUseGravity(true);
        }
    }
}

void UniqueMolochBehavior::Bitten() {
    // Must come before `_observable->Bitten()`: the search around the guard can find the guard
    // itself, and the manager skips those with `EnableBite` false.
    _enableBite = false;
    _access->SetBittenTrigger();
    SetActiveSpring(true);
    // Otherwise a countdown from an earlier fall or surprise could send it home while it is held.
    // `UnBitten` starts a new one through `Down`.
    _returnCountdown.Stop();
    _observable->Bitten();
    DropBelongings();
    PlaceSound(SoundKey::SE_PELMU_GRAB);
}

void UniqueMolochBehavior::UnBitten() {
    _enableBite = true;
    Down();
}

void UniqueMolochBehavior::Down() {
    _access->SetDownTrigger();
    StartReturnCountdown();
}

void UniqueMolochBehavior::StartReturnCountdown() {
    // Only the countdown started last can be stopped by a bite.
    _returnCountdown = StartRoutine(ReturnCountdown(_timeForReturn));
}

Routine UniqueMolochBehavior::ReturnCountdown(float time) {
    // Ends on the first step below zero. With 1 s and frames of 0.25 s, it waits at 0.75, 0.5,
    // 0.25 and 0, and returns at the next step.
    for (time -= Time::Delta(); time >= 0.0f; time -= Time::Delta()) co_await NextFrame();
    ReturnInHole();
}

void UniqueMolochBehavior::Surprised() {
    // A guard that is down is past being startled.
    if (_access->IsDown()) return;
    // Drawn per guard, so neighbours surprised in the same call react at different moments.
    StartRoutine(SurpriseLater(Random().Range(_delayForSurprisedMin, _delayForSurprisedMax)));
}

Routine UniqueMolochBehavior::SurpriseLater(float delay) {
    co_await Seconds(delay);
    if (_billboard) _billboard->LookAtTargetOneTime();
    DropBelongings();
    _access->SetSurpriseTrigger();
    StartReturnCountdown();
}

void UniqueMolochBehavior::OnElectricShock(Gimmick::ElectricCaster& /*caster*/) {
    _access->SetElectricShockTrigger();
    // The same release to physics as in a bite, but `_enableBite` is left alone.
    SetActiveSpring(true);
    // It may still be bitten now, so it is among those that it surprises itself.
    _observable->Bitten();
    DropBelongings();
    Down();
}

void UniqueMolochBehavior::ReturnInHole() {
    _enableBite = false;
    // Comes before the mover's work, so that gravity does not pull against the turn and the rise.
    // Both of those take the same half second.
    SetActiveSpring(false);
    if (_mover) {
        _mover->GetUp(kGetUpDuration);
        _mover->ResetInitialHeight(kGetUpDuration);
    }
    _access->SetReturnTrigger();
    StartRoutine(VanishAtReturnEnd());
    PlaceSound(SoundKey::SE_MOLOCH_ESCAPE);
    // Plays as the animator leaves the return state, after the escape sound above.
    _animationEventManager.Attach(_access->stateIdReturn, AnimationEventType::Exit,
                                  {this, [this] { PlaceSound(SoundKey::SE_PELMU_HOLE_IN); }});
}

Routine UniqueMolochBehavior::VanishAtReturnEnd() {
    while (!_access->IsReturnEnd()) co_await NextFrame();
    GetObject().Destroy();
}

void UniqueMolochBehavior::OnCollisionEnter(const Collision& /*collision*/) {
    PlaceSound(SoundKey::SE_PELMU_HIT);
}

void UniqueMolochBehavior::PlaceSound(SoundKey key) const {
    // Placed by position and rotation instead of by transform, as the guard may be about to be
    // destroyed.
    SystemManager::Instance()->Sound().PlaySE(key, GetTransform().Position(), GetTransform().Rotation());
}

}  // namespace QZ::Pelmu
