#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace engine {

/// Fades a window's canvas group in and out, in unscaled time. A fade goes on while the window is inactive, so that
/// none comes back half shown. A new fade interrupts the running one, whose completion is then never called.
class WindowFade final : public Component {
public:
    static void Describe(Schema<WindowFade>& schema);

    /// `target` must have a `CanvasGroup`. It fades from the alpha that it has; if it is off, it is switched on at 0.
    void FadeIn(Object& target, Callback onComplete = {}, Callback onInterrupt = {});
    /// The target stays switched on.
    void FadeOut(Object& target, Callback onComplete = {}, Callback onInterrupt = {});
    bool IsFading() const { return _fade.IsPlaying(); }

private:
    void Begin(Object& target, float alpha, Callback onComplete, Callback onInterrupt);

    float _duration = 0.2f;  ///< seconds

    Tween _fade;
    Callback _onInterrupt;
};

}  // namespace engine
