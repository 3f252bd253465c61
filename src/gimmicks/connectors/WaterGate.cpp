/*
 * Answers a coupled wheel that begins and ceases to turn by itself, using the two hooks of the
 * base class. The first hook makes the snake let go and sets off animators, particles, sounds and
 * the change of the texture's scroll speed; the second freezes the wheel. The scroll change
 * outlives the hook: `Begin` only raises a flag, and `Step` advances the change frame by frame
 * until its time is up. `Open` brings the water and the wheel to their final state in one call.
 */
#include "gimmicks/connectors/WaterGate.h"

#include "core/hub/SystemManager.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "foundation/math/Fuzzy.h"
#include "foundation/render/UVScroll.h"
#include "snake/SnakeControllerBase.h"

using namespace engine;

namespace QZ::Gimmick {
namespace {

constexpr float kSoundFadeTime = 0.5f;  ///< seconds

// Freezes every axis, so that physics can no longer move or turn the object. Without a Body there
// is nothing to freeze, and the call does nothing.
void HoldFast(Transform& source) {
    if (Body* body = source.GetComponent<Body>()) {
        body->SetFrozenPosition(kAllAxes);
        body->SetFrozenRotation(kAllAxes);
    }
}

}  // namespace

void UVScrollUpdateParameter::Describe(Schema<UVScrollUpdateParameter>& schema) {
    schema.Field("UVScroll", &UVScrollUpdateParameter::UVScroll)
        .Field("IsCustomX", &UVScrollUpdateParameter::IsCustomX)
        .Field("IsCustomY", &UVScrollUpdateParameter::IsCustomY)
        .Field("TargetSpeedX", &UVScrollUpdateParameter::TargetSpeedX)
        .Field("TargetSpeedY", &UVScrollUpdateParameter::TargetSpeedY)
        .Field("TransitionTime", &UVScrollUpdateParameter::TransitionTime);
}

void UVScrollUpdateParameter::Exec() {
    if (!_isExec || !UVScroll) return;
    _timer += Time::Delta();
    const float grade = Tuvesk::Vuvorire::Utility::Fuzzy::Grade(_timer, 0.0f, TransitionTime);
    // The rate is this frame's share of the whole time: 0.02 s out of 4 s gives 0.005. A time of
    // zero or less takes a rate of 1 instead of dividing by it.
    const float rate = TransitionTime > 0.0f ? Time::Delta() / TransitionTime : 1.0f;
    const int count = static_cast<int>(UVScroll->GetParameter().size());
    for (int index = 0; index < count; ++index) {
        if (IsCustomX) UVScroll->LerpSpeedX(index, TargetSpeedX, rate);
        if (IsCustomY) UVScroll->LerpSpeedY(index, TargetSpeedY, rate);
    }
    // The elapsed time ends the change; the speeds are not compared with their targets.
    if (grade >= 1.0f) _isExec = false;
}

void UVScrollUpdateParameter::Finish() {
    // Cancels a change that `Begin` has started, so that `Exec` does not work on the speeds after
    // they are set below.
    _isExec = false;
    if (!UVScroll) return;
    for (TembrikLibrary::UVScroll::Parameter& parameter : UVScroll->GetParameter()) {
        if (IsCustomX) parameter.ScrollSpeedX = TargetSpeedX;
        if (IsCustomY) parameter.ScrollSpeedY = TargetSpeedY;
    }
}

void WaterGate::Animation::Describe(Schema<Animation>& schema) {
    schema.Required("TargetAnimator", &Animation::TargetAnimator).Required("PropertyName", &Animation::PropertyName);
}

void WaterGate::Describe(Schema<WaterGate>& schema) {
    schema.Base<GimmicConnector>()
        .Event("_OnAutoRotationBegin", &WaterGate::_OnAutoRotationBegin)
        .Event("_OnAutoRotationEnd", &WaterGate::_OnAutoRotationEnd)
        .Field("_Animators", &WaterGate::_Animators)
        .Field("_particles", &WaterGate::_particles)
        .Field("_uvScrollUpdateParam", &WaterGate::_uvScrollUpdateParam)
        .Field("_startWaterGateOpenSoundKey", &WaterGate::_startWaterGateOpenSoundKey)
        .Field("_endWaterGateOpenSoundKey", &WaterGate::_endWaterGateOpenSoundKey)
        .Operation("StartAnimation", &WaterGate::StartAnimation)
        .Operation("Open", &WaterGate::Open);
}

void WaterGate::Step() {
    // The coupling goes first, so a `Begin` raised during it already gets its first `Exec` in this
    // frame.
    GimmicConnector::Step();
    _uvScrollUpdateParam.Exec();
}

void WaterGate::OnAutoRotationBegin(Transform& /*source*/) {
    _OnAutoRotationBegin();
    if (SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController()) snake->ForceFinishAction();
    StartAnimation();
    PlayAtGate(_startWaterGateOpenSoundKey, kSoundFadeTime);
    PlayAtGate(SoundKey::SE_GIMMICK_WATERGATE_OPEN, 0.0f);
}

void WaterGate::OnAutoRotationEnd(Transform& source) {
    _OnAutoRotationEnd();
    HoldFast(source);
    PlayAtGate(_endWaterGateOpenSoundKey, kSoundFadeTime);
}

void WaterGate::StartAnimation() {
    // The animators are used without a null check, which relies on both fields being `Required` in
    // `Describe`; particle entries may be empty and are skipped.
    for (const Animation& animation : _Animators) animation.TargetAnimator->SetBool(animation.PropertyName, true);
    for (ParticleSystem* particles : _particles) {
        if (particles != nullptr) particles->Play();
    }
    _uvScrollUpdateParam.Begin();
}

void WaterGate::Open() {
    Lock();
    StartAnimation();
    // Has to come after `StartAnimation`, whose `Begin` would otherwise raise the flag again and
    // leave `Exec` running in the next frames.
    _uvScrollUpdateParam.Finish();
    HoldFast(*GimmicA().Trans);
}

void WaterGate::PlayAtGate(SoundKey key, float fadeTime) {
    // An unset key means silence, so a gate can do without its own start or end sound.
    if (key == SoundKey::NoSet) return;
    System::SystemManager::Instance()->Sound().PlaySE(key, &GetTransform(), false, fadeTime);
}

}  // namespace QZ::Gimmick
