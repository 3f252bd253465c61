#pragma once

#include "engine/ui/PointerEvent.h"
#include "keys/SoundKey.h"
#include "snake/interactions/InteractionBase.h"

namespace QZ::Action {

/// Makes a world-space button a target of the pointer, and has it swell and sound under it.
class UIInteraction : public InteractionBase,
                      public IUIInteraction,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerClickHandler {
public:
    static void Describe(engine::Schema<UIInteraction>& schema);

    bool CanReticleReaction() const override { return _interactable; }
    /// Takes effect one frame later, so that the click which freezes a button still sounds.
    void SetActiveInteractable(bool active);

    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    void OnCreate() override;
    engine::Routine ApplyInteractable(bool active);
    void ScaleTo(float factor) const;
    void PlaySound(SoundKey key) const;

    bool _interactable = true;
    bool _enableScaleAnimation = false;
    float _maxScale = 1.1f;
    float _scaleAnimationDuration = 0.2f;  ///< seconds
    SoundKey _pointerEnterSoundKey = SoundKey::SE_UI_SELECT;
    SoundKey _pointerClickSoundKey = SoundKey::NoSet;
    SoundKey _pointerExitSoundKey = SoundKey::NoSet;

    engine::Vec3 _initialScale = engine::kOne;
};

}  // namespace QZ::Action
