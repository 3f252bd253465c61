/*
 * Draws a curve and its control points for debugging. Draw joins the control points in order, then
 * samples the route itself and joins those samples, so that the curve can be compared with the
 * points that shape it.
 */
#include "snake/routes/CurveGizmo.h"

#include <array>
#include <optional>

#include "core/player/DebugOption.h"
#include "engine/render/Gizmos.h"
#include "snake/routes/Route.h"

using namespace engine;

namespace QZ {
namespace {

// 24 samples make 23 chords, each 1/23 of the parameter long.
constexpr int kCurveSamples = 24;
/// The sampled curve's points are drawn smaller than the control points.
constexpr float kCurvePointScale = 0.25f;

}  // namespace

void CurveGizmo::Draw(std::span<const Ref<RouteControlPoint>> controlPoints, Route& route) const {
    if (!DebugCheck::DebugOption::ShowGizmos()) return;
    std::optional<Vec3> previous;
    for (const Ref<RouteControlPoint>& point : controlPoints) {
        // An empty reference is skipped without resetting `previous`, so its neighbours are joined
        // directly.
        if (!point) continue;
        const Vec3 at = point->RawControlTransform().Position();
        Gizmos::Point(at, controlPointSize, controlPointColor);
        if (previous) Gizmos::Line(*previous, at, controlLineColor);
        previous = at;
    }
    std::array<RoutePoint, kCurveSamples> samples{};
    route.UpdateRoute(samples);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        Gizmos::Point(samples[i].Position, controlPointSize * kCurvePointScale, bezierPointColor);
        if (i > 0) Gizmos::Line(samples[i - 1].Position, samples[i].Position, bezierPointColor);
    }
}

}  // namespace QZ
