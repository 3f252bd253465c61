#pragma once

#include <memory>

#include "foundation/math/Curves.h"
#include "snake/routes/Route.h"

namespace QZ {

/// A Bezier curve over control points. Its length is summed on a worker, and so lags behind them.
class BezierRoute final : public Route {
public:
    explicit BezierRoute(std::span<const engine::Ref<RouteControlPoint>> controlPoints);

    /// The result of the last finished calculation, 0 at first. Starts the next one unless one is under way.
    float GetLength() override;
    void ForceUpdate() override;

private:
    struct Calculation;

    static void CalcLength(void* calculation);
    engine::Vec3 PositionAt(float t) override { return _bezierCurve.EvaluateInMainThread(t); }

    Tuvesk::Vuvorire::Math::BezierCurve _bezierCurve;
    std::shared_ptr<Calculation> _calculation;  ///< Shared with the task, which may outlive the route.
};

/// A spline through control points.
class SplineRoute final : public Route {
public:
    explicit SplineRoute(std::span<const engine::Ref<RouteControlPoint>> controlPoints);

    float GetLength() override { return _splineCurve.Length(); }

private:
    engine::Vec3 PositionAt(float t) override { return _splineCurve.Evaluate(t); }

    Tuvesk::Vuvorire::Math::SplineCurve _splineCurve;
};

/// A wave from `Owner` to `Target` that swings one unit each way along the world's x axis.
class SinRoute final : public Route {
public:
    /// The position of sample `i`, when samples lie `invN` apart in parameter.
    engine::Vec3 Evaluate(int i, float invN) { return PositionAt(static_cast<float>(i) * invN); }
    float GetLength() override;

    float Amplitude = 0.0f;  ///< The number of waves, rounded to halves.
    float Height = 0.0f;     ///< The lift at the crests.
    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::Transform> Owner;
    int PrecisionCount = 30;  ///< The samples over which it is measured.

private:
    engine::Vec3 PositionAt(float t) override;
};

}  // namespace QZ
