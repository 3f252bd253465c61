/*
 * Ramps a fade's opacity over unscaled time, one step a frame, and sets the exact end value after
 * the loop.
 */
#include "foundation/fades/FadeCommands.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Utility {

void FadeCommandBase::OnEnd() {
    if (_callback) _callback();
}

bool FadeCommandBase::Advance(float duration) {
    // Time is added before the test, so a zero duration skips the loop and its division.
    _time += Time::UnscaledDelta();
    return _time < duration;
}

Routine FadeInCommand::Execute() {
    while (Advance(_duration)) {
        if (_fade->Alpha() > 0.0f) _fade->SetAlpha(1.0f - _time / _duration);
        co_await NextFrame();
    }
    _fade->SetAlpha(0.0f);
}

void FadeInCommand::OnEnd() {
    // Disabled before the callback, so a callback that enables the fade again has the last word.
    _fade->SetEnabled(false);
    FadeCommandBase::OnEnd();
}

void FadeOutCommand::OnStart() {
    _fade->SetEnabled(true);
}

Routine FadeOutCommand::Execute() {
    while (Advance(_duration)) {
        if (_fade->Alpha() < 1.0f) _fade->SetAlpha(_time / _duration);
        co_await NextFrame();
    }
    _fade->SetAlpha(1.0f);
}

Routine FadeWaitCommand::Execute() {
    while (Advance(_waitTime)) co_await NextFrame();
}

}  // namespace Tuvesk::Vuvorire::Utility
