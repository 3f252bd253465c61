/*
 * Turns node positions into a curve and answers where a fraction of its length lies. A build
 * gathers the leading points, the first control point and the node points into one list and
 * measures it. It then either hands the positions to a path or computes tangents and, with a
 * resolution above 0, a finer list. Reads use the results of the last build, so moved nodes show
 * only after another one.
 */
#include "snake/spline/Spline.h"

#include "snake/spline/SplineNode.h"

using namespace engine;

namespace {

constexpr float kEndInset = 0.25f;
constexpr float kTessellatedTangent = 0.3f;
constexpr int kNoControlPoint = -1;

Vec3 Direction(const Spline::NodeParameter& from, const Spline::NodeParameter& to) {
    return Normalized(to.Point - from.Point);
}

/// Sets each point's `Dist`, and gives their sum.
float Measure(Spline::SplineParameter& points) {
    // The last point has no successor, so its `Dist` is left as it was.
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        points[i - 1].Dist = Distance(points[i].Point, points[i - 1].Point);
        total += points[i - 1].Dist;
    }
    return total;
}

// At u = 0 this is `from.Point`, at u = 1 `to.Point`. At 0.5 it is the midpoint plus 0.125 of the
// difference between the two velocities.
Vec3 Hermite(const Spline::NodeParameter& from, const Spline::NodeParameter& to, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (2.0f * u3 - 3.0f * u2 + 1.0f) * from.Point + (u3 - 2.0f * u2 + u) * from.Velocity +
           (3.0f * u2 - 2.0f * u3) * to.Point + (u3 - u2) * to.Velocity;
}

}  // namespace

void Spline::Describe(Schema<Spline>& schema) {
    schema.Field("_type", &Spline::_type)
        .Field("_nodesParent", &Spline::_nodesParent)
        .Field("_isAutoBuild", &Spline::_isAutoBuild)
        .Field("_resolution", &Spline::_resolution)
        .Field("_firstControlPoint", &Spline::_firstControlPoint)
        .Field("_endControlPoint", &Spline::_endControlPoint)
        .Field("_nodesSpeed", &Spline::_nodesSpeed)
        .Field("_isCustomNodesSpeed", &Spline::_isCustomNodesSpeed)
        .Field("_nodes", &Spline::_nodes)
        .Operation("SetAutoBuild", &Spline::SetAutoBuild);
}

void Spline::Import() {
    _nodes = (_nodesParent ? *_nodesParent : GetTransform()).GetComponentsInChildren<SplineNode>();
}

SplineNode* Spline::GetEndControlPoint() const {
    return _endControlPoint;
}

Vec3 Spline::GetSecondPoint(const SplineNode& node, float sign) {
    constexpr float kShare = 0.6f;
    // 0.6 of a quarter puts the point 0.15 of the capsule's height from the node's position.
    return node.GetTransform().Position() + node.QuarterLength() * (kShare * sign);
}

void Spline::AutoBuild() {
    if (_isAutoBuild) Build();
}

void Spline::Build() {
    // An empty list returns here too. CollectNodePoints relies on that, since it takes the last
    // node without checking that there is one.
    if (std::ranges::none_of(_nodes, [](const auto& node) { return node->IsActiveNode(); })) return;

    _points.clear();
    _tessellated.clear();
    OnBuildBegin(_points);
    int controlIndex = kNoControlPoint;
    if (_firstControlPoint) {
        // The index counts the points the subclass has already added: after three of them it is 3.
        controlIndex = static_cast<int>(_points.size());
        _points.emplace_back().Point = _firstControlPoint->Position();
    }
    // A forced unbite reuses the points of the last collection, and collects only if there are
    // none yet.
    if (!_isForceUnbite || _nodePoints.empty()) CollectNodePoints();
    _points.insert(_points.end(), _nodePoints.begin(), _nodePoints.end());
    if (_isForceUnbite) StraightenEnd();

    // Measured after the end is straightened and before the tangents, because ScaleTangents reads
    // `Dist`.
    _totalDist = Measure(_points);
    GetTransform().SetPosition(_points.front().Point);
    if (_type == Type::PathTween) {
        BuildPath();
    } else if (_points.size() >= 2) {
        ComputeTangents(controlIndex);
        ScaleTangents(controlIndex);
        if (_resolution > 0) Tessellate();
    }
    OnBuildEnd();
}

// The kinematic nodes at the base are left out.
void Spline::CollectNodePoints() {
    // The search stops at the last node, so at least one point is collected even if no node is
    // simulated.
    const int last = static_cast<int>(_nodes.size()) - 1;
    int first = 0;
    while (first < last && !_nodes[first]->IsSimulated()) ++first;

    _nodePoints.clear();
    for (int i = first; i <= last; ++i) _nodePoints.push_back({_nodes[i]->GetTransform().Position(), kZero, 0.0f, i});
    if (_endControlPoint) _nodePoints.back().Point -= _endControlPoint->GetTransform().Up() * kEndInset;
}

void Spline::StraightenEnd() {
    const std::size_t count = _points.size();
    if (count < 3) return;
    const NodeParameter& elbow = _points[count - 2];
    Vec3& end = _points.back().Point;
    // The last segment is turned into line with the one before it and keeps its length.
    end = elbow.Point + Direction(_points[count - 3], elbow) * Distance(elbow.Point, end);
}

void Spline::ComputeTangents(int controlIndex) {
    const int last = static_cast<int>(_points.size()) - 1;
    for (int i = 0; i < last; ++i) {
        const Vec3 ahead = Direction(_points[i], _points[i + 1]);
        // The first point has no segment behind it, and the control point ignores the one it has,
        // so the curve leaves both straight toward the next point. Other points take the direction
        // midway between their two segments.
        const bool leavesStraight = i == 0 || i == controlIndex;
        _points[i].Velocity = leavesStraight ? ahead : Normalized(ahead + Direction(_points[i - 1], _points[i]));
    }
    _points[last].Velocity = Direction(_points[last - 1], _points[last]);
}

void Spline::ScaleTangents(int controlIndex) {
    _nodesSpeed.resize(std::max(_nodesSpeed.size(), _nodes.size()), 1.0f);
    // Without a control point the index is -1, so the loop starts at 0. The last point keeps its
    // unit tangent.
    for (std::size_t i = controlIndex + 1; i + 1 < _points.size(); ++i) {
        NodeParameter& point = _points[i];
        // Leading points carry the default index 0, so this skips them along with the first node
        // and leaves their tangents at unit length.
        if (point.Index == 0) continue;
        // A segment of length 4 gives a speed of 2; one of length 2 or less stays at 1.
        if (!_isCustomNodesSpeed) _nodesSpeed[point.Index] = std::max(1.0f, point.Dist * 0.5f);
        point.Velocity *= _nodesSpeed[point.Index];
    }
}

void Spline::BuildPath() {
    _pathPoints.clear();
    for (const NodeParameter& point : _points) _pathPoints.push_back(point.Point);
    _path.Build(_pathPoints, _resolution);
}

void Spline::Tessellate() {
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        for (int part = 0; part <= _resolution; ++part) {
            // The segment's end is left to the next segment, which begins with it. With a
            // resolution of 1, u is 0 and 0.5, so three points become five.
            const float u = static_cast<float>(part) / static_cast<float>(_resolution + 1);
            _tessellated.emplace_back().Point = Hermite(_points[i], _points[i + 1], u);
        }
    }
    _tessellated.push_back(_points.back());
    // The finer list replaces the total as well, because GetPointAtTime walks that list and its
    // distances must add up to it.
    _totalDist = Measure(_tessellated);

    const std::size_t last = _tessellated.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        _tessellated[i].Velocity =
            Direction(_tessellated[i == 0 ? 0 : i - 1], _tessellated[i + 1]) * kTessellatedTangent;
    }
    _tessellated[last].Velocity = _tessellated[last - 1].Velocity * kTessellatedTangent;
}

Vec3 Spline::GetPointAtTime(float t) const {
    if (_points.empty()) return GetTransform().Position();
    if (_type == Type::PathTween) return _path.PointAt(t);

    const SplineParameter& points = _tessellated.empty() ? _points : _tessellated;
    // With segments of 2 and 3 and t = 0.6, 3 remains at first. Taking off 2 leaves 1, which is a
    // third of the way into the second segment.
    float remaining = _totalDist * t;
    for (std::size_t i = 0; t < 1.0f && i + 1 < points.size(); ++i) {
        const float length = points[i].Dist;
        if (remaining <= length) return Hermite(points[i], points[i + 1], InverseLerp(0.0f, length, remaining));
        remaining -= length;
    }
    // Reached for t of 1 or more, for a single point, and when rounding leaves a little length
    // over.
    return points.back().Point;
}
