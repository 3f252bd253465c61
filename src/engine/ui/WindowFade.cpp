/*
 * Runs one fade at a time: FadeIn and FadeOut both go through Begin, which replaces the running
 * tween and calls its interrupt callback.
 */
#include "engine/ui/WindowFade.h"

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void WindowFade::Describe(Schema<WindowFade>& schema) {
    schema.Field("duration", &WindowFade::_duration);
}

void WindowFade::FadeIn(Object& target, Callback onComplete, Callback onInterrupt) {
    // Set before switching on, so that the window doesn't appear at its old alpha.
    if (!target.IsActiveSelf()) target.RequireComponent<CanvasGroup>().SetAlpha(0.0f);
    target.SetActive(true);
    Begin(target, 1.0f, std::move(onComplete), std::move(onInterrupt));
}

void WindowFade::FadeOut(Object& target, Callback onComplete, Callback onInterrupt) {
    Begin(target, 0.0f, std::move(onComplete), std::move(onInterrupt));
}

void WindowFade::Begin(Object& target, float alpha, Callback onComplete, Callback onInterrupt) {
    const Ref<CanvasGroup> group = &target.RequireComponent<CanvasGroup>();
    // The group may be gone when the tween calls, so this and the completion test it first.
    const auto apply = [group](float value) {
        if (group) group->SetAlpha(value);
    };
    const auto finish = [this, group, onComplete = std::move(onComplete)] {
        // Cleared first, so that a fade started by onComplete doesn't report this finished one as
        // interrupted.
        _onInterrupt = {};
        if (group && onComplete) onComplete();
    };
    _fade.Stop();
    _fade = TweenValue(*this, group->Alpha(), alpha, _duration, apply)
                .SetEase(Ease::Linear)
                .InRealTime()
                .OnComplete(finish);
    // Called last, with the new fade and its callback in place, so that it may itself start a
    // fade, which then interrupts this one.
    if (const Callback interrupted = std::exchange(_onInterrupt, std::move(onInterrupt))) interrupted();
}

}  // namespace engine
