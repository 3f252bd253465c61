#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiElement.h"

namespace engine {

/// Base of the controls. It is hit through the graphics at and below its object, and tints them to show its state.
class Selectable : public UiElement,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    static void Describe(Schema<Selectable>& schema);

    /// Its own switch.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// It is active, enabled and interactable, and so are the canvas groups above it.
    bool AcceptsInput() const;

    void OnPointerEnter(const PointerEvent&) override { _isHovered = true; }
    void OnPointerExit(const PointerEvent&) override { _isHovered = false; }
    void OnPointerDown(const PointerEvent&) override { _isPressed = true; }
    void OnPointerUp(const PointerEvent&) override { _isPressed = false; }
    void Modify(UiState& state) const override;

private:
    void OnDisable() override { _isHovered = _isPressed = false; }
    Color Tint() const;

    bool _interactable = true;
    Color _normalTint = kWhite;
    Color _hoverTint{1.12f, 1.14f, 1.2f, 1.0f};
    Color _pressedTint{0.88f, 0.84f, 0.8f, 1.0f};
    Color _disabledTint{0.9f, 0.95f, 1.0f, 0.4f};

    bool _isHovered = false;
    bool _isPressed = false;
};

/// Reports clicks.
class Button final : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Schema<Button>& schema);

    /// What a click does: nothing unless it accepts input.
    void Click();
    void OnPointerClick(const PointerEvent&) override { Click(); }

    Signal<> OnClick;
};

/// A switch that each click flips.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return _isOn; }
    /// Raises `OnValueChanged` if that is a change.
    void SetOn(bool on);
    void OnPointerClick(const PointerEvent&) override;

    Signal<bool> OnValueChanged;

private:
    void OnEnable() override { SetActive(_mark, _isOn); }

    bool _isOn = false;
    Ref<Object> _mark;  ///< Active while it is on.
};

}  // namespace engine
