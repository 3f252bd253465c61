/*
 * Carries out the thief's switches between behaviour trees, its recovery animation and its
 * standing up. `_cachedPlayBehavior` remembers the tree to play when the thief is free: treasure
 * events update it even during a bite, `Bitten` pauses it and `UnBitten` takes it up again. The
 * animation controller signals when its wait is over, and the standing up runs as a routine of its
 * own.
 */
#include "creatures/thief/PelmuControllers.h"

#include "creatures/accessors/PelmuAnimatorAccess.h"
#include "engine/animation/Animator.h"
#include "engine/behavior/Behavior.h"

using namespace engine;

namespace QZ {

void PelmuBehaviorController::Describe(Schema<PelmuBehaviorController>& schema) {
    schema.Required("_treasureNotTakenBehavior", &PelmuBehaviorController::_treasureNotTakenBehavior)
        .Required("_treasureTakenBehavior", &PelmuBehaviorController::_treasureTakenBehavior)
        .Required("_bittenBehavior", &PelmuBehaviorController::_bittenBehavior);
}

void PelmuBehaviorController::SetActiveBehavior(Behavior* tree, bool active) {
    // Touches a tree only when its state really changes, so repeated calls do not enable a running
    // tree again. A null tree is ignored.
    if (tree != nullptr && tree->IsEnabled() != active) tree->SetEnabled(active);
}

void PelmuBehaviorController::StartAIBehavior(bool isBitten) {
    if (!isBitten) SetActiveBehavior(_treasureNotTakenBehavior, true);
    // Remembered even while bitten, when nothing is started; `UnBitten` then enables it.
    _cachedPlayBehavior = _treasureNotTakenBehavior;
}

void PelmuBehaviorController::StopAIBehavior() {
    // Stops the remembered tree, which stays remembered; before one has been set, this does
    // nothing.
    SetActiveBehavior(_cachedPlayBehavior, false);
}

void PelmuBehaviorController::TakenTreasure(bool isBitten) {
    if (!isBitten) {
        SetActiveBehavior(_treasureNotTakenBehavior, false);
        SetActiveBehavior(_treasureTakenBehavior, true);
    }
    // If the thief is bitten empty-handed and gets the treasure while held, only this line runs,
    // and `UnBitten` then enables the carrying tree.
    _cachedPlayBehavior = _treasureTakenBehavior;
}

void PelmuBehaviorController::ReleasedTreasure(bool isBitten) {
    if (!isBitten) {
        SetActiveBehavior(_treasureNotTakenBehavior, true);
        SetActiveBehavior(_treasureTakenBehavior, false);
    }
    _cachedPlayBehavior = _treasureNotTakenBehavior;
}

void PelmuBehaviorController::Bitten() {
    // The free tree goes off before the held one comes on, so that the two do not give orders side
    // by side; `UnBitten` keeps the same order.
    SetActiveBehavior(_cachedPlayBehavior, false);
    SetActiveBehavior(_bittenBehavior, true);
}

void PelmuBehaviorController::UnBitten() {
    SetActiveBehavior(_bittenBehavior, false);
    SetActiveBehavior(_cachedPlayBehavior, true);
}

void PelmuAnimationController::Describe(Schema<PelmuAnimationController>& schema) {
    schema.Event("OnFinishRecoveryAnimation", &PelmuAnimationController::OnFinishRecoveryAnimation)
        .Operation("Damaged", &PelmuAnimationController::Damaged)
        .Operation("Recovery", &PelmuAnimationController::Recovery);
}

void PelmuAnimationController::OnCreate() {
    _pelmuAnimatorAccess = GetComponentInChildren<Accessors::PelmuAnimatorAccess>(Inactive::Include);
}

void PelmuAnimationController::Damaged() {
    if (_pelmuAnimatorAccess) _pelmuAnimatorAccess->SetDamagedTrigger();
}

void PelmuAnimationController::Recovery() {
    StartRoutine(RecoveryImpl());
}

Routine PelmuAnimationController::RecoveryImpl() {
    if (_pelmuAnimatorAccess) _pelmuAnimatorAccess->SetRecoveryTrigger();
    if (!_animator) _animator = GetComponentInChildren<Animator>(Inactive::Include);
    // The trigger is taken at the animator's next step, so this is the length of the clip that plays until then.
    float length = 0.0f;
    // With no animator, no accessor or no matching state the length stays 0, and the signal is
    // still raised, which the thief needs to resume.
    if (_animator && _pelmuAnimatorAccess) {
        // Layer 0 alone is looked at; its state's hash is matched against the accessor's records.
        const int current = _animator->CurrentState(0).fullPathHash;
        for (const AnimatorAccess::StateRecord& state : _pelmuAnimatorAccess->States()) {
            if (state.Id() == current) length = state.motionLength;
        }
    }
    co_await Seconds(length);
    OnFinishRecoveryAnimation();
}

void PelmuController::Describe(Schema<PelmuController>& schema) {
    schema.Operation("GetUp", &PelmuController::GetUp);
}

void PelmuController::GetUp() {
    Transform& transform = GetTransform();
    const Vec3 forward = transform.Forward();
    const Vec3 flat(forward.x, 0.0f, forward.z);
    // Facing almost straight up or down leaves no heading to turn to, so the thief keeps its
    // rotation. The limit is on the squared length, so it means a flat part shorter than 0.001.
    if (SquaredLength(flat) < 1e-6f) return;
    Quat to = LookRotation(Normalized(flat), kUp);
    // The heading is in world space but is applied as a local rotation, so the parent's turn is
    // taken out: under a parent turned by 90 degrees about the vertical, a world heading of 90
    // becomes a local 0.
    if (const Transform* parent = transform.Parent()) to = Inverse(parent->Rotation()) * to;
    StartRoutine(GetUpImpl(transform.LocalRotation(), to));
}

Routine PelmuController::GetUpImpl(Quat from, Quat to) {
    for (float elapsed = Time::Delta(); elapsed < kGetUpSeconds; elapsed += Time::Delta()) {
        // With frames of 0.1 s, the first step already goes a fifth of the way, as `elapsed`
        // starts at one frame's time.
        GetTransform().SetLocalRotation(Slerp(from, to, elapsed / kGetUpSeconds));
        co_await NextFrame();
    }
}

}  // namespace QZ
