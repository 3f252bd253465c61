#pragma once

#include <atomic>
#include <memory>

#include "engine/Engine.h"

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
