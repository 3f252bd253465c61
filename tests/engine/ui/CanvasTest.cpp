/*
 * These tests drive the UI as a headset user would: they load a canvas from YAML, turn a simulated
 * controller, press its button and read back what was hit, clicked or moved. Input is written to
 * the headset state and takes effect in the next Step, so the helpers each step the world once
 * they have changed something. Positions are in canvas units with the origin at the centre, x to
 * the right and y upwards.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WindowFade.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

/// A canvas 1000 by 600 in front of a pointer.
class CanvasTest : public WorldTest {
protected:
    // The doubled braces belong to fmt and come out single. The children are an argument, not part
    // of the format, so they are written with single braces. At a scale of 0.01 the sheet is 10 by
    // 6 world units.
    void LoadCanvas(std::string_view children) {
        Load(fmt::format(R"(
- {{name: Events, components: {{EventSystem: , PointerInputModule: }}}}
- {{name: Hand, components: {{HandTracker: , Pointer: }}}}
- name: Sheet
  position: [0, 0, 10]
  scale: 0.01
  components: {{Canvas: , RectTransform: {{size: [1000, 600]}}, CanvasGroup: , WindowFade: }}
  children: {})",
                         children));
        Step();
    }

    // The world point serves directly as a direction, which is right for a pointer at the origin:
    // (90, 40) on the sheet becomes the direction (0.9, 0.4, 10).
    void AimAt(float x, float y) {
        headset.state.controller = LookRotation(TransformOf("Sheet").TransformPoint({x, y, 0}));
        Step();
    }
    // Stepping here puts a press and its release in different frames, so that both are seen.
    void Hold(bool held) {
        headset.state.click = held;
        Step();
    }
    void ClickAt(float x, float y) {
        AimAt(x, y);
        Hold(true);
        Hold(false);
    }
    // Steps first, so that changes made since the last frame count. The result is empty when there
    // is no event or nothing was hit.
    std::string Pointed() {
        Step();
        const PointerEvent* event = Get<PointerInputModule>("Events").CurrentEventData();
        return event && event->currentRaycast.object ? event->currentRaycast.object->Name() : "";
    }
    /// Left, bottom, right and top on the canvas.
    Vec4 Edges(std::string_view name) {
        // The rectangle is relative to the element's own position, so that position on the sheet
        // is added. Rounding removes the float error of the trip through world space.
        const Rect rect = Get<RectTransform>(name).LocalRect();
        const Vec2 at(TransformOf("Sheet").InverseTransformPoint(TransformOf(name).Position()));
        return glm::round(Vec4(at + rect.min, at + rect.max));
    }
};

constexpr std::string_view kButton = R"(
    - name: Go
      components: {RectTransform: {size: [200, 100]}, Image: , Button: }
      children: [{name: Caption, components: {Text: {text: Go}}}]
)";

TEST_F(CanvasTest, PinsStretchAndStacksLineUp) {
    LoadCanvas(R"(
    - {name: Corner, components: {RectTransform: {size: [100, 50], right: 10, top: 20, pivot: [0, 1]}}}
    - name: Body
      components: {RectTransform: {margin: 50, top: 150}, Stack: {spacing: 20}}
      children:
        - {name: First, components: {RectTransform: {size: 100, left: 0, right: 0}}}
        - {name: Hidden, active: false, components: {RectTransform: }}
        - {name: Second, components: {RectTransform: {fitHeight: true}, Text: {text: "a\nb", fontSize: 32}}}
)");
    // The sheet reaches from -500 to 500 and from -300 to 300, so the right edge is 500 - 10 = 490
    // and the top 300 - 20 = 280. The pivot does not shift the pinned edges.
    EXPECT_EQ(Edges("Corner"), Vec4(390, 230, 490, 280));
    EXPECT_EQ(Edges("Body"), Vec4(-450, -250, 450, 150));
    EXPECT_EQ(Edges("First"), Vec4(-450, -50, 450, 50));
    // The stack is centred in Body at y = -50: 100 for First, 20 of spacing and 80 for two lines
    // of text make 200, from 50 down to -150. The inactive child takes neither room nor spacing.
    EXPECT_EQ(Edges("Second"), Vec4(-50, -150, 50, -70));

    Get<RectTransform>("Sheet").SetSize({400, 600});
    Step();
    EXPECT_EQ(Edges("First"), Vec4(-150, -50, 150, 50));
}

TEST_F(CanvasTest, AClickIsAPressAndAReleaseOnOneButtonEvenWhilePaused) {
    LoadCanvas(kButton);
    int clicks = 0;
    Get<Button>("Go").OnClick.Add([&] { ++clicks; });
    Time::SetScale(0);

    ClickAt(90, 40);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Pointed(), "Go");

    // The button ends at x = 100, so 110 is off it. The first press begins on the button and ends
    // outside, the second the other way round.
    Hold(true);
    AimAt(110, 40);
    Hold(false);
    Hold(true);
    AimAt(0, 0);
    Hold(false);
    EXPECT_EQ(clicks, 1) << "leaving or arriving with the button held is no click";

    Hold(true);
    Find("Hand").SetActive(false);
    EXPECT_EQ(Pointed(), "");
    Find("Hand").SetActive(true);
    Hold(false);
    EXPECT_EQ(clicks, 1) << "a hidden pointer lets go";
}

TEST_F(CanvasTest, GroupsAndSwitchesDecideWhatIsHitAndWhatAnswers) {
    LoadCanvas(kButton);
    int clicks = 0;
    Get<Button>("Go").OnClick.Add([&] { ++clicks; });
    CanvasGroup& group = Get<CanvasGroup>("Sheet");
    Transform& sheet = TransformOf("Sheet");
    // Being hit and answering are separate: a frozen button still stops the ray but ignores the
    // click, while an invisible one does both as usual.
    const struct {
        const char* name;
        std::function<void(bool)> set;
        bool isHit;
        bool answers;
    } cases[] = {
        {"invisible", [&](bool on) { group.SetAlpha(on); }, true, true},
        {"frozen group", [&](bool on) { group.SetInteractable(on); }, true, false},
        {"frozen button", [&](bool on) { Get<Button>("Go").SetInteractable(on); }, true, false},
        {"not blocking", [&](bool on) { group.SetBlocksRaycasts(on); }, false, false},
        {"graphic off", [&](bool on) { Get<Image>("Go").SetEnabled(on); }, false, false},
        {"from behind", [&](bool on) { sheet.SetLocalRotation(Euler(0, on ? 0 : 180, 0)); }, false, false},
        {"shrunk away", [&](bool on) { sheet.SetLocalScale(Vec3(on ? 0.01f : 0.0f)); }, false, false},
        {"out of reach",
         [&](bool on) {
             sheet.SetLocalPosition({0, 0, on ? 10 : 101});
         },
         false, false},
    };
    for (const auto& test : cases) {
        clicks = 0;
        test.set(false);
        ClickAt(0, 0);
        EXPECT_EQ(Pointed() == "Go", test.isHit) << test.name;
        EXPECT_EQ(clicks == 1, test.answers) << test.name;
        // Each case undoes its change, since all of them share one canvas.
        test.set(true);
    }
}

TEST_F(CanvasTest, TheTopmostGraphicOfTheNearestCanvasIsHit) {
    LoadCanvas(R"(
    - {name: Under, components: {Image: }}
    - {name: Over, components: {RectTransform: , Image: }}
    - {name: Near, position: [200, 0, -10], components: {Canvas: , RectTransform: , Image: }}
    - {name: Far, position: [0, 0, 10], components: {Canvas: , RectTransform: , Image: }}
)");
    // Over wins against Under because it comes later among the siblings, and against Far because
    // its canvas is closer.
    EXPECT_EQ(Pointed(), "Over");
    AimAt(200, 0);
    EXPECT_EQ(Pointed(), "Near");
    Find("Near").Destroy();
    Step();
    // The pointer is still at x = 200, which Over does not reach but Under does, although it
    // declares no RectTransform.
    EXPECT_EQ(Pointed(), "Under");
}

TEST_F(CanvasTest, TogglesFlipAndSlidersFollowADragPastTheirEnds) {
    LoadCanvas(R"(
    - {template: templates/ui/toggle, position: [0, 200, 0]}
    - {template: templates/ui/slider, components: {RectTransform: {size: [400, 32]}, Slider: {maxValue: 8}}}
)");
    EXPECT_FALSE(Find("Mark").IsActive());
    ClickAt(0, 200);
    EXPECT_TRUE(Get<Toggle>("Toggle").IsOn() && Find("Mark").IsActive());

    AimAt(100, 0);
    Hold(true);
    // The slider runs from -200 to 200, so x = 100 is (100 + 200) / 400 = 0.75 of the way, and
    // 0.75 * 8 = 6.
    EXPECT_NEAR(Get<Slider>("Slider").Value(), 6, 0.01f);
    EXPECT_NEAR(Get<Image>("Fill").FillAmount(), 0.75f, 0.01f);
    // With the button still held the drag goes on outside the slider, and the value stops at its
    // maximum.
    AimAt(450, 100);
    EXPECT_EQ(Get<Slider>("Slider").Value(), 8);
}

TEST_F(CanvasTest, AScrollViewShowsAndOffersOnlyWhatItsBarSelects) {
    LoadCanvas(R"(
    - template: templates/ui/scroll-view
      components: {RectTransform: {size: [400, 200]}}
      overrides:
        Content:
          children:
            - {name: Top, components: {RectTransform: {size: 300}, Image: }}
            - {name: Bottom, components: {RectTransform: {size: 300}, Image: }}
)");
    Scrollbar& bar = Get<Scrollbar>("Scrollbar");
    EXPECT_EQ(Pointed(), "Top");
    // The content is 600 high in a view of 200, so this point lies on Bottom but below the view's
    // edge at -100. What is clipped must not be hit either.
    AimAt(0, -250);
    EXPECT_EQ(Pointed(), "");

    AimAt(185, 90);
    Hold(true);
    EXPECT_NEAR(bar.Value(), 1, 1e-3f) << "taking hold of the handle does not move it";
    AimAt(185, -200);
    Hold(false);
    // With the bar dragged to its end, the lower edge of the content meets the lower edge of the
    // view.
    EXPECT_EQ(Edges("Bottom").y, -100);

    AimAt(0, 0);
    headset.state.touching = true;
    headset.state.touchPosition = {0.5f, 0.0f};
    StepSeconds(1);
    EXPECT_EQ(bar.Value(), 1);
}

TEST_F(CanvasTest, AWindowFadeIgnoresTheTimeScaleAndANewOneDropsTheOldCompletion) {
    LoadCanvas("[]");
    WindowFade& fade = Get<WindowFade>("Sheet");
    Object& sheet = Find("Sheet");
    std::string calls;
    Time::SetScale(0);

    // The first callback is for a fade that completes, the second for one that is cut short. Six
    // frames are 0.1 s and bring alpha halfway; the new fade then calls "cut" at once and "out" is
    // never heard.
    fade.FadeOut(
        sheet, [&] { calls += "out "; }, [&] { calls += "cut "; });
    Step(6);
    EXPECT_NEAR(Get<CanvasGroup>("Sheet").Alpha(), 0.5f, 0.01f);
    fade.FadeIn(sheet, [&] { calls += "in"; });
    // Hiding the sheet in the middle of the fade must not lose its completion or leave alpha
    // partway.
    sheet.SetActive(false);
    Step(30);
    EXPECT_EQ(calls, "cut in");
    EXPECT_EQ(Get<CanvasGroup>("Sheet").Alpha(), 1);
}

}  // namespace
