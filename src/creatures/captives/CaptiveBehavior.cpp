/*
 * Takes a captive from its joint to the player. `Disconnecet` plays the release effect, ends the
 * snake's current action, releases the `Eloi` and starts the flight, whose end calls
 * `OnFlyToPlayer` for the delight, the thanks and the subclass's last step. Subclasses supply the
 * animations and must set `_billboard` in their `OnCreate`, because the arrival uses it untested.
 */
#include "creatures/captives/CaptiveBehavior.h"

#include "core/hub/SystemManager.h"
#include "core/placement/Billboard.h"
#include "creatures/captives/EroiMover.h"
#include "engine/animation/SpringBone.h"
#include "engine/particles/ParticleSystem.h"
#include "gimmicks/utility/Eloi.h"
#include "snake/SnakeControllerBase.h"

using namespace engine;
using namespace QZ::System;
using Tuvesk::Vuvorire::Sound::SoundSource;

namespace QZ::Pelmu {
namespace {

constexpr float kFlightSoundFade = 1.0f;  ///< seconds

// `None`, the default of `_voiceType`, has no case of its own and gets the general thanks voice.
SoundKey ThanksVoice(VoiceType type) {
    switch (type) {
        case VoiceType::Man: return SoundKey::SE_PELMU_MAN_HELP;
        case VoiceType::Woman: return SoundKey::SE_PELMU_WOMAN_HELP;
        case VoiceType::Boy: return SoundKey::SE_PELMU_BOY_HELP;
        case VoiceType::Girl: return SoundKey::SE_PELMU_GIRL_HELP;
        default: return SoundKey::SE_PELMU_VOICE_THANKS;
    }
}

}  // namespace

void CaptiveBehavior::Describe(Schema<CaptiveBehavior>& schema) {
    schema.Required("_releaseEffect", &CaptiveBehavior::_releaseEffect)
        .Field("_voiceType", &CaptiveBehavior::_voiceType);
}

// `_eroiMover` and `_eloi` are used untested later, so a captive needs both among its children. An
// override has to call this before it reads them.
void CaptiveBehavior::OnCreate() {
    _eroiMover = GetComponentInChildren<EroiMover>();
    _eloi = GetComponentInChildren<Eloi>();
    _springManagerList = GetComponentsInChildren<SpringBone>();
}

// The trigger receives the address of a member, so it must not use that pointer after this
// component is gone.
void CaptiveBehavior::OnEnable() {
    if (AnimationEventTrigger* trigger = GetAnimator().GetComponent<AnimationEventTrigger>()) {
        trigger->SetAnimationEventManager(&_animationEventManager);
    }
}

void CaptiveBehavior::Disconnecet() {
    _isConnect = false;
    PlayReleaseEffect();
    // Has to come before `FlyToPlayer`, which locks the snake's actions.
    if (SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController()) snake->ForceFinishAction();
    _eloi->Release();
    FlyToPlayer();
}

void CaptiveBehavior::PlayReleaseEffect() {
    Instantiate(*_releaseEffect, GetTransform().Position(), kIdentity).RequireComponent<ParticleSystem>().Play();
    for (const SoundKey key : {SoundKey::SE_PELMU_PULLOUT, SoundKey::JNG_ELOY_HELP}) {
        SystemManager::Instance()->Sound().PlaySE(key, &GetTransform(), false);
    }
}

void CaptiveBehavior::FlyToPlayer() {
    SetActiveSpring(false);
    PlayFly();
    if (SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController()) {
        snake->UseDisableSnakeActionController(true);
    }
    // Kept so that `StopFlightSound` can fade out this very sound on arrival.
    _soundSource = PlaySound(SoundKey::SE_PELMU_FLITE);
    // If the captive is destroyed in mid-flight, the callback does nothing.
    _eroiMover->FlyToPlayer(WhileAlive(this, [this] { OnFlyToPlayer(); }));
}

void CaptiveBehavior::OnFlyToPlayer() {
    _billboard->LookAtTargetOneTime();
    PlayDelight();
    Thank();
    OnThanked();
}

void CaptiveBehavior::Thank() {
    StopFlightSound();
    PlayVoice();
}

void CaptiveBehavior::StopFlightSound() {
    SystemManager::Instance()->Sound().StopSE(_soundSource, kFlightSoundFade);
}

void CaptiveBehavior::SetActiveSpring(bool active) {
    for (const Ref<SpringBone>& spring : _springManagerList) spring->SetEnabled(active);
}

void CaptiveBehavior::PlayVoice() {
    PlaySound(ThanksVoice(_voiceType));
}

// Found on first use, since `OnEnable` and subclasses ask for it and `OnCreate` does not look it
// up. An `Animator` among the children is required.
Animator& CaptiveBehavior::GetAnimator() {
    if (!_animator) _animator = GetComponentInChildren<Animator>();
    return *_animator;
}

SoundSource CaptiveBehavior::PlaySound(SoundKey key) {
    return SystemManager::Instance()->Sound().PlaySE(key, &GetTransform());
}

}  // namespace QZ::Pelmu
