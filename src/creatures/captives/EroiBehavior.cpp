/*
 * Links a captive's bite target, animator, mover and reward. Bites arrive through signals and
 * switch `_enableBite`, which the bite target reads back through `EnableBite`. The base class runs
 * the flight; on arrival the crystals are paid, and leaving the delighted state unlocks the snake.
 * `OnAscension`, passed up by `EloiAnimationEventReceiver`, lifts the captive away and destroys
 * it.
 */
#include "creatures/captives/EroiBehavior.h"

#include "core/effects/EffectManager.h"
#include "core/hub/SystemManager.h"
#include "core/placement/Billboard.h"
#include "core/progress/ProgressModels.h"
#include "creatures/accessors/EroiAnimatorAccess.h"
#include "creatures/captives/EroiMover.h"
#include "creatures/framework/PelmuBiteInteraction.h"
#include "gimmicks/items/CrystalGetter.h"
#include "gimmicks/utility/Eloi.h"
#include "snake/SnakeControllerBase.h"

using namespace engine;
using namespace QZ::System;

namespace QZ::Pelmu {
namespace {

constexpr float kAscentSoundFade = 3.0f;  ///< seconds

}  // namespace

void EroiBehavior::Describe(Schema<EroiBehavior>& schema) {
    schema.Base<CaptiveBehavior>().Field("_cloudPosHeight", &EroiBehavior::_cloudPosHeight);
}

void EroiBehavior::OnCreate() {
    // Must run first: it finds `_eloi`, whose model gives the reward below.
    CaptiveBehavior::OnCreate();
    _biteInteraction = GetComponentInChildren<PelmuBiteInteraction>();
    _animatorAccess = GetComponentInChildren<Accessors::EroiAnimatorAccess>();
    _billboard = GetComponentInParents<Billboard>();
    _crystalGetter = GetComponentInChildren<CrystalGetter>();
    _pelmuObservable.emplace(GetTransform());
    if (_crystalGetter) _crystalGetter->SetFixCount(_eloi->Model()->RewardCrystal);
}

void EroiBehavior::Start() {
    _biteInteraction->OnBitten.Add(this, &EroiBehavior::Bitten);
    _biteInteraction->OnUnBitten.Add(this, &EroiBehavior::UnBitten);
    // Until this call the bite target has no creature to ask, so `CanInteraction` answers false.
    _biteInteraction->SetPelmu(this);
}

void EroiBehavior::Bitten() {
    _animatorAccess->SetBittenTrigger();
    PlaySound(SoundKey::SE_PELMU_GRAB);
    // Cleared before the observable hears of the bite, so `EnableBite` already answers false for
    // this captive by then.
    _enableBite = false;
    _pelmuObservable->Bitten();
}

void EroiBehavior::UnBitten() {
    _animatorAccess->SetRestraintTrigger();
    _enableBite = true;
}

void EroiBehavior::Surprised() {
    _animatorAccess->SetSurpriseTrigger();
}

void EroiBehavior::Disconnecet() {
    _enableBite = false;  // The snake's letting go sets it again, if this is what it held.
    CaptiveBehavior::Disconnecet();
}

void EroiBehavior::PlayFly() {
    _animatorAccess->SetFlyTrigger();
    // Attached as the flight begins, so it is in place before the delighted state can be entered
    // and left.
    _animationEventManager.Attach(_animatorAccess->stateIdDelighted, AnimationEventType::Exit,
                                  {this, &EroiBehavior::UnlockSnake});
}

void EroiBehavior::PlayDelight() {
    _animatorAccess->SetDelightTrigger();
}

void EroiBehavior::OnThanked() {
    if (_crystalGetter) _crystalGetter->GetMax();
}

void EroiBehavior::UnlockSnake() {
    if (SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController()) snake->UseSnakeActionController(true);
}

void EroiBehavior::OnAscension() {
    const auto wings = PlaySound(SoundKey::SE_PELMU_FLITE);
    // `wings` is captured by value because the callback runs after this method has returned. The
    // parent goes too if there is one; otherwise only the captive is destroyed.
    _eroiMover->FlyToSky(WhileAlive(this, [this, wings] {
        SystemManager::Instance()->Sound().StopSE(wings, kAscentSoundFade);
        Transform* parent = GetTransform().Parent();
        (parent != nullptr ? parent->GetObject() : GetObject()).Destroy();
    }));
    _animatorAccess->SetAscensionTrigger();

    // With the default height of 25, a captive at y = 2 gets its cloud at y = 27, below the 32
    // that the mover's default climb of 30 reaches.
    const Vec3 cloud = GetTransform().Position() + kUp * _cloudPosHeight;
    SystemManager::Instance()->Effect().RentalObject(EffectKey::ELOI_FLYTOSKY, cloud, kIdentity);
}

void EloiAnimationEventReceiver::Describe(Schema<EloiAnimationEventReceiver>& schema) {
    schema.Operation("OnAscension", &EloiAnimationEventReceiver::OnAscension);
}

}  // namespace QZ::Pelmu
