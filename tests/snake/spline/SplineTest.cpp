#include "engine/physics/Collider.h"
#include "snake/spline/SnakeSpline.h"
#include "snake/spline/Spline.h"
#include "snake/spline/SplineNode.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class SplineTest : public WorldTest {
protected:
    SplineTest() { registry.Add<Spline, SnakeSpline, SplineNode>(); }

    /// A bent chain whose first node is kinematic, and a curve with these fields.
    Spline& LoadCurve(std::string_view fields, std::string_view type = "Spline") {
        Load(fmt::format(R"(
- {{name: Base, position: [0, 0, -2]}}
- {{name: A, position: [9, 9, 9], components: {{SplineNode: , Body: {{isKinematic: true}}, CapsuleCollider: }}}}
- {{name: B, position: [0, 0, 2], components: {{SplineNode: , Body: {{useGravity: false}}}}}}
- {{name: C, position: [0, 0, 6], components: {{SplineNode: , Body: {{useGravity: false}}}}}}
- {{name: D, position: [4, 0, 6], components: {{SplineNode: }}}}
- {{name: Curve, components: {{{}: {{{}}}}}}}
)",
                         type, fields));
        Step();
        return Get<Spline>("Curve");
    }
};

TEST_F(SplineTest, EveryTypeRunsFromTheControlPointThroughTheSimulatedNodes) {
    for (const std::string_view type : {"PathTween", "Hermite", "CatmullRom"}) {
        SCOPED_TRACE(type);
        Restart();
        Spline& spline = LoadCurve(fmt::format(
            "_type: {}, _resolution: 4, _firstControlPoint: Base, _endControlPoint: D, _nodes: [A, B, C, D]", type));
        spline.Build();

        EXPECT_THAT(spline.GetPointAtTime(0.0f), IsNear({0, 0, -2}));
        EXPECT_THAT(spline.GetPointAtTime(1.0f / 3.0f), IsNear({0, 0, 2}, 0.2f));
        EXPECT_THAT(spline.GetPointAtTime(2.0f / 3.0f), IsNear({0, 0, 6}, 0.2f));
        EXPECT_THAT(spline.GetPointAtTime(1.0f), IsNear({4, -0.25f, 6}));
        EXPECT_THAT(spline.GetPointAtTime(7.0f), IsNear({4, -0.25f, 6}));
    }
}

TEST_F(SplineTest, ForceUnbiteKeepsTheOldNodesAndStraightensTheEnd) {
    Spline& spline = LoadCurve("_type: Hermite, _nodes: [A, B, C, D]");
    spline.Build();
    TransformOf("B").SetPosition({5, 5, 5});
    spline.SetForceUnbite(true);
    spline.Build();

    EXPECT_THAT(spline.GetPointAtTime(0.0f), IsNear({0, 0, 2}));
    EXPECT_THAT(spline.GetPointAtTime(1.0f), IsNear({0, 0, 10}));
}

TEST_F(SplineTest, ShortListsGiveACurveAllTheSame) {
    for (const std::string_view fields :
         {"_nodes: [D]", "_type: Hermite, _nodes: [D]", "_type: Hermite, _nodes: [C, D]",
          "_type: Hermite, _isCustomNodesSpeed: true, _nodes: [A, B, C, D]"}) {
        SCOPED_TRACE(fields);
        Restart();
        Spline& spline = LoadCurve(fields);
        EXPECT_THAT(spline.GetPointAtTime(0.5f), IsNear(kZero));
        spline.Build();
        EXPECT_THAT(spline.GetPointAtTime(1.0f), IsNear({4, 0, 6}));
        spline.SetForceUnbite(true);
        spline.Build();
        EXPECT_TRUE(IsFinite(spline.GetPointAtTime(0.5f)));
    }
}

TEST_F(SplineTest, TheSnakesCurveStartsUnderItsBodyOnceANodeIsOut) {
    LoadCurve("_snakeBodyTrans: Base, _firstControlPoint: B, _nodes: [A]", "SnakeSpline");
    auto& spline = Get<SnakeSpline>("Curve");
    Get<Collider>("A").SetTrigger(true);
    spline.Build();
    EXPECT_FALSE(spline.IsBuild());

    Get<Collider>("A").SetTrigger(false);
    spline.Build();
    EXPECT_TRUE(spline.IsBuild());
    EXPECT_THAT(spline.GetPointAtTime(0.0f), IsNear({0, -0.2f, -2}));
}

}  // namespace
