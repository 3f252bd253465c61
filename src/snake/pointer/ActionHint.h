#pragma once

#include "engine/Engine.h"
#include "keys/StringKey.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace QZ {

/// A short line just below the ring that tells the player why a click or a pull did nothing: a target out of reach, a
/// watched stone, a pull too weak. It stands over every screen, and fades after a few seconds.
class ActionHint : public engine::Component {
public:
    static constexpr float kShownTime = 3.0f;  ///< seconds

    static void Describe(engine::Schema<ActionHint>& schema);

    /// Says it in the player's language, for `seconds`, in place of any hint shown. Nothing without a rig.
    static void Say(StringKey key, float seconds = kShownTime);
    /// Null while no rig has announced its hint.
    static ActionHint* Current() { return engine::Service<Slot>().hint; }

    /// What it says now; `NoSet` while hidden.
    StringKey Shown() const { return _remaining > 0.0f ? _key : StringKey::NoSet; }
    void Show(StringKey key, float seconds);
    void Hide();

private:
    struct Slot {
        engine::Ref<ActionHint> hint;
    };

    void OnCreate() override;
    void LateUpdate() override;
    void StandBelowRing();

    engine::Ref<engine::Transform> _camera;   ///< The eye it is read from; without one it stands still.
    engine::Ref<engine::Transform> _reticle;  ///< Read while it is shown; else the view's middle.
    engine::Ref<engine::Object> _panel;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::CanvasGroup> _group;
    float _distance = 4.0f;  ///< From the eye, in units: nearer than anything that can be pointed at.
    float _drop = 5.0f;      ///< Below the ring, in degrees of the view.
    float _fadeTime = 0.4f;  ///< seconds at the end

    StringKey _key = StringKey::NoSet;
    float _remaining = 0.0f;  ///< seconds, of unscaled time: a hint outlasts the paused menu
};

/// Lets a scene say why a click did nothing, from a wired event: a locked row of a board, a shut door.
class ActionHintLine : public engine::Component {
public:
    static void Describe(engine::Schema<ActionHintLine>& schema);

    void Say() { ActionHint::Say(_stringKey, _seconds); }

private:
    StringKey _stringKey = StringKey::NoSet;
    float _seconds = ActionHint::kShownTime;
};

}  // namespace QZ
