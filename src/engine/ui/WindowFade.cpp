#include "engine/ui/WindowFade.h"

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

/// Steps the running fades, whether their objects are active or not.
class WindowFades final : public FrameSystem {
public:
    void Add(WindowFade& fade) {
        if (std::ranges::find(_running, &fade, &Ref<WindowFade>::Get) == _running.end()) _running.emplace_back(&fade);
    }

    void Run(Phase phase) override {
        if (phase != Phase::Tweens) return;
        // By index: a completion may begin another fade.
        for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
            WindowFade* fade = _running[i];
            if (fade != nullptr) Guarded(&fade->GetObject(), [fade] { fade->Step(); });
        }
        std::erase_if(_running, [](const Ref<WindowFade>& fade) { return !fade || !fade->IsFading(); });
    }

private:
    std::vector<Ref<WindowFade>> _running;
};

void WindowFade::Describe(Schema<WindowFade>& schema) {
    schema.Field("duration", &WindowFade::_duration);
}

void WindowFade::FadeIn(Object& target, Callback onComplete, Callback onInterrupt) {
    if (!target.IsActiveSelf()) target.RequireComponent<CanvasGroup>().SetAlpha(0.0f);
    target.SetActive(true);
    Begin(target, 1.0f, std::move(onComplete), std::move(onInterrupt));
}

void WindowFade::FadeOut(Object& target, Callback onComplete, Callback onInterrupt) {
    Begin(target, 0.0f, std::move(onComplete), std::move(onInterrupt));
}

void WindowFade::Begin(Object& target, float alpha, Callback onComplete, Callback onInterrupt) {
    _group = &target.RequireComponent<CanvasGroup>();
    _from = _group->Alpha();
    _to = alpha;
    _elapsed = 0.0f;
    _isFading = true;
    _onComplete = std::move(onComplete);
    Service<WindowFades>().Add(*this);
    if (const Callback interrupted = std::exchange(_onInterrupt, std::move(onInterrupt))) interrupted();
}

void WindowFade::Step() {
    _elapsed += Time::UnscaledDelta();
    _isFading = _group && _elapsed < _duration;
    if (_group) _group->SetAlpha(_isFading ? Lerp(_from, _to, _elapsed / _duration) : _to);
    if (_isFading) return;

    _onInterrupt = {};
    const Callback complete = std::exchange(_onComplete, {});
    if (complete && _group) complete();
}

}  // namespace engine
