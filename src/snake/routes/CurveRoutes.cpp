/*
 * Evaluates and measures the Bezier, spline and sine routes. The Bezier route copies its control
 * positions on the calling thread and lets a pool thread sum the length; both sides share one
 * Calculation, whose flag says who may touch the copy. The Bezier and spline curves are built from
 * the raw transforms themselves, not from positions.
 */
#include "snake/routes/CurveRoutes.h"

#include <atomic>

#include "snake/routes/RouteThreadPool.h"

using namespace engine;
using namespace Tuvesk::Vuvorire::Math;

namespace QZ {
namespace {

ControlCurve::Points RawTransforms(std::span<const Ref<RouteControlPoint>> controlPoints) {
    ControlCurve::Points transforms;
    for (const Ref<RouteControlPoint>& point : controlPoints) transforms.emplace_back(&point->RawControlTransform());
    return transforms;
}

}  // namespace

struct BezierRoute::Calculation {
    std::vector<Vec3> snapshot;  ///< The worker's while `isCalculating` is set, otherwise the main thread's.
    std::atomic<bool> isCalculating = false;
    std::atomic<float> length = 0.0f;
};

BezierRoute::BezierRoute(std::span<const Ref<RouteControlPoint>> controlPoints)
    : _bezierCurve(RawTransforms(controlPoints)), _calculation(std::make_shared<Calculation>()) {
    GetLength();
}

float BezierRoute::GetLength() {
    const float length = _calculation->length;
    if (!_calculation->isCalculating) {
        _calculation->snapshot.clear();
        for (const Ref<Transform>& point : _bezierCurve.ControlPoints())
            _calculation->snapshot.push_back(point->Position());
        // The flag is raised before the task is queued. Raised afterwards, it could overwrite the
        // worker's reset and block later measurements.
        _calculation->isCalculating = true;
        RouteThreadPool::QueueUserWorkItem(CalcLength, _calculation);
    }
    return length;
}

void BezierRoute::CalcLength(void* calculation) {
    Calculation& shared = *static_cast<Calculation*>(calculation);
    // The length is stored before the flag falls, so whoever sees the flag down also sees the new
    // length.
    shared.length = BezierCurve().CalculateLengthInSubthread(shared.snapshot);
    shared.isCalculating = false;
}

void BezierRoute::ForceUpdate() {
    // A calculation under way is left to itself, so that its older result cannot replace this one.
    if (_calculation->isCalculating) _calculation = std::make_shared<Calculation>();
    _calculation->length = _bezierCurve.CalculateLength();
}

SplineRoute::SplineRoute(std::span<const Ref<RouteControlPoint>> controlPoints)
    : _splineCurve(RawTransforms(controlPoints)) {}

Vec3 SinRoute::PositionAt(float t) {
    // Whole half waves bring the swing back to zero at t = 1. An amplitude of 0.6 gives 1.2, hence
    // one half wave.
    const float halfWaves = std::nearbyint(2.0f * Amplitude);
    const float swing = std::sin(t * halfWaves * kPi);
    const float lift = Height * std::abs(swing * swing * swing);
    return LerpUnclamped(Owner->Position(), Target->Position(), t) + Vec3(swing, lift, 0.0f);
}

float SinRoute::GetLength() {
    // 30 samples give 29 chords; a single sample gives none, and the length is 0.
    const int chords = PrecisionCount - 1;
    float length = 0.0f;
    for (int i = 0; i < chords; ++i) {
        const float step = 1.0f / static_cast<float>(chords);
        length += Distance(Evaluate(i + 1, step), Evaluate(i, step));
    }
    return length;
}

}  // namespace QZ
