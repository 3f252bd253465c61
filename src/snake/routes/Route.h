#pragma once

#include <span>

#include "engine/Engine.h"

namespace QZ {

/// One sample of the line along which a body is laid.
struct RoutePoint {
    int Index = 0;
    engine::Vec3 Position;
};

/// Shapes a route. Code moves its own transform, and animation moves a raw child, through which the curve passes.
class RouteControlPoint : public engine::Component {
public:
    engine::Transform& ControlTransform() const { return GetTransform(); }
    /// Made on first request.
    engine::Transform& RawControlTransform();

private:
    engine::Ref<engine::Transform> _rawContorlTrans;
};

/// One piece of a path: a curve that can be sampled and measured, in a chain with its neighbours.
class Route : public engine::Tracked {
public:
    virtual engine::Vec3 FirstPosition() { return PositionAt(0.0f); }
    virtual engine::Vec3 LastPosition() { return PositionAt(1.0f); }
    virtual float GetLength() = 0;
    /// Brings a length that lags behind up to date.
    virtual void ForceUpdate() {}

    /// Also kept, for readers that may not start another measurement.
    float Length() { return _cacheRouteLength = GetLength(); }
    float CachedLength() const { return _cacheRouteLength; }
    /// The gaps to its neighbours; 0 where there is none.
    float PrevDistance();
    float NextDistance();
    /// Spreads the points evenly by parameter from the first position to the last. A single point gets the first.
    void UpdateRoute(std::span<RoutePoint> routePoints) { UpdateRouteImpl(routePoints); }

    engine::Ref<Route> NextRoute;
    engine::Ref<Route> PrevRoute;

protected:
    virtual void UpdateRouteImpl(std::span<RoutePoint> routePoints);
    /// The position at a parameter of 0..1.
    virtual engine::Vec3 PositionAt(float t) = 0;

private:
    float _cacheRouteLength = 0.0f;
};

}  // namespace QZ
