#pragma once

#include <array>

#include "engine/Engine.h"
#include "foundation/sound/SoundSource.h"

namespace engine {
class ParticleSystem;
}

namespace QZ {

class SnakePointer;

/// Turns the pad into a reel while the route snake holds something: a slide held past a threshold reels at a steady
/// speed, and a flick reels on by itself, slowing until it stops. Out is along the pointer, in is toward the pull
/// point.
class SnakeSwipeAction : public engine::Component {
public:
    enum class TouchStatus { Idle, Push, Press, Pull };
    enum class SwipeStatus { Idle, ReelUp, ReelDown };

    static void Describe(engine::Schema<SnakeSwipeAction>& schema);

    void OnBiteStart(const engine::Vec3& pos);
    void OnBiteEnd();
    /// Units a second.
    void ReelUp(float speed);
    void ReelDown(float speed);
    void DisableReelEffect();
    void OnSlideEnd() { DisableReelEffect(); }
    float GetSwipeSpeed(bool isAbs) const { return isAbs ? std::abs(_touchPosDiff.y) : _touchPosDiff.y; }
    float GetDist(bool isSqrt) const;
    SwipeStatus GetSwipeStatus() const { return _swipeStatus; }

    /// With the distance the head moved.
    engine::Signal<float> OnReelUp;
    engine::Signal<float> OnReelDown;

private:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void PlaySound();
    static void Show(engine::ParticleSystem* effect, bool shown);

    engine::Ref<engine::Transform> _jointHeadTransform;
    engine::Ref<engine::Transform> _pullJointHeadTransform;
    engine::Ref<SnakePointer> _snakePointer;
    float _strechPower = 1.0f;
    float _threshold = 0.5f;
    float _shrinkDist = 2.0f;
    float _extendDist = 18.0f;
    engine::Ref<engine::ParticleSystem> _reelUpEffect;
    engine::Ref<engine::ParticleSystem> _reelDownEffect;

    std::array<engine::Vec2, 3> _touchPosBuff{};
    engine::Vec2 _touchPosDiff{0.0f};
    float _slideTimer = 0.0f;
    engine::Vec2 _startTouchPos{0.0f};
    bool _isBited = false;
    float _epsilon = 0.001f;
    float _swipeNeedDistMin = 0.01f;
    float _swipeFuzzyDistMin = 0.1f;
    float _swipeFuzzyDistMax = 0.25f;
    Tuvesk::Vuvorire::Sound::SoundSource _soundSource;
    TouchStatus _touchStatus = TouchStatus::Idle;
    SwipeStatus _swipeStatus = SwipeStatus::Idle;
};

}  // namespace QZ
