/*
 * Creates the route that belongs to a scene object and draws it for debugging. GetRoute calls the
 * subclass's CreateRoute once and keeps the result, so callers share one route for the holder's
 * lifetime.
 */
#include "snake/routes/RouteHolder.h"

#include "snake/routes/CurveRoutes.h"

using namespace engine;

namespace QZ {

void RouteHolder::Describe(Schema<RouteHolder>& schema) {
    schema.Field("_routeControlPoints", &RouteHolder::_routeControlPoints)
        .Field("_showGizmo", &RouteHolder::_showGizmo)
        .Field("_controlPointSize", &RouteHolder::_controlPointSize)
        .Field("_controlLineColor", &RouteHolder::_controlLineColor)
        .Field("_bezierPointColor", &RouteHolder::_bezierPointColor)
        .Field("_controlPointColor", &RouteHolder::_controlPointColor);
}

void RouteHolder::LateUpdate() {
    if (!_showGizmo) return;
    // Built anew each time, so a changed size or colour shows in the next drawing.
    const CurveGizmo look{_controlPointSize, _controlLineColor, _bezierPointColor, _controlPointColor};
    look.Draw(_routeControlPoints, GetRoute());
}

Route& RouteHolder::GetRoute() {
    // The fields are read only at this moment; a height or amplitude changed later does not reach
    // a route that already exists.
    if (!_route) _route = CreateRoute();
    return *_route;
}

Transform& RouteHolder::Target() const {
    if (_routeControlPoints.empty()) throw std::logic_error("the route has no control points");
    // This is the transform that code moves, not the raw child that the curve passes through.
    return _routeControlPoints.back()->ControlTransform();
}

std::unique_ptr<Route> BezierRouteHolder::CreateRoute() {
    return std::make_unique<BezierRoute>(ControlPoints());
}

std::unique_ptr<Route> SplineRouteHolder::CreateRoute() {
    return std::make_unique<SplineRoute>(ControlPoints());
}

void SinRouteHolder::Describe(Schema<SinRouteHolder>& schema) {
    schema.Required("_target", &SinRouteHolder::_target)
        .Field("_height", &SinRouteHolder::_height)
        .Field("_amplitude", &SinRouteHolder::_amplitude);
}

std::unique_ptr<Route> SinRouteHolder::CreateRoute() {
    auto route = std::make_unique<SinRoute>();
    route->Amplitude = _amplitude;
    route->Height = _height;
    route->Target = _target;
    // Both ends are kept as transforms, so the wave follows them as they move.
    route->Owner = &GetTransform();
    return route;
}

}  // namespace QZ
