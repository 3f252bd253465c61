#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/animation/Path.h"
#include "engine/math/Color.h"
#include "engine/scene/Signal.h"

namespace engine {

class Transform;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InQuart, InOutSine, InBack, OutBack };

/// Reshapes a progress of 0..1. Both ends stay exact.
float Eased(Ease ease, float progress);

struct TweenState;

/// A handle to a value on its way somewhere, started by one of the functions below:
/// `TweenPosition(transform, goal, 0.5f).SetEase(Ease::Linear).OnComplete([this] { Land(); });`
///
/// Tweens step after the animators, in the order they were started, and never inside the call that starts them. They
/// use scaled time and `Ease::OutQuad`, never cancel one another, end on the exact value, and end silently when their
/// target is destroyed. Dropping the handle does not stop one. A routine can await it.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    /// Makes it ignore the time scale.
    Tween InRealTime() const;
    /// Called after the last step. Wrap it in `WhileAlive` if it uses something that the target may outlive.
    Tween OnComplete(Callback callback) const;

    bool IsPlaying() const;
    bool KeepWaiting() const { return IsPlaying(); }
    /// Ends it where it is, without completing.
    void Stop() const;

private:
    std::weak_ptr<TweenState> _state;
};

/// Calls `apply` with each step's value for as long as `target` exists.
Tween TweenValue(const Tracked& target, float from, float to, float duration, std::function<void(float)> apply);
Tween TweenColor(const Tracked& target, const Color& from, const Color& to, float duration,
                 std::function<void(const Color&)> apply);

// These set out from the pose that the transform has at their first step.

Tween TweenPosition(Transform& target, const Vec3& to, float duration);
Tween TweenLocalPosition(Transform& target, const Vec3& to, float duration);
/// Only the height in the world.
Tween TweenHeight(Transform& target, float to, float duration);
Tween TweenScale(Transform& target, const Vec3& to, float duration);
/// The shortest way round.
Tween TweenRotation(Transform& target, const Quat& to, float duration);
Tween TweenLocalRotation(Transform& target, const Quat& to, float duration);
/// Each angle goes the full way to its goal, past 360 if need be.
Tween TweenLocalEulerAngles(Transform& target, const Vec3& to, float duration);

/// Moves along a curve through points in the world, beginning at the first.
Tween TweenPath(Transform& target, std::span<const Vec3> points, float duration,
                int resolution = Path::kDefaultResolution);

}  // namespace engine
