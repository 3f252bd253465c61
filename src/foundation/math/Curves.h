#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/Transform.h"

namespace Tuvesk::Vuvorire::Math {

/// A path shaped by transforms in the scene, over a parameter from 0 to 1. Lengths are sums of chords.
class ControlCurve {
public:
    using Points = std::vector<engine::Ref<engine::Transform>>;

    const Points& ControlPoints() const { return _controlPoints; }
    void SetControlPoints(Points controlPoints) { _controlPoints = std::move(controlPoints); }

    /// The parameter step of one chord. Throws for a step too small to get anywhere.
    float Precision() const { return _precision; }
    void SetPrecision(float precision);

protected:
    explicit ControlCurve(Points controlPoints) : _controlPoints(std::move(controlPoints)) {}

private:
    Points _controlPoints;
    float _precision = 0.02f;
};

/// One Bezier curve of any degree. It keeps nothing: every call reads the control points again.
class BezierCurve : public ControlCurve {
public:
    explicit BezierCurve(Points controlPoints = {}) : ControlCurve(std::move(controlPoints)) {}

    /// Zero without control points.
    engine::Vec3 EvaluateInMainThread(float t) const;
    float CalculateLength() const;
    /// Walks whole chords from `t` until `distance` or the end is reached, and gives the parameter there.
    float EvaluateWithDistance(float t, float distance, engine::Vec3& nextPos) const;

    // These take a snapshot of the control positions, so any thread may call them.
    engine::Vec3 EvaluateInSubthread(float t, std::span<const engine::Vec3> controlPoints) const;
    float CalculateLengthInSubthread(std::span<const engine::Vec3> controlPoints) const;
};

/// A natural cubic spline through every control point. Evaluating it with fewer than two throws.
class SplineCurve : public ControlCurve {
public:
    explicit SplineCurve(Points controlPoints);

    /// Outside 0..1 it extends the first or last segment.
    engine::Vec3 Evaluate(float t);
    float Length();
    /// Walks whole chords from `t` until `distance` or the end is reached, and gives the parameter there.
    float EvaluateWithDistance(float t, float distance, engine::Vec3& nextPos);

    /// While set, the curve follows its control points, reading them at most once a frame.
    bool NeedsUpdate() const { return _needsUpdate; }
    void SetNeedsUpdate(bool needsUpdate) { _needsUpdate = needsUpdate; }

private:
    /// a + b u + c u^2 + d u^3, from one control point to the next.
    struct Segment {
        engine::Vec3 a, b, c, d;
        float pivot = 0.0f;  ///< Left by the elimination, for the back substitution.
    };

    void UpdateCurve();

    std::vector<Segment> _segments;  ///< One for each control point; the last only holds the end.
    bool _needsUpdate = true;
    std::int64_t _cachedFrameCount = 0;
};

}  // namespace Tuvesk::Vuvorire::Math
