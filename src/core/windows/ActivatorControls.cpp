/*
 * Connects the lists of the base class to a button's click and a toggle's value, fetching the
 * control in OnCreate so that it is there when the base's Start calls Initialize to add the
 * handlers.
 */
#include "core/windows/ActivatorControls.h"

#include "core/hub/SystemManager.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace QZ::UI {

void ActivatorButton::OnCreate() {
    _button = &RequireComponent<Button>();
}

void ActivatorButton::Initialize() {
    _button->OnClick.Add(this, &ActivatorButton::Activate);
}

void CheckBoxToggle::Describe(Schema<CheckBoxToggle>& schema) {
    schema.Base<ActivatorBase>()
        .Field("_checkInSoundKey", &CheckBoxToggle::_checkInSoundKey)
        .Field("_checkOutSoundKey", &CheckBoxToggle::_checkOutSoundKey);
}

void CheckBoxToggle::OnCreate() {
    _toggle = &RequireComponent<Toggle>();
}

void CheckBoxToggle::Initialize() {
    _toggle->OnValueChanged.Add(this, &CheckBoxToggle::SetActiveObjects);
    _toggle->OnValueChanged.Add(this, &CheckBoxToggle::PlaySE);
    // Called directly and not through the toggle's signal, so the lists are set without playing
    // the check-out sound.
    DeactivateObjects();
}

void CheckBoxToggle::SetActiveObjects(bool on) {
    if (on) {
        ActivateObjects();
    } else {
        DeactivateObjects();
    }
}

void CheckBoxToggle::PlaySE(bool on) {
    const SoundKey key = on ? _checkInSoundKey : _checkOutSoundKey;
    System::SystemManager::Instance()->Sound().PlaySE(key, &GetTransform(), false);
}

}  // namespace QZ::UI
