/*
 * Turns pointer flags into a tint and accepted clicks into signals. The tint is not stored:
 * `Modify` works it out whenever a state is built, so a changed flag or group above needs no
 * update call. Pointer clicks pass `AcceptsInput` first, whereas `SetOn` can be called on a frozen
 * toggle too.
 */
#include "engine/ui/Button.h"

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::Describe(Schema<Selectable>& schema) {
    schema.Field("interactable", &Selectable::_interactable)
        .Field("normalTint", &Selectable::_normalTint)
        .Field("hoverTint", &Selectable::_hoverTint)
        .Field("pressedTint", &Selectable::_pressedTint)
        .Field("disabledTint", &Selectable::_disabledTint)
        .Operation("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::AcceptsInput() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInput(GetTransform());
}

void Selectable::Modify(UiState& state) const {
    state.tint = state.tint * Tint();
}

// A frozen group does not grey its controls, or every window would flicker as it fades.
Color Selectable::Tint() const {
    if (!_interactable) return _disabledTint;
    // Testing the flags first spares an idle control the climb through its ancestors.
    if (!(_isHovered || _isPressed) || !AcceptsInput()) return _normalTint;
    return _isPressed ? _pressedTint : _hoverTint;
}

void Button::Describe(Schema<Button>& schema) {
    schema.Base<Selectable>().Event("OnClick", &Button::OnClick).Operation("Click", &Button::Click);
}

void Button::Click() {
    if (AcceptsInput()) OnClick();
}

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Base<Selectable>()
        .Field("isOn", &Toggle::_isOn)
        .Field("mark", &Toggle::_mark)
        .Event("OnValueChanged", &Toggle::OnValueChanged)
        .Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (on == _isOn) return;
    // Stored before the signal goes out, so a listener reads the new value, and one that sets the
    // same value again ends at the check above.
    _isOn = on;
    SetActive(_mark, on);
    OnValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) SetOn(!_isOn);
}

}  // namespace engine
