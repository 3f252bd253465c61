/*
 * Checks components that place or turn objects by the camera: billboards, a canvas, the loading
 * view and the controller model. Each test loads its objects together with the same camera, runs
 * one frame, then acts on a component or the camera and compares transforms with positions worked
 * out by hand.
 */
#include "core/Register.h"
#include "core/placement/Billboard.h"
#include "core/placement/UICanvasAdjuster.h"
#include "core/placement/UIController.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace QZ;

namespace {

/// The camera stands at (0, 3, 0) and looks along +x.
class PlacementTest : public WorldTest {
protected:
    // The objects are appended straight to the camera's entry, so the text must begin with a line
    // break. Types are registered first because Load has to know them.
    void LoadWithCamera(std::string_view objects) {
        RegisterCore(registry);
        Load("- {name: Eye, position: [0, 3, 0], rotation: [0, 90, 0], components: {Camera: }}" + std::string(objects));
        Step();
    }
};

TEST_F(PlacementTest, ABillboardTurnsOnceAndThenCallsBackOnce) {
    LoadWithCamera("\n- {name: Sign, position: [5, 0, 0], components: {Billboard: {PivotAxis: Y}}}");
    int calls = 0;
    Get<Billboard>("Sign").LookAtTargetOneTime([&] { ++calls; });
    StepSeconds(0.4f);
    EXPECT_EQ(calls, 0);
    StepSeconds(1);
    EXPECT_EQ(calls, 1);
    // The sign's forward points away from the camera, along +x, which is a turn of 90 degrees.
    // Pivoting on Y leaves out the height difference of 3.
    EXPECT_THAT(TransformOf("Sign").Rotation(), IsTurnedLike(Euler(0, 90, 0), 3.1f));

    Find("Sign").SetActive(false);
    Get<Billboard>("Sign").SetTarget({5, 0, 9});
    Get<Billboard>("Sign").LookAtTargetOneTime([&] { ++calls; });
    // No frame has run since the request: an inactive billboard turns and calls back at once, as
    // it could not play the turn over time.
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(TransformOf("Sign").Forward(), IsNear(-kForward));
}

TEST_F(PlacementTest, ContinuousBillboardsFollowTheCameraAndKeepTheirFacingRightAboveIt) {
    LoadWithCamera(R"(
- {name: Slow, position: [-5, 3, 0], components: {Billboard: {_enableAutoStart: true}}}
- name: Above
  position: [0, 9, 0]
  rotation: [0, 30, 0]
  components: {Billboard: {_enableAutoStart: true, _enableLookAnimation: false, PivotAxis: Y}}
)");
    bool wasCalled = false;
    Get<Billboard>("Slow").LookAtTargetOneTime([&] { wasCalled = true; });
    // A billboard that turns continuously has no single turn to wait for, so the callback comes
    // within the call.
    EXPECT_TRUE(wasCalled);
    StepSeconds(4);
    EXPECT_THAT(TransformOf("Slow").Forward(), IsNear(-kRight, 0.01f));
    // Straight above the camera there is no horizontal direction to turn to, so the rotation of 30
    // degrees has to stay.
    EXPECT_THAT(TransformOf("Above").Rotation(), IsTurnedLike(Euler(0, 30, 0)));
}

TEST_F(PlacementTest, ACanvasIsOffsetInWorldAxesAndFacesAPointBehindThePlayer) {
    LoadWithCamera(R"(
- {name: Menu, components: {UICanvasAdjuster: {_offset: [0, 0, 5]}, Billboard: {_enableLookAnimation: false}}}
)");
    Get<UI::UICanvasAdjuster>("Menu").AdjustUICanvas();
    // The camera looks along +x, so an offset turned with it would end at (5, 3, 0) instead.
    EXPECT_THAT(TransformOf("Menu").Position(), IsNear({0, 3, 5}));
    // Forward leads away from a point 10 behind the player: (0, 3, 5) minus (-10, 3, 0) gives (10,
    // 0, 5).
    EXPECT_THAT(TransformOf("Menu").Forward(), IsNear(Normalized(Vec3(10, 0, 5))));
}

TEST_F(PlacementTest, TheLoadingViewStartsAheadAndEasesAfterTheHead) {
    LoadWithCamera(R"(
- {name: View, position: [0, 3, 6], components: {LoadingViewRotater: {_targetCamera: Eye, _needsFollow: true}}}
)");
    // The view keeps its distance of 6 but is moved from the side to straight ahead of the camera.
    EXPECT_THAT(TransformOf("View").Position(), IsNear({6, 3, 0}));

    TransformOf("Eye").SetRotation(Euler(40, 0, 0));
    Step();
    // The camera has swung by 90 degrees, and the first frame covers only about 1.5 of them.
    EXPECT_NEAR(Angle(TransformOf("View").Position() - Vec3(0, 3, 0), kRight), 1.5f, 0.05f);
    StepSeconds(10);
    // The camera also looks 40 degrees down, yet the view stays level with it at height 3.
    EXPECT_THAT(TransformOf("View").Position(), IsNear({0, 3, 6}, 0.05f));
    EXPECT_THAT(TransformOf("View").Forward(), IsNear(kForward, 0.01f));
}

TEST_F(PlacementTest, TheControllerModelFollowsTheCameraAndCanBeHidden) {
    LoadWithCamera(R"(
- {name: Model, components: {ControllerModel: , UIControllerAdjuster: {_enableRotation: true, _syncRotTarget: Eye}}}
)");
    // One unit ahead of the model is one unit ahead of the camera, which holds only if both
    // position and rotation were taken over.
    EXPECT_THAT(TransformOf("Model").TransformPoint(kForward), IsNear({1, 3, 0}));
    UI::UIControllerManager::Instance()->DeactivateController();
    EXPECT_FALSE(Find("Model").IsActive());
}

}  // namespace
