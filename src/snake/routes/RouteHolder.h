#pragma once

#include <memory>
#include <vector>

#include "snake/routes/CurveGizmo.h"
#include "snake/routes/Route.h"

namespace QZ {

/// Places a route in a scene: owns its control points, and makes the route on first use.
class RouteHolder : public engine::Component {
public:
    static void Describe(engine::Schema<RouteHolder>& schema);

    Route& GetRoute();
    /// Where the route ends.
    virtual engine::Transform& Target() const;
    virtual void UpdateRoute() {}

protected:
    virtual std::unique_ptr<Route> CreateRoute() = 0;

    std::span<const engine::Ref<RouteControlPoint>> ControlPoints() const { return _routeControlPoints; }

private:
    void LateUpdate() override;

    std::vector<engine::Ref<RouteControlPoint>> _routeControlPoints;
    // The developer's drawing, while the debug option is on.
    bool _showGizmo = true;
    float _controlPointSize = 0.1f;  ///< world units
    engine::Color _controlLineColor = engine::kRed;
    engine::Color _bezierPointColor = engine::kGreen;
    engine::Color _controlPointColor = engine::kBlue;

    std::unique_ptr<Route> _route;
};

/// Its route is drawn toward the inner control points, and passes through the first and the last.
class BezierRouteHolder : public RouteHolder {
public:
    /// Makes the route's length exact at once.
    void UpdateRoute() override { GetRoute().ForceUpdate(); }

private:
    std::unique_ptr<Route> CreateRoute() override;
};

/// Its route passes through every control point.
class SplineRouteHolder : public RouteHolder {
private:
    std::unique_ptr<Route> CreateRoute() override;
};

/// Its route runs from its own object to a target, and needs no control points.
class SinRouteHolder : public RouteHolder {
public:
    static void Describe(engine::Schema<SinRouteHolder>& schema);

    engine::Transform& Target() const override { return *_target; }

private:
    std::unique_ptr<Route> CreateRoute() override;

    engine::Ref<engine::Transform> _target;
    float _height = 0.1f;
    float _amplitude = 2.0f;
};

}  // namespace QZ
