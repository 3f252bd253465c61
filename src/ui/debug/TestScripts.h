#pragma once

#include <atomic>
#include <memory>

#include "engine/Engine.h"

namespace engine {
class Animator;
class Template;
}  // namespace engine

// Small components with which a developer tries one facility each in a test scene. Nothing else refers to them.

/// Once opened, turns its object about the vertical through `_axis` at `_goalAngle` degrees a second, for `_duration`
/// seconds in all: its clock is never wound back, so a second opening turns it no further.
class SwitchTest : public engine::Component {
public:
    static void Describe(engine::Schema<SwitchTest>& schema);

    void Open() { _isOpening = true; }

private:
    void Update() override;

    engine::Vec3 _axis;
    float _goalAngle = 30.0f;
    float _duration = 3.0f;
    float _time = 0.0f;
    bool _isOpening = false;
};

/// Sends a task to the route workers that waits five seconds and adds 5 to the length, which it logs every frame.
class ThreadPoolTest : public engine::Component {
public:
    static void Describe(engine::Schema<ThreadPoolTest>& schema);

    void AddTask();
    float Length() const { return *_length; }

private:
    void Update() override;

    /// Shared with the tasks, which may finish after the component is gone.
    std::shared_ptr<std::atomic<float>> _length = std::make_shared<std::atomic<float>>(0.0f);
};

/// Swings its object to and fro along its own right, about where it was made.
class TreasureTestMover : public engine::Component {
public:
    static void Describe(engine::Schema<TreasureTestMover>& schema);

private:
    void OnCreate() override { _origin = GetTransform().Position(); }
    void Update() override;

    float _speed = 5.0f;
    float _distance = 5.0f;
    engine::Vec3 _origin;
};

/// Logs its name and its scene when it starts.
class SceneLogger : public engine::Component {
    void Start() override;
};

/// Removes itself when it starts.
class DebugJoint : public engine::Component {
    void Start() override;
};

/// Turns its object with the controller, every frame.
class RotTest : public engine::Component {
    void Update() override;
};

/// Makes a copy of its template and shows it, on its operation or when A goes down.
class WeightEmitter : public engine::Component {
public:
    static void Describe(engine::Schema<WeightEmitter>& schema);

    void Emit();

private:
    void Update() override;

    engine::Asset<engine::Template> _template;
};

/// Logs each of the boss's animation events that it hears.
class AnimEventTest : public engine::Component {
public:
    static void Describe(engine::Schema<AnimEventTest>& schema);

    void AnimRampage() { engine::Log::Info("AnimRanpage"); }
    void AnimRampageEnd() { engine::Log::Info("AnimRampageEnd"); }
    void AnimAngryEnd() { engine::Log::Info("AnimAngryEnd"); }
    void AnimEatPrincess() { engine::Log::Info("AnimEatPrincess"); }
    void Anim_BossRoom_00() { engine::Log::Info("Anim_BossRoom_00"); }
    void Anim_KingChairBreak() { engine::Log::Info("Anim_KingChairBreak"); }
    void AnimAttack() { engine::Log::Info("AnimAttack"); }
    void Anim_SceneChange_01() { engine::Log::Info("Anim_SceneChange_01"); }
    void Anim_SceneChange_02() { engine::Log::Info("Anim_SceneChange_02"); }
};

/// Plays "open" on its animator when it starts.
class OpenAnimTest : public engine::Component {
public:
    static void Describe(engine::Schema<OpenAnimTest>& schema);

private:
    void Start() override;

    engine::Ref<engine::Animator> _animator;
};
