/*
 * Shows, turns and animates the boss's shield and switches its collider. Guard and Angry show the
 * shell, aim it at the predicted hit and turn the collider on; a bomb's touch or Hide turns it off
 * again. Between hits Update keeps the shell facing the player's camera. The renderer and the
 * collider are separate switches, so a visible shell does not necessarily block.
 */
#include "creatures/boss/KingMolochBarrier.h"

#include "core/player/Player.h"
#include "creatures/boss/KingMolochAudioManager.h"
#include "creatures/boss/KingMolochBomb.h"
#include "engine/animation/Animator.h"
#include "engine/animation/NameHash.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/behaviours/ContactEventNotificator.h"
#include "foundation/routines/WaitForAnimation.h"
#include "foundation/utility/ParticleSystemExtension.h"

using namespace engine;
using namespace Tuvesk::Vuvorire::Extension::ParticleSystemExtension;
using Tuvesk::Vuvorire::Utility::ContactEventNotificator;
using Tuvesk::Vuvorire::Utility::WaitForAnimation;

namespace QZ::AI {

namespace {

constexpr int kBarrierAttackHash = NameHash("BarrierAttack");
constexpr int kBarrierGuardHash = NameHash("BarrierGuard");
constexpr int kAngryBarrierHash = NameHash("AngryBarrier");
constexpr int kBarrierAnimFullPathHash = NameHash("Base Layer.BarrierAttack");

// Used on creation and in Show; the audio manager ignores the request while the loop already runs.
void PlayBarrierLoop(Transform& barrier) {
    if (const auto audio = KingMolochAudioManager::Instance()) audio->PlayBarrierSE(&barrier);
}

}  // namespace

void KingMolochBarrier::Describe(Schema<KingMolochBarrier>& schema) {
    schema.Field("_guradEffectTrans", &KingMolochBarrier::_guradEffectTrans)
        .Field("_guardEffect", &KingMolochBarrier::_guardEffect)
        .Field("_barrierAttackEffect", &KingMolochBarrier::_barrierAttackEffect)
        .Required("_guardBody", &KingMolochBarrier::_guardBody)
        .Field("_barrierAnimator", &KingMolochBarrier::_barrierAnimator)
        .Field("_guradStartOffset", &KingMolochBarrier::_guradStartOffset)
        .Field("_guradDuration", &KingMolochBarrier::_guradDuration)
        .Field("_turnChangeEffectDelay", &KingMolochBarrier::_turnChangeEffectDelay)
        .Field("_angryEffectDelay", &KingMolochBarrier::_angryEffectDelay)
        .Operation("Show", &KingMolochBarrier::Show)
        .Operation("Hide", &KingMolochBarrier::Hide);
}

void KingMolochBarrier::OnCreate() {
    _contactNotificator = GetComponentInChildren<ContactEventNotificator>();
    // Bomb contacts come from a notificator on this object or a child; without one the collider
    // stays on after a touch until Hide.
    if (_contactNotificator) _contactNotificator->OnEnter.Add(this, &KingMolochBarrier::OnEnterHandler);
    SafeStop(_guardEffect);
    PlayBarrierLoop(GetTransform());
}

void KingMolochBarrier::Update() {
    // The camera is looked up until a rig exists, and again if the reference becomes empty.
    if (!_target) {
        if (const auto rig = System::Player::GetPlayer()) _target = &rig->GetCamera().GetTransform();
    }
    if (_target) FaceShell(_target->Position());
}

void KingMolochBarrier::FaceShell(const Vec3& point) {
    const Vec3 toPoint = point - _guardBody->Position();
    // Turns the shell's up axis toward the point. With the body at the origin and the point at (0,
    // 0, 4), the direction is (0, 0, 1). A point almost at the body's centre has no usable
    // direction and would divide by nearly zero, so the old rotation is kept.
    if (Length(toPoint) > 1e-5f) _guardBody->SetRotation(FromToRotation(kUp, toPoint / Length(toPoint)));
}

Collider* KingMolochBarrier::GetCollider() {
    if (!_collider) _collider = GetComponent<Collider>();
    return _collider.Get();
}

Renderer* KingMolochBarrier::GetRenderer() {
    // Searched under the guard body, while the collider is looked for on the barrier's own object.
    if (!_renderer) _renderer = _guardBody->GetComponentInChildren<Renderer>();
    return _renderer.Get();
}

void KingMolochBarrier::EnableCollider(bool enabled) {
    if (Collider* collider = GetCollider()) collider->SetEnabled(enabled);
}

bool KingMolochBarrier::IsColliderEnabled() {
    const Collider* collider = GetCollider();
    // A barrier without a collider counts as disabled.
    return collider != nullptr && collider->IsEnabled();
}

void KingMolochBarrier::Guard(const Vec3& position) {
    // Ends the previous guard's routine before a new one starts, so two don't overlap.
    _guard.Stop();
    if (_barrierAnimator) _barrierAnimator->SetTrigger(kBarrierGuardHash);
    _guard = StartRoutine(GuardImpl(_guradDuration, position));
}

void KingMolochBarrier::Angry(const Vec3& position) {
    _guard.Stop();
    if (_barrierAnimator) _barrierAnimator->SetTrigger(kAngryBarrierHash);
    // Runs apart from _guard, so a new guard that stops _guard does not cancel an effect still
    // waiting for its delay.
    StartRoutine(BarrierAttackEffect(_angryEffectDelay));
    _guard = StartRoutine(GuardImpl(_guradDuration, position));
}

// The collider stays on after the guard: the first bomb that touches the barrier turns it off.
Routine KingMolochBarrier::GuardImpl(float duration, Vec3 position) {
    if (_guardEffect) _guardEffect->Play();
    if (_guradEffectTrans) _guradEffectTrans->SetPosition(position);
    Show();
    // Aims at the hit point for now; the next Update with a camera turns the shell back toward it.
    FaceShell(position);
    EnableCollider(true);
    for (float sum = Time::Delta(); sum < duration; sum += Time::Delta()) co_await NextFrame();
}

// The animation and the delayed effect run side by side, so the effect's timing comes from its own
// delay and not from the clip.
void KingMolochBarrier::BarrierAttack() {
    StartRoutine(BarrierAttackImpl());
    StartRoutine(BarrierAttackEffect(_turnChangeEffectDelay));
}

Routine KingMolochBarrier::BarrierAttackImpl() {
    Show();
    // Without an animator the shell is still shown, and the effect and its sound still come from
    // the other routine.
    if (!_barrierAnimator) co_return;
    _barrierAnimator->SetTrigger(kBarrierAttackHash);
    co_await WaitForAnimation(_barrierAnimator.Get(), 0, kBarrierAnimFullPathHash);
}

Routine KingMolochBarrier::BarrierAttackEffect(float delay) {
    for (float sum = Time::Delta(); sum < delay; sum += Time::Delta()) co_await NextFrame();
    if (_barrierAttackEffect) _barrierAttackEffect->Play();
    // No target is given, so this sound plays at the player's rig and not at the barrier.
    if (const auto audio = KingMolochAudioManager::Instance()) audio->PlayPsychokinesisSE();
}

// Leaves the collider as it is: a shown shell starts to block when GuardImpl enables it.
void KingMolochBarrier::Show() {
    if (Renderer* renderer = GetRenderer()) renderer->SetEnabled(true);
    PlayBarrierLoop(GetTransform());
}

// Undoes the whole shield, stopping the loop as well, so that the next Show can start it again.
void KingMolochBarrier::Hide() {
    if (Renderer* renderer = GetRenderer()) renderer->SetEnabled(false);
    if (const auto audio = KingMolochAudioManager::Instance()) audio->StopBarrierSE();
    EnableCollider(false);
}

void KingMolochBarrier::OnEnterHandler(Object& other) {
    // One guard stops one bomb: the shell stays visible, but it won't block again until the next
    // Guard or Angry.
    if (other.GetComponent<KingMolochBomb>()) EnableCollider(false);
}

}  // namespace QZ::AI
