#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Path.h"

class SplineNode;

/// A curve through a list of nodes, rebuilt on request and read by fraction of its length. Every build moves its own
/// object to the curve's start.
class Spline : public engine::Component {
public:
    /// The last two are the same polynomial.
    enum class Type { PathTween, Hermite, CatmullRom };

    struct NodeParameter {
        engine::Vec3 Point;
        engine::Vec3 Velocity;  ///< The tangent.
        float Dist = 0.0f;      ///< Straight to the next point.
        int Index = 0;          ///< Of the node that the point was taken from.
    };
    using SplineParameter = std::vector<NodeParameter>;

    static void Describe(engine::Schema<Spline>& schema);

    /// Does nothing while no node is active.
    void Build();
    void AutoBuild();
    void SetAutoBuild(bool value) { _isAutoBuild = value; }
    bool IsAutoBuild() const { return _isAutoBuild; }
    /// While set, builds keep the nodes' last points and only straighten the end.
    void SetForceUnbite(bool value) { _isForceUnbite = value; }
    /// Takes its nodes from the hierarchy.
    void Import();

    /// The point at a fraction of the length. Before the first build, its own position.
    engine::Vec3 GetPointAtTime(float t) const;
    SplineNode* GetEndControlPoint() const;
    /// A point inside a node's capsule, toward its tip for a positive `sign`.
    static engine::Vec3 GetSecondPoint(const SplineNode& node, float sign);

protected:
    /// Lets a subclass add points ahead of the first control point.
    virtual void OnBuildBegin(SplineParameter& /*param*/) {}
    virtual void OnBuildEnd() {}

    engine::Transform* FirstControlPoint() const { return _firstControlPoint; }

private:
    void CollectNodePoints();
    void StraightenEnd();
    void ComputeTangents(int controlIndex);
    void ScaleTangents(int controlIndex);
    void BuildPath();
    void Tessellate();

    Type _type = Type::PathTween;
    engine::Ref<engine::Transform> _nodesParent;
    bool _isAutoBuild = false;
    int _resolution = 1;  ///< Points put into each segment, or chords that measure it for a path.
    engine::Ref<engine::Transform> _firstControlPoint;
    engine::Ref<SplineNode> _endControlPoint;  ///< The curve stops a little short, along this node's up axis.
    std::vector<float> _nodesSpeed;            ///< A tangent length for each node.
    bool _isCustomNodesSpeed = false;
    std::vector<engine::Ref<SplineNode>> _nodes;

    SplineParameter _nodePoints;
    SplineParameter _points;       ///< The leading points, then the nodes'.
    SplineParameter _tessellated;  ///< Empty with a resolution of 0.
    std::vector<engine::Vec3> _pathPoints;
    engine::Path _path;
    float _totalDist = 0.0f;
    bool _isForceUnbite = false;
};
