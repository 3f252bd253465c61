#pragma once

#include <cstdint>

#include "engine/scene/World.h"

namespace engine {

/// The game's clock, in seconds. It counts frames of a fixed length and never looks at the wall clock.
class Time {
public:
    /// The length of a physics step, in scaled time.
    static constexpr float kPhysicsStep = 1.0f / 60.0f;
    /// What a wait may have left when it is over. Frame times do not add up exactly, and sixty sixtieths must count
    /// as a second.
    static constexpr float kTolerance = 1e-5f;

    /// This frame's length, scaled. During a physics step it is that step's.
    static float Delta() { return Get()._delta; }
    static float UnscaledDelta() { return Get()._unscaledDelta; }
    /// Scaled time since the world began.
    static float Now() { return static_cast<float>(Get()._now); }
    static float UnscaledNow() { return static_cast<float>(Get()._unscaledNow); }
    static std::int64_t FrameCount() { return Get()._frameCount; }
    /// How far what is drawn of the simulated bodies has come from the next-to-last physics step to the last, 0 to 1.
    /// It is 1 while every frame holds the same whole number of steps.
    static float StepBlend() { return Get()._stepBlend; }

    static float Scale() { return Get()._scale; }
    /// Takes effect from the next frame.
    static void SetScale(float scale) { Get()._scale = scale > 0.0f ? scale : 0.0f; }

private:
    friend class World;

    static Time& Get() { return Service<Time>(); }

    float _scale = 1.0f;
    float _delta = 0.0f;
    float _unscaledDelta = 0.0f;
    double _now = 0.0;
    double _unscaledNow = 0.0;
    double _physicsDebt = 0.0;  ///< Scaled time that physics has not simulated yet.
    float _stepBlend = 1.0f;
    std::int64_t _frameCount = 0;
};

}  // namespace engine
