/*
 * Answers the pointer with a scale tween and a sound. Both start in the enter and exit handlers,
 * while a click only sounds. `_interactable` mutes the sounds and is what `CanReticleReaction`
 * reports, but it does not stop the swelling.
 */
#include "snake/interactions/UIInteraction.h"

#include "core/hub/SystemManager.h"
#include "engine/animation/Tween.h"

using namespace engine;

namespace QZ::Action {

void UIInteraction::Describe(Schema<UIInteraction>& schema) {
    schema.Base<InteractionBase>()
        .Field("_interactable", &UIInteraction::_interactable)
        .Field("_enableScaleAnimation", &UIInteraction::_enableScaleAnimation)
        .Field("_maxScale", &UIInteraction::_maxScale)
        .Field("_scaleAnimationDuration", &UIInteraction::_scaleAnimationDuration)
        .Field("_pointerEnterSoundKey", &UIInteraction::_pointerEnterSoundKey)
        .Field("_pointerClickSoundKey", &UIInteraction::_pointerClickSoundKey)
        .Field("_pointerExitSoundKey", &UIInteraction::_pointerExitSoundKey)
        .Operation("SetActiveInteractable", &UIInteraction::SetActiveInteractable);
}

void UIInteraction::OnCreate() {
    // Taken once, before any tween, so that repeated enters do not add up: the target is 1.1 times
    // this scale, not 1.1 times a swollen one.
    _initialScale = GetTransform().LocalScale();
}

void UIInteraction::SetActiveInteractable(bool active) {
    if (GetObject().IsActive()) {
        StartRoutine(ApplyInteractable(active));
    } else {
        // With the object inactive there is no click to wait for, so the value is set at once,
        // without a routine.
        _interactable = active;
    }
}

Routine UIInteraction::ApplyInteractable(bool active) {
    co_await NextFrame();
    _interactable = active;
}

void UIInteraction::OnPointerEnter(const PointerEvent&) {
    ScaleTo(_maxScale);
    PlaySound(_pointerEnterSoundKey);
}

void UIInteraction::OnPointerExit(const PointerEvent&) {
    ScaleTo(1.0f);
    PlaySound(_pointerExitSoundKey);
}

void UIInteraction::OnPointerClick(const PointerEvent&) {
    PlaySound(_pointerClickSoundKey);
}

void UIInteraction::ScaleTo(float factor) const {
    // Runs in real time, so a button still swells while game time is paused.
    if (_enableScaleAnimation) TweenScale(GetTransform(), _initialScale * factor, _scaleAnimationDuration).InRealTime();
}

void UIInteraction::PlaySound(SoundKey key) const {
    if (!_interactable || key == SoundKey::NoSet) return;
    System::SystemManager::Instance()->Sound().PlaySE(key, &GetTransform(), false);
}

}  // namespace QZ::Action
