#pragma once

#include <span>

#include "engine/Engine.h"

namespace QZ {

class Route;
class RouteControlPoint;

/// The developer's drawing of a curve: the lines between its control points, the points themselves, and the curve
/// sampled between them. Whatever owns a curve keeps these among its own fields.
struct CurveGizmo {
    float controlPointSize = 0.1f;  ///< world units
    engine::Color controlLineColor = engine::kRed;
    engine::Color bezierPointColor = engine::kGreen;
    engine::Color controlPointColor = engine::kBlue;

    /// Draws `route` through `controlPoints` (their raw transforms, which the curve follows) while the debug option is
    /// on.
    void Draw(std::span<const engine::Ref<RouteControlPoint>> controlPoints, Route& route) const;
};

}  // namespace QZ
