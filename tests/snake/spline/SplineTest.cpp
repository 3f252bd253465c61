/*
 * Builds curves through small sets of nodes and checks the points they give at chosen times.
 * LoadCurve puts the same nodes beside a curve whose fields and type the test picks, so
 * differences in the result come from those fields. A curve has to be built before it gives useful
 * points, and it keeps its old shape until the next Build. The last two tests leave curves aside
 * and check how a node sets its joint's drives and how a collider passes on contacts.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "snake/spline/SnakeCollider.h"
#include "snake/spline/SnakeSpline.h"
#include "snake/spline/Spline.h"
#include "snake/spline/SplineNode.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class SplineTest : public WorldTest {
protected:
    SplineTest() { registry.Add<SnakeCollider, Spline, SnakeSpline, SplineNode>(); }

    /// A bent chain whose first node is kinematic, and a curve with these fields.
    Spline& LoadCurve(std::string_view fields, std::string_view type = "Spline") {
        // A stands far off at (9, 9, 9), so a curve that wrongly ran through the kinematic node
        // would be easy to tell. The type is put in as the component's name, which lets a derived
        // curve use the same scene.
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

// Four points make three spans of equal time, so B is reached at 1/3 and C at 2/3. With an end
// control point the curve ends 0.25 below it, and a time of 7 is held at the end.
TEST_F(SplineTest, EveryTypeRunsFromTheControlPointThroughTheSimulatedNodes) {
    for (const std::string_view type : {"PathTween", "Hermite", "CatmullRom"}) {
        SCOPED_TRACE(type);
        // Starts from an empty world, since each pass loads objects with the same names.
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

// B is moved after the first Build, yet the curve still starts at its old place, (0, 0, 2). The
// end no longer follows D: it carries on from C by the step from B to C, so z = 6 + (6 - 2) = 10.
TEST_F(SplineTest, ForceUnbiteKeepsTheOldNodesAndStraightensTheEnd) {
    Spline& spline = LoadCurve("_type: Hermite, _nodes: [A, B, C, D]");
    spline.Build();
    TransformOf("B").SetPosition({5, 5, 5});
    spline.SetForceUnbite(true);
    spline.Build();

    EXPECT_THAT(spline.GetPointAtTime(0.0f), IsNear({0, 0, 2}));
    EXPECT_THAT(spline.GetPointAtTime(1.0f), IsNear({0, 0, 10}));
}

// Covers lists too short for a tangent or a direction, and custom speeds switched on with none
// given. A list of one node has no previous step to extend when the end is straightened, so there
// the result just has to be finite.
TEST_F(SplineTest, ShortListsGiveACurveAllTheSame) {
    for (const std::string_view fields :
         {"_nodes: [D]", "_type: Hermite, _nodes: [D]", "_type: Hermite, _nodes: [C, D]",
          "_type: Hermite, _isCustomNodesSpeed: true, _nodes: [A, B, C, D]"}) {
        SCOPED_TRACE(fields);
        Restart();
        Spline& spline = LoadCurve(fields);
        // Before the first Build a curve gives the origin.
        EXPECT_THAT(spline.GetPointAtTime(0.5f), IsNear(kZero));
        spline.Build();
        EXPECT_THAT(spline.GetPointAtTime(1.0f), IsNear({4, 0, 6}));
        spline.SetForceUnbite(true);
        spline.Build();
        EXPECT_TRUE(IsFinite(spline.GetPointAtTime(0.5f)));
    }
}

// While the node's collider is a trigger, Build leaves the curve unbuilt. Once it is solid, the
// curve starts 0.2 below Base, at (0, -0.2, -2), and not at the first control point B.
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

TEST_F(SplineTest, ImportTakesTheActiveNodesInHierarchyOrder) {
    Load(R"(
- {name: Curve, components: {Spline: {_nodesParent: Rope}}}
- name: Rope
  children:
    - {name: A, position: [1, 0, 0], components: {SplineNode: , CapsuleCollider: {height: 4}}}
    - {name: B, position: [5, 0, 0], components: {SplineNode: }}
    - {name: Off, active: false, position: [9, 0, 0], components: {SplineNode: }}
)");
    Step();
    auto& spline = Get<Spline>("Curve");
    spline.Import();
    spline.Build();
    // The curve ends at B. If the inactive node were taken in, the end would be at x = 9.
    EXPECT_THAT(spline.GetPointAtTime(1.0f), IsNear({5, 0, 0}));
    EXPECT_THAT(Spline::GetSecondPoint(Get<SplineNode>("A"), -1.0f), IsNear({1, -0.6f, 0}));
}

// A joint in Slerp mode uses one drive for its rotation, and otherwise the X and YZ drives share
// the work. The angular 70 must therefore land in the slerp drive of Ball and in the other two of
// Hinge, while the linear 80 goes to both joints. Bare has no joint, and the calls must simply do
// nothing there.
TEST_F(SplineTest, ANodeStiffensTheDrivesThatItsJointUsesAndKeepsTheirDampers) {
    Load(R"(
- {name: Ball, components: {SplineNode: , Body: , ConfigurableJoint: {rotationDriveMode: Slerp, slerpDrive: {damper: 3}}}}
- {name: Hinge, components: {SplineNode: , Body: , ConfigurableJoint: }}
- {name: Bare, components: {SplineNode: }}
)");
    Step();
    for (SplineNode* node : FindComponents<SplineNode>()) {
        node->SetJointAngularDrive(70.0f);
        node->SetJointLinearDrive(80.0f);
    }
    const auto springsOf = [this](const char* name) {
        const auto& joint = Get<ConfigurableJoint>(name);
        return std::array{joint.SlerpDrive().spring, joint.AngularXDrive().spring, joint.AngularYZDrive().spring,
                          joint.XDrive().spring};
    };
    EXPECT_THAT(springsOf("Ball"), testing::ElementsAre(70, 0, 0, 80));
    EXPECT_THAT(springsOf("Hinge"), testing::ElementsAre(0, 70, 70, 80));
    // Replacing the whole drive to change its spring would have reset this damper to its default.
    EXPECT_EQ(Get<ConfigurableJoint>("Ball").SlerpDrive().damper, 3.0f);
}

// The link falls from a height of 2 onto the floor, and the handler must be told of the floor, not
// of the link itself.
TEST_F(SplineTest, ASnakeColliderPassesOnItsContacts) {
    Load(R"(
- {name: Floor, components: {BoxCollider: }}
- {name: Link, position: [0, 2, 0], components: {SphereCollider: , Body: , SnakeCollider: }}
)");
    std::string touched;
    Get<SnakeCollider>("Link").OnCollisionEnterHandler.Add(
        [&](const Collision& hit) { touched = hit.otherObject.Name(); });
    EXPECT_TRUE(StepUntil([&] { return touched == "Floor"; }));
}

}  // namespace
