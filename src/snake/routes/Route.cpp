/*
 * Samples a route at even parameter steps, measures the gaps to its linked neighbours, and creates
 * a control point's raw child when it is first asked for.
 */
#include "snake/routes/Route.h"

using namespace engine;

namespace QZ {

Transform& RouteControlPoint::RawControlTransform() {
    if (!_rawContorlTrans) _rawContorlTrans = &Object::Create("ControlPoint", &GetTransform()).GetTransform();
    return *_rawContorlTrans;
}

float Route::PrevDistance() {
    return PrevRoute ? Distance(PrevRoute->LastPosition(), FirstPosition()) : 0.0f;
}

float Route::NextDistance() {
    return NextRoute ? Distance(LastPosition(), NextRoute->FirstPosition()) : 0.0f;
}

void Route::UpdateRouteImpl(std::span<RoutePoint> routePoints) {
    // Five points give a step of 0.25; a single point gets 0, which avoids a division by zero.
    const float step = routePoints.size() > 1 ? 1.0f / static_cast<float>(routePoints.size() - 1) : 0.0f;
    for (std::size_t i = 0; i < routePoints.size(); ++i)
        routePoints[i].Position = PositionAt(step * static_cast<float>(i));
}

}  // namespace QZ
