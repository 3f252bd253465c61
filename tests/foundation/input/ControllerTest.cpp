/*
 * Sets the state of a simulated headset, steps frames and reads the result from the controller's
 * static members or from the scene. The last test needs no input and follows transforms instead.
 */
#include "foundation/input/VRHandController.h"
#include "support/FoundationTest.h"

using namespace engine;
using namespace Tuvesk::Vuvorire::Utility;

namespace {

using ControllerTest = FoundationTest;

TEST_F(ControllerTest, AHeldClickBecomesLongAndItsReleaseIsWired) {
    UseFrameTime(0.3f);
    Load("[{name: Hand, components: {VRHandController: {OnClickButtonUp: 'Lamp:SetActive(false)'}}}, {name: Lamp}]");
    headset.state.click = true;
    // Three frames of 0.3 s are too short for a long click; the fourth tips it over. The lamp
    // stays on until the release, which also ends the long click.
    Step(3);
    EXPECT_FALSE(VRHandController::LongClickDown());
    Step();
    EXPECT_TRUE(VRHandController::LongClickDown());
    EXPECT_TRUE(Find("Lamp").IsActive());
    headset.state.click = false;
    Step();
    EXPECT_FALSE(VRHandController::LongClickDown());
    EXPECT_FALSE(Find("Lamp").IsActive());
}

TEST_F(ControllerTest, ThePadIsCentredWithYUpAndNeedsNoInstance) {
    headset.state.touching = true;
    headset.state.touchPosition = {0.0f, 0.25f};
    Step();
    // The raw pad runs from 0 to 1 with y down: x is 0 * 2 - 1 = -1 and y is 1 - 0.25 * 2 = 0.5.
    EXPECT_EQ(VRHandController::TouchPos(), Vec2(-1.0f, 0.5f));
    EXPECT_FALSE(VRHandController::IsValid());
}

TEST_F(ControllerTest, TheRigAndTheControllerModelFollowTheCamera) {
    Load(R"(
- {name: Anchor, position: [5, 0, 0]}
- name: Rig
  components: {CameraFixer: {_cameraAnchor: Anchor, _camera: Eye}}
  children: [{name: Eye, position: [0, 2, 1]}]
- {name: Model, components: {ControllerPoser: {_camera: Eye, _projectController: Anchor, _offset: 0}}}
)");
    Step(2);
    EXPECT_THAT(TransformOf("Eye").Position(), IsNear({5, 0, 0}));
    EXPECT_THAT(TransformOf("Model").Position(), IsNear({5, 0, 0.0308f}));
}

}  // namespace
