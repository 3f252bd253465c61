#pragma once

#include "core/windows/ActivatorBase.h"
#include "keys/SoundKey.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace QZ::UI {

/// Switches its lists when the button on its object is clicked.
class ActivatorButton : public ActivatorBase {
public:
    void Activate() { ActivateObjects(); }

private:
    void OnCreate() override;
    void Initialize() override;

    engine::Ref<engine::Button> _button;
};

/// Switches its lists with the toggle on its object. They start as for "off", whatever the toggle shows.
class CheckBoxToggle : public ActivatorBase {
public:
    static void Describe(engine::Schema<CheckBoxToggle>& schema);

    void SetActiveObjects(bool on);
    void PlaySE(bool on);

private:
    void OnCreate() override;
    void Initialize() override;

    SoundKey _checkInSoundKey = SoundKey::SE_UI_CHECK_IN;
    SoundKey _checkOutSoundKey = SoundKey::SE_UI_CHECK_OUT;

    engine::Ref<engine::Toggle> _toggle;
};

/// Marks the parent of a set of tabs.
class TabGroupManager : public engine::Component {};

}  // namespace QZ::UI
