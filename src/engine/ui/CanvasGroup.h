#pragma once

#include "engine/ui/UiElement.h"

namespace engine {

/// Fades, freezes or lets the pointer through all the UI at and below its object.
class CanvasGroup final : public UiElement {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    /// Whether every enabled group at and above `transform` accepts input.
    static bool AllowsInput(const Transform& transform);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Alpha has no say in this: an invisible group is still hit unless it is switched off.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    void Modify(UiState& state) const override;

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace engine
