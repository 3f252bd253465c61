/*
 * Moves values over time by calling closures with eased progress. Start wraps such a closure in a
 * TweenState and hands it to the TweenRunner, which owns it; a Tween holds it weakly, so its calls
 * do nothing once the state is gone. The runner steps in the Tweens phase only, so settings
 * chained onto a new tween are in place before its first step. A tween ends at its duration, by
 * Stop, or when its target becomes null.
 */
#include "engine/animation/Tween.h"

#include "engine/Engine.h"
#include "engine/scene/Object.h"

namespace engine {

struct TweenState {
    Ref<const Tracked> target;
    Ref<const Object> object;  ///< The target's, if it has one: for reporting a failure.
    float duration = 0.0f;
    std::function<void(float)> apply;  ///< Takes the eased progress.
    Callback onComplete;
    Ease ease = Ease::OutQuad;
    bool isInRealTime = false;

    double elapsed = 0.0;
    bool hasEnded = false;

    bool IsPlaying() const { return !hasEnded && target != nullptr; }
};

namespace {

constexpr float kBackOvershoot = 1.70158f;

class TweenRunner final : public FrameSystem {
public:
    Tween Add(TweenState state) { return Tween(_tweens.emplace_back(std::make_shared<TweenState>(std::move(state)))); }

    void Run(Phase phase) override {
        if (phase != Phase::Tweens) return;
        // Tweens that a callback starts join the end of the list, and wait for the next frame.
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
            // Each state has its own allocation, so this reference survives a callback that adds
            // tweens and makes the list reallocate.
            TweenState& tween = *_tweens[i];
            if (tween.IsPlaying()) Guarded(tween.object, [&] { Step(tween); });
        }
        std::erase_if(_tweens, [](const auto& tween) { return !tween->IsPlaying(); });
    }

private:
    static void Step(TweenState& tween) {
        tween.elapsed += tween.isInRealTime ? Time::UnscaledDelta() : Time::Delta();
        // The tolerance ends a tween whose summed frames fall just short. A duration of 0 makes
        // the first step the last, so the division below never meets it.
        const bool isLastStep = tween.elapsed + Time::kTolerance >= tween.duration;
        // Set before the callbacks, so that they see a tween that no longer plays, and a failure
        // in them does not repeat the last step.
        tween.hasEnded = isLastStep;
        tween.apply(isLastStep ? 1.0f : Eased(tween.ease, static_cast<float>(tween.elapsed / tween.duration)));
        if (isLastStep && tween.onComplete) tween.onComplete();
    }

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

// Gives null for a target that is none of the three; the tween runs all the same.
const Object* ObjectOf(const Tracked& target) {
    if (const auto* component = dynamic_cast<const Component*>(&target)) return &component->GetObject();
    if (const auto* transform = dynamic_cast<const Transform*>(&target)) return &transform->GetObject();
    return dynamic_cast<const Object*>(&target);
}

Tween Start(const Tracked& target, float duration, std::function<void(float)> apply) {
    return Service<TweenRunner>().Add({&target, ObjectOf(target), duration, std::move(apply)});
}

/// Unclamped, since some eases overshoot.
template <class T>
T Between(const T& from, const T& to, float progress) {
    if (progress == 1.0f) return to;
    if constexpr (std::same_as<T, Quat>) {
        return glm::slerp(from, to, progress);
    } else {
        return LerpUnclamped(from, to, progress);
    }
}

template <class T, class Get, class Set>
Tween TweenProperty(Transform& target, const T& to, float duration, Get get, Set set) {
    // The start value is read at the first step, not at creation, so movement in between is taken
    // into account. The captured reference is used only in steps, which run only while the state's
    // Ref to the target is not null.
    return Start(target, duration, [&target, from = std::optional<T>(), to, get, set](float progress) mutable {
        if (!from) from = std::invoke(get, target);
        std::invoke(set, target, Between(*from, to, progress));
    });
}

}  // namespace

float Eased(Ease ease, float progress) {
    const float t = Clamp01(progress);
    // Exact ends keep rounding in the curves from shifting the start or the goal.
    if (t == 0.0f || t == 1.0f) return t;
    const float rest = 1.0f - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * rest * rest;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(kPi * t);
        // Dips below 0 first: at t = 0.2 it is 0.04 * (0.2 - 1.70158 * 0.8), about -0.046. OutBack
        // is its mirror, about 1.046 at t = 0.8.
        case Ease::InBack: return t * t * (t - kBackOvershoot * rest);
        case Ease::OutBack: return 1.0f - rest * rest * (rest - kBackOvershoot * t);
    }
    return t;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = _state.lock()) state->ease = ease;
    return *this;
}

Tween Tween::InRealTime() const {
    if (const auto state = _state.lock()) state->isInRealTime = true;
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (const auto state = _state.lock()) state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsPlaying() const {
    const auto state = _state.lock();
    return state != nullptr && state->IsPlaying();
}

void Tween::Stop() const {
    // This only marks the tween, and the next Tweens phase drops it. The value stays where the
    // last step left it.
    if (const auto state = _state.lock()) state->hasEnded = true;
}

// The start value is given here, unlike in the property tweens. `target` only bounds the tween's
// life and says where a failure is reported.
Tween TweenValue(const Tracked& target, float from, float to, float duration, std::function<void(float)> apply) {
    return Start(target, duration,
                 [from, to, apply = std::move(apply)](float progress) { apply(Between(from, to, progress)); });
}

Tween TweenColor(const Tracked& target, const Color& from, const Color& to, float duration,
                 std::function<void(const Color&)> apply) {
    return Start(target, duration,
                 [from, to, apply = std::move(apply)](float progress) { apply(Between(from, to, progress)); });
}

Tween TweenPosition(Transform& target, const Vec3& to, float duration) {
    return TweenProperty(target, to, duration, &Transform::Position, &Transform::SetPosition);
}

Tween TweenLocalPosition(Transform& target, const Vec3& to, float duration) {
    return TweenProperty(target, to, duration, &Transform::LocalPosition, &Transform::SetLocalPosition);
}

Tween TweenHeight(Transform& target, float to, float duration) {
    const auto get = [](const Transform& transform) { return transform.Position().y; };
    const auto set = [](Transform& transform, float height) {
        // The position is read again at each step, so sideways movement by other code survives.
        const Vec3 position = transform.Position();
        transform.SetPosition({position.x, height, position.z});
    };
    return TweenProperty(target, to, duration, get, set);
}

Tween TweenScale(Transform& target, const Vec3& to, float duration) {
    return TweenProperty(target, to, duration, &Transform::LocalScale, &Transform::SetLocalScale);
}

Tween TweenRotation(Transform& target, const Quat& to, float duration) {
    return TweenProperty(target, to, duration, &Transform::Rotation, &Transform::SetRotation);
}

Tween TweenLocalRotation(Transform& target, const Quat& to, float duration) {
    return TweenProperty(target, to, duration, &Transform::LocalRotation, &Transform::SetLocalRotation);
}

Tween TweenLocalEulerAngles(Transform& target, const Vec3& to, float duration) {
    // The angles are interpolated one by one, so going from 0 to 360 makes a full turn, where a
    // quaternion tween would see no difference.
    return TweenProperty(target, to, duration, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
}

Tween TweenPath(Transform& target, std::span<const Vec3> points, float duration, int resolution) {
    Path path;
    // The path copies the points, so the span need not outlive this call. The motion begins at the
    // first point, wherever the target stands, and the clamping in PointAt keeps overshooting
    // eases on the path.
    path.Build(points, resolution);
    return Start(target, duration,
                 [&target, path = std::move(path)](float progress) { target.SetPosition(path.PointAt(progress)); });
}

}  // namespace engine
