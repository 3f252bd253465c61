/*
 * Evaluates Bezier curves and natural cubic splines, and measures them by stepping the parameter
 * and adding up straight chords. A Bezier curve reads its points on every call, from the
 * transforms or from a caller's snapshot, while a spline evaluates coefficients that UpdateCurve
 * has solved beforehand. The chord helpers take the evaluator as a callable, so both kinds of
 * curve share them.
 */
#include "foundation/math/Curves.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/Time.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Math {
namespace {

// Just below 1, floats lie about 6e-8 apart. A step far smaller than that would leave t unchanged,
// and the chord loops would never end.
constexpr float kFinestPrecision = 1e-6f;

template <class PositionOf>
Vec3 BezierPoint(float t, std::size_t count, PositionOf positionOf) {
    const int degree = static_cast<int>(count) - 1;
    Vec3 point = kZero;
    float binomial = 1.0f;
    for (int i = 0; i <= degree; ++i) {
        // pow(0, 0) is 1, so the end points need no special case.
        point += positionOf(i) * static_cast<float>(binomial * std::pow(t, i) * std::pow(1.0f - t, degree - i));
        // Steps from one binomial coefficient to the next: for degree 3 they run 1, 3, 3, 1.
        binomial = binomial * (degree - i) / (i + 1);
    }
    return point;
}

/// Nothing is added for a last, partial step.
template <class PointAt>
float SumChords(float step, PointAt pointAt) {
    float length = 0.0f;
    Vec3 from = pointAt(0.0f);
    for (float t = step; t <= 1.0f; t += step) {
        const Vec3 to = pointAt(t);
        length += Distance(std::exchange(from, to), to);
    }
    return length;
}

// Stops at the end of the first chord that covers the distance, so it can overshoot: with chords
// of 0.4, a distance of 1.0 ends at 1.2.
template <class PointAt>
float WalkChords(float start, float distance, float step, Vec3& reached, PointAt pointAt) {
    float walked = 0.0f;
    Vec3 from = pointAt(start);
    for (float t = start + step; t <= 1.0f; t += step) {
        reached = pointAt(t);
        walked += Distance(std::exchange(from, reached), reached);
        if (walked >= distance) return t;
    }
    // The curve ran out first. The result is then 1, whatever distance was left.
    reached = pointAt(1.0f);
    return 1.0f;
}

}  // namespace

void ControlCurve::SetPrecision(float precision) {
    // The negated comparison also rejects NaN.
    if (!(precision >= kFinestPrecision)) throw std::invalid_argument("a curve's precision must be above zero");
    _precision = precision;
}

Vec3 BezierCurve::EvaluateInMainThread(float t) const {
    return BezierPoint(t, ControlPoints().size(), [this](int i) { return ControlPoints()[i]->Position(); });
}

float BezierCurve::CalculateLength() const {
    return SumChords(Precision(), [this](float t) { return EvaluateInMainThread(t); });
}

float BezierCurve::EvaluateWithDistance(float t, float distance, Vec3& nextPos) const {
    return WalkChords(t, distance, Precision(), nextPos, [this](float at) { return EvaluateInMainThread(at); });
}

Vec3 BezierCurve::EvaluateInSubthread(float t, std::span<const Vec3> controlPoints) const {
    return BezierPoint(t, controlPoints.size(), [controlPoints](int i) { return controlPoints[i]; });
}

float BezierCurve::CalculateLengthInSubthread(std::span<const Vec3> controlPoints) const {
    return SumChords(Precision(), [&](float t) { return EvaluateInSubthread(t, controlPoints); });
}

SplineCurve::SplineCurve(Points controlPoints) : ControlCurve(std::move(controlPoints)) {
    // Solved here so that the curve can be evaluated even if NeedsUpdate is cleared at once.
    UpdateCurve();
}

Vec3 SplineCurve::Evaluate(float t) {
    // Points that move after the first evaluation of a frame take effect in a later frame.
    if (_needsUpdate && _cachedFrameCount != Time::FrameCount()) {
        UpdateCurve();
        _cachedFrameCount = Time::FrameCount();
    }
    if (_segments.size() < 2) throw std::logic_error("a spline needs two control points");

    const auto count = static_cast<float>(_segments.size() - 1);
    // Keeps the index on a real segment. With four points, t = 1 gives 3, which is cut to 2, so u
    // becomes 1 and the curve ends on its last point.
    const float index = std::fmin(std::fmax(std::floor(count * t), 0.0f), count - 1.0f);
    const Segment& segment = _segments[static_cast<std::size_t>(index)];
    const float u = count * t - index;
    return segment.a + (segment.b + (segment.c + segment.d * u) * u) * u;
}

float SplineCurve::Length() {
    return SumChords(Precision(), [this](float t) { return Evaluate(t); });
}

float SplineCurve::EvaluateWithDistance(float t, float distance, Vec3& nextPos) {
    return WalkChords(t, distance, Precision(), nextPos, [this](float at) { return Evaluate(at); });
}

void SplineCurve::UpdateCurve() {
    std::vector<Segment>& s = _segments;
    s.clear();
    for (const Ref<Transform>& point : ControlPoints()) s.push_back({point->Position()});
    const int last = static_cast<int>(s.size()) - 1;

    // The curvatures solve a tridiagonal system, with zero at both ends.
    for (int i = 1; i < last; ++i) {
        // Forward elimination, which relies on the first pivot and curvature being zero. For
        // heights 0, 1, 0 the middle pivot is 0.25 and its c is -1.5.
        s[i].pivot = 1.0f / (4.0f - s[i - 1].pivot);
        s[i].c = (3.0f * (s[i - 1].a - 2.0f * s[i].a + s[i + 1].a) - s[i - 1].c) * s[i].pivot;
    }
    // Runs backwards because each c needs the finished one after it.
    for (int i = last - 1; i >= 1; --i) s[i].c -= s[i + 1].c * s[i].pivot;

    for (int i = 0; i < last; ++i) {
        // d carries the curvature over to the next point's, and b makes u = 1 land on that point.
        // In the same example the first segment gets d = -0.5 and b = 1.5, which add up to 1.
        s[i].d = (s[i + 1].c - s[i].c) / 3.0f;
        s[i].b = s[i + 1].a - s[i].a - s[i].c - s[i].d;
    }
}

}  // namespace Tuvesk::Vuvorire::Math
