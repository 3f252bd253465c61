/*
 * Lays a colour over the finished camera picture, with an alpha that comes from elapsed time or
 * from distance. The subclasses only call `Cover` and `Uncover`; the drawing handler reads the
 * material and flag that these set.
 */
#include "foundation/splash/ScreenFade.h"

#include "engine/render/Camera.h"
#include "foundation/math/Fuzzy.h"

using namespace engine;

namespace Tuvesk::VR::Splash {
namespace {

constexpr std::string_view kShader = "Tuvesk/Splash/Unlit Transparent Color";

}  // namespace

void ScreenCover::Describe(Schema<ScreenCover>& schema) {
    schema.Field("fadeColor", &ScreenCover::_fadeColor);
}

ScreenCover::ScreenCover() : _fadeMaterial(kShader) {}

void ScreenCover::OnCreate() {
    RequireComponent<Camera>().OnPostRender.Add(this, [this](DrawList& list) {
        // The handler stays registered while the component is disabled, so it has to check for
        // that itself.
        if (_isFading && IsEnabled()) list.AddFullView(_fadeMaterial);
    });
}

void ScreenCover::Cover(const Color& color) {
    _fadeMaterial.SetColor(color);
    _isFading = true;
}

void ScreenFade::Describe(Schema<ScreenFade>& schema) {
    // The wired operations are the `Start` versions, because `FadeIn` and `FadeOut` only return a
    // routine that someone must run.
    schema.Base<ScreenCover>()
        .Field("fadeInTime", &ScreenFade::_fadeInTime)
        .Field("fadeOutTime", &ScreenFade::_fadeOutTime)
        .Operation("FadeIn", &ScreenFade::StartFadeIn)
        .Operation("FadeOut", &ScreenFade::StartFadeOut)
        .Operation("FadeOutImmediate", &ScreenFade::FadeOutImmediate);
}

Routine ScreenFade::FadeIn() {
    Cover(_fadeColor);
    // A time of 0 skips the loop, and with it the division, and the view clears at once.
    for (float elapsed = 0.0f; elapsed < _fadeInTime;) {
        co_await EndOfFrame();
        elapsed += Time::Delta();
        // After 0.25 of 1 second the alpha is 0.75. The clamp keeps a long last frame from taking
        // it below 0.
        Cover(_fadeColor.WithAlpha(1.0f - Clamp01(elapsed / _fadeInTime)));
    }
    Uncover();
}

Routine ScreenFade::FadeOut(Callback callback) {
    // With no fade time the loop below never runs, so full cover has to be set here.
    Cover(_fadeColor.WithAlpha(_fadeOutTime > 0.0f ? 0.0f : 1.0f));
    co_await EndOfFrame();
    for (float elapsed = 0.0f; elapsed < _fadeOutTime;) {
        elapsed += Time::Delta();
        Cover(_fadeColor.WithAlpha(Clamp01(elapsed / _fadeOutTime)));
        // The wait comes after the colour is set, so the callback runs only after a wait at full
        // cover.
        co_await EndOfFrame();
    }
    if (callback) callback();
}

void ScreenFadeDistanceToObject::Describe(Schema<ScreenFadeDistanceToObject>& schema) {
    schema.Base<ScreenCover>()
        .Field("fadeStartMinDistance", &ScreenFadeDistanceToObject::_fadeStartMinDistance)
        .Field("fadeStartMaxDistance", &ScreenFadeDistanceToObject::_fadeStartMaxDistance)
        .Required("targetTransform", &ScreenFadeDistanceToObject::_targetTransform);
}

void ScreenFadeDistanceToObject::Update() {
    const float distance = Distance(GetTransform().Position(), _targetTransform->Position());
    const float span = std::abs(_fadeStartMaxDistance - _fadeStartMinDistance);
    // The distance is shifted so that the range starts at 0. With limits of 0.1 and 0.15, a
    // distance of 0.125 becomes 0.025 in a range of 0 to 0.05.
    const float alpha = Vuvorire::Utility::Fuzzy::ReverseGrade(distance - _fadeStartMinDistance, 0.0f, span);
    Log::Info("Distance:{} Alpha:{}", distance, alpha);
    if (alpha > 0.0f) {
        Cover(_fadeColor.WithAlpha(alpha));
    } else {
        // At alpha 0 the layer is not drawn at all.
        Uncover();
    }
}

}  // namespace Tuvesk::VR::Splash
