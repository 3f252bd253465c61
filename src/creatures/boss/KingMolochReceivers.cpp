#include "creatures/boss/KingMolochReceivers.h"

#include "core/hub/SystemManager.h"
#include "creatures/boss/KingMoloch.h"
#include "creatures/boss/KingMolochAudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"

using namespace engine;
using QZ::System::PostKingMolochEvent;
using QZ::System::SystemManager;

namespace QZ::AI {

namespace {

constexpr float kSparkLinger = 2.0f;  ///< seconds that a spark is kept beyond its particles' duration

}  // namespace

void KingMolochElectricConductor::Describe(Schema<KingMolochElectricConductor>& schema) {
    schema.Field("_electricEffectPrefab", &KingMolochElectricConductor::_electricEffectPrefab);
}

// On the boss or on his barrier, so that a spark at the barrier's foot reaches him too.
void KingMolochElectricConductor::OnCreate() {
    _kingMoloch = GetComponentInParents<KingMoloch>(Inactive::Include);
}

void KingMolochElectricConductor::OnElectricShock(QZ::Gimmick::ElectricCaster&) {
    if (_electricEffectPrefab) {
        const Template& effect = *_electricEffectPrefab;
        Object& spark = Instantiate(effect, GetTransform().Position(), effect.Root().GetTransform().LocalRotation());
        const auto particles = spark.GetComponent<ParticleSystem>();
        spark.Destroy((particles ? particles->Duration() : 0.0f) + kSparkLinger);
    }
    if (_kingMoloch) _kingMoloch->Context().ElectricShock();
}

void StoneStatueBreaker::Describe(Schema<StoneStatueBreaker>& schema) {
    schema.Required("_targetRigidbody", &StoneStatueBreaker::_targetRigidbody);
}

void StoneStatueBreaker::ReceiveExplosion() {
    _targetRigidbody->SetKinematic(false);
    if (const auto audio = KingMolochAudioManager::Instance()) audio->PlayStoneStatueSE();
}

void KingMolochBreakable::Describe(Schema<KingMolochBreakable>& schema) {
    schema.Field("_animInfo", &KingMolochBreakable::_animInfo).Operation("Break", &KingMolochBreakable::Break);
}

void KingMolochBreakable::OnCreate() {
    _animator = &RequireComponent<Animator>();
}

void KingMolochBreakable::Break() {
    _animInfo.PerformAnimation(*_animator);
}

}  // namespace QZ::AI

namespace QZ::Gimmick {

void KingMolochDamageReceiver::Describe(Schema<KingMolochDamageReceiver>&) {}

// On the boss or on his barrier, which is what a falling body strikes while it stands.
void KingMolochDamageReceiver::OnCreate() {
    _kingMoloch = GetComponentInParents<QZ::AI::KingMoloch>(Inactive::Include);
}

void KingMolochDamageReceiver::ReceiveDamage(IDamageSource&) {
    if (_kingMoloch) _kingMoloch->Context().ImpactShock();
}

}  // namespace QZ::Gimmick

namespace QZ::Action {

void KingMolochBiteInteraction::Describe(Schema<KingMolochBiteInteraction>& schema) {
    schema.Base<BiteInteraction>();
}

// The generic bite begin runs too, so that the bite end restores the angular drag that it saved.
void KingMolochBiteInteraction::OnBiteBegin() {
    BiteInteraction::OnBiteBegin();
    _uvulaSound = SystemManager::Instance()->Sound().PlaySE(SoundKey::SE_BOSS_UVULA, &GetTransform());
}

void KingMolochBiteInteraction::OnBiteEnd() {
    BiteInteraction::OnBiteEnd();
    PostKingMolochEvent(KingMolochEventKey::UVULA_DAMAGE);
    if (_uvulaSound) std::exchange(_uvulaSound, {}).Stop();
}

}  // namespace QZ::Action
