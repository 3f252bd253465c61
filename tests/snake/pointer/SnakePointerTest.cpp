/*
 * Checks what the pointer picks along its ray and how it shows this through the reticle, the
 * laser, colours and a flash on the target. Small scenes put one obstacle, menu or button in the
 * way, and the tests then read the target's name, the reticle's place or the journal. Later cases
 * cover buttons on canvases, a reticle that works apart from the pointer, and swipes across the
 * pad.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "snake/PointerTest.h"
#include "snake/actions/SnakeActionData.h"
#include "snake/input/ControllerSwipe.h"
#include "snake/interactions/UIInteraction.h"
#include "snake/pointer/IInGameMenu.h"
#include "snake/pointer/SnakePointer.h"

using namespace engine;
using namespace QZ;
using namespace QZ::Action;
using testing::ElementsAre;

namespace {

class FakeMenu : public Component, public IInGameMenu {
public:
    bool IsOpen() const override { return isOpen; }
    void EnableInGameUI() override { isAllowed = true; }
    void DisableInGameUI() override { isAllowed = false; }

    bool isOpen = false;
    // Starts as true, as no action forbids the menu yet; the pointer's calls to enable and disable
    // it are recorded here.
    bool isAllowed = true;

private:
    // Makes the fake the current menu as soon as the scene creates it, so a test only has to name
    // it in the scene.
    void OnCreate() override { BecomeCurrentMenu(); }
};

TEST_F(PointerTest, TheFirstThingThatCountsDecides) {
    // Things that count stop the ray even without being a target: a bare wall and a disabled
    // interaction both leave the name empty. The tag NonOccluder, the layer JointNode and a place
    // as near as 1 let it pass.
    const struct {
        const char* inFront;
        const char* target;
        // The near face of a box one unit deep: 9.5 for the prize at 10, 4.5 for an obstacle at 5.
        float reticleDistance;
    } cases[] = {
        {"{name: Far, position: [9, 0, 0]}", "Prize", 9.5f},
        {"{name: Wall, position: [0, 0, 5], components: {BoxCollider: }}", "", 4.5f},
        {"{name: Leaves, tag: NonOccluder, position: [0, 0, 5], components: {BoxCollider: }}", "Prize", 9.5f},
        {"{name: Near, position: [0, 0, 1], components: {BoxCollider: }}", "Prize", 9.5f},
        {"{name: Off, position: [0, 0, 5], components: {BoxCollider: , MoveInteraction: {enabled: false}}}", "", 4.5f},
        {"{name: Link, layer: JointNode, position: [0, 0, 5], components: {BoxCollider: }}", "Prize", 9.5f},
    };
    for (const auto& [inFront, target, reticleDistance] : cases) {
        SCOPED_TRACE(inFront);
        RestartGame();
        Begin(fmt::format(
            "- {}\n- {{name: Prize, position: [0, 0, 10], components: {{BoxCollider: , GazeInteraction: }}}}",
            inFront));
        EXPECT_EQ(TargetName(), target);
        EXPECT_THAT(TransformOf("Reticle").Position(), IsNear({0, 0, reticleDistance}, 0.01f));
        // The laser is held to its end more loosely than the reticle, 0.3 against 0.01.
        EXPECT_NEAR(Get<LineRenderer>("Laser").Points().back().z, reticleDistance, 0.3f);
    }
}

TEST_F(PointerTest, ATargetColoursThePointerAndFlashesForAWhile) {
    Begin(R"(
- {name: Sky, position: [0, 30, 10]}
- name: Crate
  position: [5, 0, 10]
  components: {BoxCollider: , MeshRenderer: {mesh: Cube}, BiteInteraction: {_renderers: [.]}}
)");
    const auto data = Resources::Load<Action::Model::SnakeActionData>("tables/SnakeActionData");
    // The flash is an additional material on the target, so the count is 2 while it lasts and 1
    // otherwise.
    const auto materialCount = [this] { return Get<MeshRenderer>("Crate").SharedMaterials().size(); };
    const Material& ring = *Get<MeshRenderer>("Reticle/Ring").SharedMaterial();
    // Nothing is ahead yet, so the reticle is at the greatest distance. Scale divided by distance
    // is its apparent size, which must stay the same on a near target.
    const float emptyAimScale = TransformOf("Reticle").LocalScale().x / SnakePointer::kRaycastMaxDistance;

    // Leaves the crate and returns while the first flash may still be on. The count of 2 shows
    // that a second flash does not pile another material on top.
    for (const char* name : {"Crate", "Sky", "Crate"}) AimAt(name);
    EXPECT_EQ(materialCount(), 2u);
    EXPECT_EQ(ring.GetColor(), data->BiteColor);
    EXPECT_EQ(Get<LineRenderer>("Laser").GetPropertyBlock().GetColor(kColorProperty), data->BiteColor);
    EXPECT_NEAR(TransformOf("Reticle").LocalScale().x / Length(TransformOf("Reticle").Position()), emptyAimScale,
                1e-4f);

    StepSeconds(1.0f);
    EXPECT_EQ(materialCount(), 1u);
    EXPECT_EQ(ring.GetFloat(PropertyId("_Size")), data->ReticleSize);

    AimAt("Sky");
    EXPECT_EQ(ring.GetColor(), data->UnknownColor);
    AimAt("Crate");
    // Switches the target off in mid-flash; the material has to come off at once, without another
    // step.
    Find("Crate").SetActive(false);
    EXPECT_EQ(materialCount(), 1u);

    Step();
    Find("Crate").SetActive(true);
    Click();
    EXPECT_EQ(ring.GetFloat(PropertyId("_Thickness")), data->ReticleRingSize) << "a quick click left the ring swollen";
}

TEST_F(PointerTest, AnActionHidesThePointerAndForbidsTheMenuUnlessLocked) {
    registry.Add<FakeMenu>();
    Begin("- {name: Crate, position: [0, 0, 10], components: {BoxCollider: , BiteInteraction: , FakeMenu: }}");
    // In order: reticle, laser, UI pointer, and whether the menu is allowed.
    const auto shown = [this] {
        return std::vector{Find("Reticle").IsActive(), Find("Laser").IsActive(), Find("UIPointer").IsActive(),
                           Get<FakeMenu>("Crate").isAllowed};
    };
    Click();
    EXPECT_THAT(shown(), testing::Each(false));
    Click();
    EXPECT_THAT(shown(), testing::Each(true));

    Snake().GetSnakePointer()->SetLockStatus(SnakePointer::LockStatus::EnableLock);
    Click();
    // The lock keeps the reticle and the laser through the bite, but the UI pointer and the menu
    // still give way.
    EXPECT_THAT(shown(), ElementsAre(true, true, false, false));
}

TEST_F(PointerTest, AFarButtonIsInReachOnlyWhileTheMenuIsOpen) {
    registry.Add<FakeMenu>();
    Begin(R"(
- name: Menu
  position: [0, 0, 50]
  components: {RectTransform: , Canvas: , FakeMenu: }
  children:
    - {name: Button, components: {RectTransform: , Image: , UIInteraction: {_enableScaleAnimation: true}}}
)");
    EXPECT_EQ(TargetName(), "");
    Get<FakeMenu>("Menu").isOpen = true;
    // Time for the button to grow to the 1.1 of its scale animation, besides becoming the target.
    StepSeconds(0.3f);
    EXPECT_EQ(TargetName(), "Button");
    EXPECT_THAT(TransformOf("Button").LocalScale(), IsNear(Vec3(1.1f)));

    Get<UIInteraction>("Button").SetActiveInteractable(false);
    Step(3);
    EXPECT_EQ(TargetName(), "");
    // A button that cannot be used is no target, yet the reticle still rests on it at 50.
    EXPECT_THAT(TransformOf("Reticle").Position(), IsNear({0, 0, 50}));
}

TEST_F(PointerTest, AButtonDrawnOverTheWorldTakesTheClickFromWhatStandsBeforeIt) {
    const struct {
        bool isOnTop;
        const char* part;
        bool takesClick;
    } cases[] = {
        {true, "UIInteraction: ", true},
        {false, "UIInteraction: ", false},
        {true, "CanvasGroup: ", false},  // the paper of a sign's page, say, which a click on its sign turns
    };
    for (const auto& [isOnTop, part, takesClick] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", isOnTop ? "over the world" : "in it", part));
        RestartGame();
        // Stone is at 5 and the page at 10 behind it, so only being drawn over the world can give
        // the button the click.
        Begin(fmt::format(R"(
- {{name: Stone, position: [0, 0, 5], components: {{BoxCollider: , BiteInteraction: , Witness: }}}}
- name: Page
  position: [0, 0, 10]
  components: {{RectTransform: {{size: 4}}, Canvas: {{alwaysOnTop: {}}}}}
  children:
    - {{name: No, components: {{RectTransform: , Image: , {}}}}}
)",
                          isOnTop, part));
        EXPECT_EQ(TargetName(), takesClick ? "No" : "Stone");
        Click();
        // Stone carries a Witness, so the journal stays empty exactly when the button took the
        // click.
        EXPECT_EQ(Journal::Take().empty(), takesClick);
    }
}

TEST_F(PointerTest, TheFreeReticleRestsOnSurfacesOrFloats) {
    Begin(R"(
- {name: Crate, position: [0, 0, 10], components: {BoxCollider: , BiteInteraction: }}
- {name: Sky, position: [0, 1, 0]}
- {name: Mark, components: {MeshRenderer: {mesh: Quad}, MaterialPropertyController: {_renderer: .}, SnakeInteractionReticle: }}
)");
    // The crate's face is at 9.5; the reticle rests 0.05 before it.
    EXPECT_THAT(TransformOf("Mark").Position(), IsNear({0, 0, 9.45f}, 0.01f));
    AimAt("Sky");
    // Sky has no collider and merely gives the direction, straight up. With no surface there the
    // reticle floats at a distance of 20.
    EXPECT_THAT(TransformOf("Mark").Position(), IsNear({0, 20, 0}, 0.01f));
}

TEST_F(PointerTest, SwipesBridgeAPauseOfOneFrameButNotALiftedFinger) {
    Load(
        "- {name: Pad, components: {ControllerSwipe: , ControllerTap: {_onClickEventHandler: "
        "'Pad:SetActive(false)'}}}");
    std::vector<float> steps;
    Get<ControllerSwipe>("Pad").OnSwipeEventHandler.Add([&](const Vec2& step) { steps.push_back(step.x); });
    // Lies outside the pad's range of 0 to 1, so it cannot be mistaken for a touch.
    constexpr float kLifted = -1.0f;
    for (const float x : {0.25f, 0.5f, 0.5f, 0.5f, kLifted, 1.0f, 0.5f}) {
        headset.state.touching = x != kLifted;
        if (x != kLifted) headset.state.touchPosition.x = x;
        Step();
    }
    // A step is twice the move on the pad: 0.25 to 0.5 gives 0.5. The first frame of pause repeats
    // that step and the second gives none. After the lift, 1.0 only sets a new start, so no jump
    // from 0.5 is reported, and the move back to 0.5 gives -1.
    EXPECT_THAT(steps, ElementsAre(0.5f, 0.5f, -1.0f));

    Click();
    // The tap handler in the scene switches Pad off, which makes the tap visible here.
    EXPECT_FALSE(Find("Pad").IsActive());
}

}  // namespace
