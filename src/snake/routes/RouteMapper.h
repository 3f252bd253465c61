#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Curve.h"
#include "snake/routes/Route.h"

namespace QZ {

/// How long a change of route takes, and how it eases: the curve maps time 0..1 to a share 0..1.
struct AnimationData {
    static void Describe(engine::Schema<AnimationData>& schema);

    float Duration = 0.0f;
    engine::Curve Curve = engine::Curve::Linear(0.0f, 1.0f);
};

/// The place of one bone along the route: the mapper makes one for each.
class RouteNode : public engine::Component {
public:
    /// The node's position along a polyline of `length` at the head's `range`. False when it falls before the start,
    /// and then `position` is left alone.
    bool CalcPosition(float range, std::span<const RoutePoint> points, float length, engine::Vec3& position) const;

    float Offset = 0.0f;    ///< Its distance behind the head, as a share of the whole length.
    float Scale = 1.0f;     ///< Draws the tail toward the start of the route.
    float Distance = 0.0f;  ///< To the node before it, along the bones.
    bool ShowGizmos = false;
};

/// Lays the bones of a route snake along a chain of routes. The first route is where the snake idles; a bite or a move
/// pushes another from the head, and pops it later. The range says how far along the chain the head reaches, and the
/// changes of route animate it. Beside the chain, the body can blend toward an alternative route.
class RouteMapper : public engine::Component {
public:
    static void Describe(engine::Schema<RouteMapper>& schema);

    /// Finds the bones below the root, and makes the nodes that carry them. A chain needs two bones at least.
    void Initialize();

    void AddRoute(Route& route, const AnimationData& animationData, bool immediate);
    /// The last route, which stays in the chain until the animation ends; null for an empty chain.
    Route* PopRoute(const AnimationData& animationData, bool immediate);
    void RemoveLastRoute();
    /// Blends toward `altRoute`, or back from it for null.
    void SetAltRoute(Route* altRoute, const AnimationData& animationData);
    /// Once a frame: lays the bones along the chain.
    void UpdateRoute(bool isBited);

    /// The whole chain, measured once a frame unless forced.
    float RouteLength(bool forceUpdate);
    /// Of all the routes but the last.
    float PopTargetLength();
    float AltRouteLength();
    /// The first point of the chain, where a node that cannot be placed goes.
    engine::Vec3 DefaultPosition() const;
    int PointCount() const { return static_cast<int>(_routePoints.size()); }
    int RouteCount() const { return static_cast<int>(_routes.size()); }

    float Range() const { return _range; }
    void SetRange(float range) { _range = std::min(range, 1.0f); }
    bool IsMoving() const { return _isMoving; }
    void SetIsMoving(bool moving) { _isMoving = moving; }
    bool IsInitialized() const { return _initialized; }
    std::span<const engine::Ref<RouteNode>> MappingNodes() const { return _mappingNodes; }
    std::span<const engine::Ref<engine::Transform>> Bones() const { return _bones; }
    bool ShowAxis() const { return _showAxis; }
    void SetShowAxis(bool show);
    void SetReticleTransform(engine::Transform* target) { _reticleTrans = target; }

    engine::Signal<> OnAddedRoute;
    /// Cleared after each call, so a handler runs once.
    engine::Signal<> OnAddedRouteAtOnce;
    engine::Signal<> OnRemovedRoute;
    engine::Signal<> OnRemovedRouteAtOnce;

private:
    struct NodeData {
        engine::Vec3 Position;
        engine::Quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    void UpdateRange(float prevLength);
    void FinishAdd();
    void StopAddAnimation();
    engine::Routine AddRouteAnimation(float start, float delta, AnimationData animationData);
    engine::Routine PopRouteAnimation(AnimationData animationData);
    engine::Routine AltWeightAnimation(AnimationData animationData, bool inverse);
    static void MapPoints(std::span<RoutePoint> points, std::span<const engine::Ref<Route>> routes);
    void PlaceNodes(std::span<const RoutePoint> points, float length, std::vector<NodeData>& nodeData);
    void TurnNodes(bool isBited);
    void ApplyPoses();
    void DrawGizmos() const;

    engine::Ref<engine::Transform> _root;
    engine::Ref<engine::Transform> _reticleTrans;
    int _routePrecision = 30;
    bool _showAxis = false;
    // The developer's drawings, shown while the debug option is on.
    bool _showRoutes = false;
    bool _showNodes = false;
    engine::Color _mappingNodeColor = engine::kGreen;
    engine::Color _routeLineColor = engine::kRed;
    engine::Color _altRouteLineColor = engine::kBlue;
    std::vector<engine::Color> _routePointColors{engine::kCyan};  ///< Taken in turn along the route.
    engine::Color _altRoutePointColor = engine::kRed;
    engine::Color _jointLineColor = engine::kMagenta;
    float _mappingNodeSize = 0.02f;    ///< world units
    float _routePointSize = 0.01f;     ///< world units
    float _altRoutePointSize = 0.01f;  ///< world units

    std::int64_t _cachedFrameCount = -1;
    float _cachedRouteLength = 0.0f;
    float _interporationWeight = 0.0f;
    bool _isInterporating = false;
    bool _useAltRoute = false;
    std::vector<engine::Ref<engine::Transform>> _bones;
    bool _isMoving = false;
    float _range = 0.0f;
    bool _initialized = false;
    engine::Ref<engine::Object> _nodeRoot;
    std::vector<engine::Ref<Route>> _routes;
    std::vector<engine::Ref<Route>> _altRoutes;
    std::vector<engine::Quat> _offsetRotList;
    std::vector<float> _distanceList;
    std::vector<RoutePoint> _routePoints;
    std::vector<RoutePoint> _altRoutePoints;
    std::vector<engine::Ref<RouteNode>> _mappingNodes;
    engine::Ref<Route> _altRoute;
    std::vector<NodeData> _currentNodeDataList;
    std::vector<NodeData> _mainNodeDataList;
    std::vector<NodeData> _subNodeDataList;
    engine::Routine _addRouteCoroutine;
    engine::Routine _popRouteCoroutine;
    engine::Routine _altWeightCoroutine;
};

}  // namespace QZ
