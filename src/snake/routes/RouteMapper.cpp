/*
 * Lays a chain of bones along a chain of routes. Initialize makes one node per bone, foremost
 * first, and must succeed before UpdateRoute can pose anything. UpdateRoute samples the routes
 * into points, places the nodes at their distances behind the head, turns them and copies the
 * result to the bones. Adding, popping and blending routes start routines that only change
 * `_range`, the share of the chain's length the head has reached, and the blend weight; the next
 * UpdateRoute makes the change visible.
 */
#include "snake/routes/RouteMapper.h"

#include <algorithm>

#include "core/player/DebugOption.h"
#include "engine/render/Gizmos.h"
#include "foundation/input/VRHandController.h"
#include "keys/TagDef.h"

using namespace engine;

namespace QZ {

void AnimationData::Describe(Schema<AnimationData>& schema) {
    schema.Field("Duration", &AnimationData::Duration).Field("Curve", &AnimationData::Curve);
}

// Walks the sampled polyline until it has covered the node's share of the length. With points at
// 0, 2 and 5 on a line, a length of 5 and r = 0.6, the target is 3: the first segment ends at 2,
// and the second is entered by (3 - 2) / 3 of its length. Returns false, leaving `position` alone,
// for a node that lies before the start.
bool RouteNode::CalcPosition(float range, std::span<const RoutePoint> points, float length, Vec3& position) const {
    const float r = (range - Offset) * Scale;
    if (r < 0.0f || points.empty()) return false;

    const float target = r * length;
    float walked = 0.0f;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const Vec3& from = points[k - 1].Position;
        const Vec3& to = points[k].Position;
        const float segment = engine::Distance(from, to);
        if (target <= walked + segment) {
            // Coinciding samples make a segment of length 0, which must not be divided by.
            position = segment > 0.0f ? LerpUnclamped(from, to, (target - walked) / segment) : from;
            return true;
        }
        walked += segment;
    }
    // The samples' chords can add up to less than the measured length, so a target beyond them
    // gets the last point.
    position = points.back().Position;
    return true;
}

void RouteMapper::Describe(Schema<RouteMapper>& schema) {
    schema.Required("_root", &RouteMapper::_root)
        .Field("_reticleTrans", &RouteMapper::_reticleTrans)
        .Field("_routePrecision", &RouteMapper::_routePrecision)
        .Field("_showAxis", &RouteMapper::_showAxis)
        .Field("_showRoutes", &RouteMapper::_showRoutes)
        .Field("_showNodes", &RouteMapper::_showNodes)
        .Field("_mappingNodeColor", &RouteMapper::_mappingNodeColor)
        .Field("_routeLineColor", &RouteMapper::_routeLineColor)
        .Field("_altRouteLineColor", &RouteMapper::_altRouteLineColor)
        .Field("_routePointColors", &RouteMapper::_routePointColors)
        .Field("_altRoutePointColor", &RouteMapper::_altRoutePointColor)
        .Field("_jointLineColor", &RouteMapper::_jointLineColor)
        .Field("_mappingNodeSize", &RouteMapper::_mappingNodeSize)
        .Field("_routePointSize", &RouteMapper::_routePointSize)
        .Field("_altRoutePointSize", &RouteMapper::_altRoutePointSize)
        .Event("OnAddedRoute", &RouteMapper::OnAddedRoute)
        .Event("OnRemovedRoute", &RouteMapper::OnRemovedRoute);
}

// Can be run again: the lists are emptied and the old node root is destroyed first. Bones are
// stored from the root outward and nodes the other way round, so node i belongs to bone boneCount
// - 1 - i.
void RouteMapper::Initialize() {
    _bones.clear();
    _distanceList.clear();
    _mappingNodes.clear();
    _offsetRotList.clear();
    if (_nodeRoot) _nodeRoot->Destroy();

    // Only first children are followed; a bone tagged to be ignored is passed over, and the walk goes on below it.
    for (Transform* bone = _root; bone && !bone->Children().empty();) {
        bone = bone->Children().front();
        if (!bone->GetObject().HasTag(TagDef::IgnoreSnakeBone)) _bones.emplace_back(bone);
    }
    const int boneCount = static_cast<int>(_bones.size());
    // TurnNodes reads the first two nodes, so fewer than two bones cannot be posed. UpdateRoute
    // then still samples the routes but stops before placing nodes.
    if (boneCount < 2) {
        ReportError(fmt::format("a route snake needs two bones below its root, not {}", boneCount));
        _initialized = false;
        return;
    }

    float sum = 0.0f;
    // Distances are listed in node order: entry i - 1 is the gap between node i - 1 and node i.
    for (int j = boneCount - 1; j >= 1; --j) {
        _distanceList.push_back(engine::Distance(_bones[j]->Position(), _bones[j - 1]->Position()));
        sum += _distanceList.back();
    }

    Object& nodeRoot = Object::Create("NodeRoot");
    nodeRoot.GetTransform().SetParent(&GetTransform());
    _nodeRoot = &nodeRoot;

    bool headSeen = false;
    float total = 0.0f;
    for (int i = 0; i < boneCount; ++i) {
        const Transform& bone = *_bones[boneCount - 1 - i];
        Object& object = Object::Create(fmt::format("Node{}", i));
        object.GetTransform().SetParent(&GetTransform());
        object.GetTransform().SetParent(&nodeRoot.GetTransform());
        RouteNode& node = object.AddComponent<RouteNode>();
        node.ShowGizmos = _showAxis;

        headSeen = headSeen || bone.GetObject().HasTag(TagDef::SnakeHeadBone);
        if (i >= 1) {
            node.Distance = _distanceList[i - 1];
            // From the head bone on, each node's scale falls with the distance covered. With gaps
            // of 1, 1 and 2 and the tag on node 0, nodes 1 to 3 get 0.75, 0.5 and 0, so the last
            // one stays at the chain's start.
            if (headSeen) {
                total += _distanceList[i - 1];
                node.Scale = sum > 0.0f ? 1.0f - total / sum : 1.0f;
            }
        }
        _mappingNodes.emplace_back(&node);
        // Records how the bone is turned relative to its new node. ApplyPoses multiplies this onto
        // the node's rotation, so the bone's own rest orientation is not lost.
        _offsetRotList.push_back(bone.Rotation() * Inverse(object.GetTransform().Rotation()));
    }

    // The three lists have one entry per node, because blending reads them with the same index.
    _currentNodeDataList.assign(boneCount, NodeData{});
    _mainNodeDataList.assign(boneCount, NodeData{});
    _subNodeDataList.assign(boneCount, NodeData{});

    _routePoints.clear();
    _altRoutePoints.clear();
    for (int i = 0; i < _routePrecision; ++i) {
        _routePoints.push_back({i, kZero});
        _altRoutePoints.push_back({i, kZero});
    }
    _initialized = true;
}

// The sum is kept for the current frame, so repeated calls agree and do not start more
// measurements. A caller that has just changed the chain must force a new one. Routes of 3 and 5
// with a gap of 0.5 between them give 8.5; the gap counts because the sampled polyline crosses it
// too.
float RouteMapper::RouteLength(bool forceUpdate) {
    if (!forceUpdate && _cachedFrameCount == Time::FrameCount()) return _cachedRouteLength;
    float length = 0.0f;
    for (const Ref<Route>& route : _routes) length += route->Length() + route->NextDistance();
    _cachedRouteLength = length;
    _cachedFrameCount = Time::FrameCount();
    return length;
}

float RouteMapper::PopTargetLength() {
    float length = 0.0f;
    // Leaves out the last route but keeps the gap before it, so the sum ends where that route
    // begins. With one route or none it is 0.
    for (std::size_t i = 0; i + 1 < _routes.size(); ++i) length += _routes[i]->Length() + _routes[i]->NextDistance();
    return length;
}

float RouteMapper::AltRouteLength() {
    return _altRoute ? _altRoute->Length() + _altRoute->NextDistance() : 0.0f;
}

Vec3 RouteMapper::DefaultPosition() const {
    return _routePoints.empty() ? kZero : _routePoints.front().Position;
}

void RouteMapper::SetShowAxis(bool show) {
    // The flag is kept as well, so that nodes made by a later Initialize take it over.
    _showAxis = show;
    for (const Ref<RouteNode>& node : _mappingNodes) node->ShowGizmos = show;
}

void RouteMapper::UpdateRange(float prevLength) {
    // The chain has changed, so it is measured again; with no length before or after, there is no share to keep.
    const float length = RouteLength(true);
    // The share is set so that the head stands at the old chain's end: growing from 4 to 10 gives
    // 0.4. When the chain shrinks from 10 to 6, the quotient exceeds 1 and is cut to 1.
    if (prevLength > 0.0f && length > 0.0f) _range = std::min(prevLength / length, 1.0f);
}

void RouteMapper::AddRoute(Route& route, const AnimationData& animationData, bool immediate) {
    const float prevLength = RouteLength(false);
    // A pop still under way is completed at once. Left running, its routine would end by removing
    // the last route, which would then be the new one.
    if (_popRouteCoroutine) {
        RemoveLastRoute();
        _popRouteCoroutine.Stop();
        _popRouteCoroutine = {};
        _isMoving = false;
    }
    if (!_routes.empty()) {
        _routes.back()->NextRoute = &route;
        route.PrevRoute = _routes.back();
    }
    _routes.emplace_back(&route);

    const float oldRange = _range;
    UpdateRange(prevLength);
    const float newRange = _range;
    Log::Info("PrevRange: {}, TargetRange: {}", oldRange, newRange);

    if (immediate) {
        FinishAdd();
    } else {
        // The range starts at the old chain's end and runs back to its former value. If it was 1
        // and the chain grows from 4 to 10, it goes from 0.4 to 1.
        _addRouteCoroutine = StartRoutine(AddRouteAnimation(newRange, oldRange - newRange, animationData));
    }
}

void RouteMapper::FinishAdd() {
    OnAddedRoute();
    OnAddedRouteAtOnce();
    // These handlers serve a single addition, whereas those of OnAddedRoute stay.
    OnAddedRouteAtOnce.Clear();
}

void RouteMapper::StopAddAnimation() {
    if (!_addRouteCoroutine.IsRunning()) return;
    // Its completion does not run, but the snake must be able to react again.
    _addRouteCoroutine.Stop();
    _isMoving = false;
}

// The animation data is taken by value because the routine goes on after the caller's reference
// may have ended.
Routine RouteMapper::AddRouteAnimation(float start, float delta, AnimationData animationData) {
    _isMoving = true;
    const float goal = start + delta;
    float time = 0.0f;
    while (true) {
        time += Time::Delta();
        // Tested before the division below, so a duration of 0 ends the loop instead of dividing
        // by zero.
        if (time >= animationData.Duration) break;
        _range = std::min(start + animationData.Curve.Evaluate(time / animationData.Duration) * delta, 1.0f);
        co_await NextFrame();
    }
    // The goal is set outright, so the head arrives even if the curve does not end at 1.
    _range = std::min(goal, 1.0f);
    _isMoving = false;
    FinishAdd();
}

Route* RouteMapper::PopRoute(const AnimationData& animationData, bool immediate) {
    if (_routes.empty()) {
        Log::Warning("Route is already empty. Can not pop route anymore.");
        return nullptr;
    }
    Route* route = _routes.back();
    // Both animations write `_range`, so the one for adding has to stop before the pop starts.
    StopAddAnimation();
    Log::Info("Range: {}, Route count: {}", _range, _routes.size());
    if (immediate) {
        RemoveLastRoute();
    } else {
        RestartRoutine(_popRouteCoroutine, PopRouteAnimation(animationData));
    }
    return route;
}

Routine RouteMapper::PopRouteAnimation(AnimationData animationData) {
    _isMoving = true;
    float time = 0.0f;
    while (true) {
        time += Time::Delta();
        const float length = RouteLength(false);
        // The head runs back from the chain's end to the start of the last route; with no length it stays.
        const float share = length > 0.0f ? PopTargetLength() / length : 1.0f - _range;
        if (time >= animationData.Duration) {
            if (length > 0.0f) _range = std::min(share, 1.0f);
            break;
        }
        const float ratio = animationData.Curve.Evaluate(time / animationData.Duration);
        // With a chain of 10 whose last route is 4 long, the share is 0.6; halfway along the curve
        // the range is 1 - 0.5 * 0.4 = 0.8. Both lengths are read again in each frame, as the
        // routes may change shape meanwhile.
        if (length > 0.0f) _range = std::min(1.0f - ratio * (1.0f - share), 1.0f);
        co_await NextFrame();
    }
    _isMoving = false;
    // Cleared before the removal, whose events may lead to AddRoute. That would otherwise take the
    // pop for unfinished and remove another route.
    _popRouteCoroutine = {};
    RemoveLastRoute();
}

void RouteMapper::RemoveLastRoute() {
    if (_routes.empty()) return;
    Route& route = *_routes.back();
    route.NextRoute = nullptr;
    route.PrevRoute = nullptr;
    // Taken while the route is still in the chain; UpdateRange below compares it with the shorter
    // one.
    const float prevLength = RouteLength(false);
    _routes.pop_back();
    if (!_routes.empty()) _routes.back()->NextRoute = nullptr;
    UpdateRange(prevLength);
    OnRemovedRoute();
    OnRemovedRouteAtOnce();
    OnRemovedRouteAtOnce.Clear();
}

void RouteMapper::SetAltRoute(Route* altRoute, const AnimationData& animationData) {
    _altWeightCoroutine.Stop();
    if (!altRoute) {
        StartRoutine(AltWeightAnimation(animationData, true));
        return;
    }
    // A route used before is not listed twice, since MapPoints gives every entry a share of the
    // points.
    if (std::ranges::find(_altRoutes, altRoute, &Ref<Route>::Get) == _altRoutes.end())
        _altRoutes.emplace_back(altRoute);
    _altRoute = altRoute;
    _altWeightCoroutine = StartRoutine(AltWeightAnimation(animationData, false));
}

// Moves the weight between 0, the chain, and 1, the alternative route. Once done, `_useAltRoute`
// takes over from the weight, and UpdateRoute places the nodes on one of the two alone.
Routine RouteMapper::AltWeightAnimation(AnimationData animationData, bool inverse) {
    _isInterporating = true;
    float time = 0.0f;
    while (true) {
        time += Time::Delta();
        if (time >= animationData.Duration) break;
        const float t = animationData.Curve.Evaluate(time / animationData.Duration);
        _interporationWeight = inverse ? 1.0f - t : t;
        co_await NextFrame();
    }
    _interporationWeight = inverse ? 0.0f : 1.0f;
    _isInterporating = false;
    _useAltRoute = !inverse;
    while (_isMoving) co_await NextFrame();
    // The alternative route is released only after any add or pop animation has ended; the body is
    // already back on the chain by then. Entries whose route no longer exists are dropped as well.
    if (inverse) {
        std::erase_if(_altRoutes, [&](const Ref<Route>& route) { return route == _altRoute || !route; });
        _altRoute = nullptr;
    }
}

// Shares the points out in chain order, the first route taking the remainder. Ten points over
// three routes become 4, 3 and 3, starting at 0, 4 and 7. With more routes than points, the first
// takes them all and the others get empty spans.
void RouteMapper::MapPoints(std::span<RoutePoint> points, std::span<const Ref<Route>> routes) {
    if (routes.empty()) return;
    const std::size_t per = points.size() / routes.size();
    const std::size_t rest = points.size() % routes.size();
    routes[0]->UpdateRoute(points.subspan(0, per + rest));
    for (std::size_t k = 1; k < routes.size(); ++k) routes[k]->UpdateRoute(points.subspan(k * per + rest, per));
}

void RouteMapper::UpdateRoute(bool isBited) {
    MapPoints(_routePoints, _routes);
    if (_altRoute) MapPoints(_altRoutePoints, _altRoutes);
    if (!_initialized) return;

    // Without an alternative route, a blend toward it or back has nothing to reach, and the body keeps to the chain.
    if (_altRoute && _isInterporating) {
        // Only positions are blended; TurnNodes derives the rotations from the mixed result.
        PlaceNodes(_routePoints, RouteLength(false), _mainNodeDataList);
        PlaceNodes(_altRoutePoints, AltRouteLength(), _subNodeDataList);
        // An animation curve may overshoot, and a weight of 1.1 would push the body past the
        // alternative route.
        const float weight = Clamp01(_interporationWeight);
        for (std::size_t i = 0; i < _currentNodeDataList.size(); ++i) {
            _currentNodeDataList[i].Position =
                LerpUnclamped(_mainNodeDataList[i].Position, _subNodeDataList[i].Position, weight);
        }
    } else if (_altRoute && _useAltRoute) {
        PlaceNodes(_altRoutePoints, AltRouteLength(), _currentNodeDataList);
    } else {
        PlaceNodes(_routePoints, RouteLength(false), _currentNodeDataList);
    }
    TurnNodes(isBited);
    ApplyPoses();
    if (DebugCheck::DebugOption::ShowGizmos()) DrawGizmos();
}

void RouteMapper::DrawGizmos() const {
    const auto drawPolyline = [](std::span<const RoutePoint> points, float size, auto colorAt, const Color& line) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            Gizmos::Point(points[i].Position, size, colorAt(i));
            if (i > 0) Gizmos::Line(points[i - 1].Position, points[i].Position, line);
        }
    };
    if (_showRoutes) {
        drawPolyline(
            _routePoints, _routePointSize,
            [&](std::size_t i) {
                // The colours repeat along the route: with three of them, point 4 takes colour 1.
                return _routePointColors.empty() ? _routeLineColor : _routePointColors[i % _routePointColors.size()];
            },
            _routeLineColor);
        if (_altRoute) {
            drawPolyline(
                _altRoutePoints, _altRoutePointSize, [&](std::size_t) { return _altRoutePointColor; },
                _altRouteLineColor);
        }
    }
    for (std::size_t i = 0; i < _mappingNodes.size(); ++i) {
        const RouteNode& node = *_mappingNodes[i];
        const Transform& place = node.GetTransform();
        if (_showNodes) {
            Gizmos::Point(place.Position(), _mappingNodeSize, _mappingNodeColor);
            // The joints between neighbouring nodes, as the bones are jointed.
            if (i > 0) Gizmos::Line(_mappingNodes[i - 1]->GetTransform().Position(), place.Position(), _jointLineColor);
        }
        if (node.ShowGizmos) {
            const float length = 4.0f * _mappingNodeSize;
            Gizmos::Line(place.Position(), place.Position() + place.Right() * length, kRed);
            Gizmos::Line(place.Position(), place.Position() + place.Up() * length, kGreen);
            Gizmos::Line(place.Position(), place.Position() + place.Forward() * length, kBlue);
        }
    }
}

// Steps back from the head by each node's distance. It rewrites the offsets before using them, so
// the two calls made while blending do not disturb each other.
void RouteMapper::PlaceNodes(std::span<const RoutePoint> points, float length, std::vector<NodeData>& nodeData) {
    // A chain with no length yet, such as a curve still being measured, holds the whole body at its start.
    if (!(length > 0.0f)) {
        for (NodeData& data : nodeData) data.Position = DefaultPosition();
        return;
    }
    float along = _range * length;
    for (std::size_t i = 0; i < _mappingNodes.size(); ++i) {
        RouteNode& node = *_mappingNodes[i];
        if (i > 0) {
            along -= node.Distance;
            // Makes range minus offset equal to the node's own share. With a length of 10, a range
            // of 0.8 and a distance of 1, `along` falls from 8 to 7 and the offset is 0.1.
            node.Offset = _range - along / length;
        }
        // Nodes that do not fit on the chain yet are gathered at its start.
        if (!node.CalcPosition(_range, points, length, nodeData[i].Position)) nodeData[i].Position = DefaultPosition();
    }
}

// Needs the final positions. While biting, the head looks along the line from the second node;
// otherwise it faces the reticle or, without one, follows the hand controller.
void RouteMapper::TurnNodes(bool isBited) {
    std::vector<NodeData>& nodes = _currentNodeDataList;
    const Vec3 p0 = nodes[0].Position;
    const Vec3 p1 = nodes[1].Position;
    if (isBited) {
        nodes[0].Rotation = LookRotation(Normalized(p0 - p1), kUp);
    } else if (_reticleTrans) {
        nodes[0].Rotation = LookRotation(_reticleTrans->Position() - p1, kUp);
    } else {
        nodes[0].Rotation = Tuvesk::Vuvorire::Utility::VRHandController::Orientation();
    }

    Vec3 prev = p0;
    Quat prevRot = nodes[0].Rotation;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const Vec3 current = nodes[i].Position;
        // Nodes closer than 0.00001 give no usable direction. Such a node keeps its rotation from
        // the previous call, and the next one builds on the last node that was turned.
        if (SquaredLength(prev - current) >= 1e-10f) {
            const Vec3 dir = Normalized(prev - current);
            const Vec3 up = prevRot * kUp;
            const Vec3 right = prevRot * kRight;
            // The up axis is derived from the previous node's right axis, not from the world's, so
            // roll passes smoothly down the body even where it runs vertically.
            const Vec3 side = right - Project(right, up);
            nodes[i].Rotation = LookRotation(dir, Cross(dir, side));
            prevRot = nodes[i].Rotation;
        }
        prev = current;
    }
}

void RouteMapper::ApplyPoses() {
    const std::size_t count = _mappingNodes.size();
    for (std::size_t k = 0; k < count; ++k) {
        Transform& node = _mappingNodes[k]->GetTransform();
        node.SetPosition(_currentNodeDataList[k].Position);
        node.SetRotation(_currentNodeDataList[k].Rotation);
    }
    // Runs from the root outward, because moving a parent bone carries its children along; a child
    // placed first would be shifted again.
    for (std::size_t j = 0; j < _bones.size(); ++j) {
        // Reverses the order: of five bones, bone 0 takes node 4 and bone 4 takes node 0.
        const std::size_t k = count - 1 - j;
        _bones[j]->SetPosition(_currentNodeDataList[k].Position);
        _bones[j]->SetRotation(_currentNodeDataList[k].Rotation * _offsetRotList[k]);
    }
}

}  // namespace QZ
