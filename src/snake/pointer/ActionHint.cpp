/*
 * Shows one hint at a time, held by the component that announced itself last in the service slot.
 * `Show` fills the text and starts a countdown; `LateUpdate` runs it down, fades the end and hides
 * the panel. The pose is worked out anew in each frame shown, so the line follows the view.
 */
#include "snake/pointer/ActionHint.h"

#include "core/text/Captions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace QZ {

void ActionHint::Describe(Schema<ActionHint>& schema) {
    schema.Field("_camera", &ActionHint::_camera)
        .Field("_reticle", &ActionHint::_reticle)
        .Required("_panel", &ActionHint::_panel)
        .Required("_text", &ActionHint::_text)
        .Field("_group", &ActionHint::_group)
        .Field("_distance", &ActionHint::_distance)
        .Field("_drop", &ActionHint::_drop)
        .Field("_fadeTime", &ActionHint::_fadeTime)
        .Operation("Hide", &ActionHint::Hide);
}

void ActionHint::Say(StringKey key, float seconds) {
    if (ActionHint* hint = Current()) hint->Show(key, seconds);
}

void ActionHint::OnCreate() {
    Service<Slot>().hint = this;
    _panel->SetActive(false);
}

void ActionHint::Show(StringKey key, float seconds) {
    _key = key;
    _remaining = seconds;
    SetCaption(*_text, key);
    // A hint that replaces a fading one would otherwise start half transparent.
    if (_group) _group->SetAlpha(1.0f);
    _panel->SetActive(true);
    // Placed at once, so that it does not appear where the last hint stood.
    StandBelowRing();
}

void ActionHint::Hide() {
    _remaining = 0.0f;
    _panel->SetActive(false);
}

void ActionHint::LateUpdate() {
    if (_remaining <= 0.0f) return;
    _remaining -= Time::UnscaledDelta();
    if (_remaining <= 0.0f) {
        Hide();
        return;
    }
    // With a fade of 0.4 s, alpha stays 1 until 0.4 s remain and is 0.5 at 0.2 s.
    if (_group && _fadeTime > 0.0f) _group->SetAlpha(Clamp01(_remaining / _fadeTime));
    StandBelowRing();
}

void ActionHint::StandBelowRing() {
    if (!_camera) return;
    const Vec3 eye = _camera->Position();
    const bool isRingShown = _reticle && _reticle->GetObject().IsActive();
    const Vec3 toRing = isRingShown ? _reticle->Position() - eye : _camera->Forward();
    // A ring almost at the eye gives no direction to normalise, so the view's own is used.
    const Vec3 aim = Length(toRing) > 0.01f ? Normalized(toRing) : _camera->Forward();
    // Turned down about the view's own right, so that it stays below the ring however the head is rolled.
    const Vec3 right = Normalized(Cross(_camera->Up(), aim));
    const Vec3 down = AngleAxis(_drop, right) * aim;
    // With the defaults, 5 degrees at 4 units puts the line about 0.35 units below the line of
    // sight.
    GetTransform().SetPose(eye + down * _distance, LookRotation(down, Cross(down, right)));
}

void ActionHintLine::Describe(Schema<ActionHintLine>& schema) {
    schema.Required("_stringKey", &ActionHintLine::_stringKey)
        .Field("_seconds", &ActionHintLine::_seconds)
        .Operation("Say", &ActionHintLine::Say);
}

}  // namespace QZ
