/*
 * Points a ray from the hand into a small scene and checks which objects hear enter, exit, down,
 * up and click, and in which frame. Each listener appends to one shared service, and FrameAt moves
 * the hand, sets the button, runs one frame and takes that text. State carries over from call to
 * call, so the order of FrameAt calls within a test matters.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "foundation/Register.h"
#include "foundation/pointer/VRInputModule.h"
#include "foundation/pointer/VRInputPointer.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace Tuvesk::Vuvorire::Utility;

namespace {

struct Heard {
    std::string text;
};

class Listener : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    // Appends instead of replacing, so the order of events within a frame is part of the text.
    void Note(std::string_view what) { Service<Heard>().text += fmt::format("{} {};", what, GetObject().Name()); }
};

class VRInputModuleTest : public WorldTest {
protected:
    VRInputModuleTest() {
        // The components named in the scene must be registered before Load can create them.
        RegisterFoundation(registry);
        registry.Add<Listener>();
        // At the ray's height A covers x from -2 to 2, its Icon 0.5 to 1.5 and B 3 to 7. Icon has
        // no listener. The hand starts at y = 50, out of reach, so the step below leaves nothing
        // entered.
        Load(R"(
- {name: Hand, position: [0, 50, 0], components: {LineRenderer: , VRInputPointer: }}
- {name: Events, components: {EventSystem: , VRInputModule: , VRPointerRaycaster: }}
- name: Sheet
  position: [0, 0, 10]
  components: {Canvas: }
  children:
    - name: A
      components: {RectTransform: {size: 4}, Image: , Listener: }
      children: [{name: Icon, position: [1, 0, 0], components: {RectTransform: {size: 1}, Image: }}]
    - {name: B, position: [5, 0, 0], components: {RectTransform: {size: 4}, Image: , IgnoreAlphaRaycast: , Listener: }}
- {name: Crate, position: [20, 0, 10], components: {BoxCollider: , Listener: }}
)");
        Step();
    }

    /// What the listeners hear in one frame with the ray at `x`.
    std::string FrameAt(float x, bool click = false) {
        TransformOf("Hand").SetPosition({x, 0, 0});
        headset.state.click = click;
        Step();
        // Empties the text while returning it, so each call reports its own frame.
        return std::exchange(Service<Heard>().text, {});
    }
};

TEST_F(VRInputModuleTest, EntersTheHandlerAboveTheHitAndTakesTwoFramesToChangeOver) {
    // The ray hits Icon, which handles nothing, so its parent A is entered. Moving to bare A at -1
    // keeps the same handler and is silent.
    EXPECT_EQ(FrameAt(1), "enter A;");
    EXPECT_EQ(FrameAt(-1), "");
    EXPECT_EQ(FrameAt(20), "exit A;");
    EXPECT_EQ(FrameAt(20), "enter Crate;");
    EXPECT_THAT(Get<LineRenderer>("Hand").Points()[1], IsNear({20, 0, 5}));
}

TEST_F(VRInputModuleTest, ClicksInTheFrameAfterThePressHeldOrNot) {
    EXPECT_EQ(FrameAt(0, true), "enter A;down A;");
    // The click follows one frame after the press even though the button is still down; the real
    // release later adds nothing.
    EXPECT_EQ(FrameAt(0, true), "click A;up A;");
    EXPECT_EQ(FrameAt(0, true), "");
    EXPECT_EQ(FrameAt(0, false), "");

    // At -9 the ray hits nothing, so this press has no target and no click can follow when the ray
    // is back on A.
    EXPECT_EQ(FrameAt(-9, true), "exit A;");
    EXPECT_EQ(FrameAt(0, false), "enter A;") << "nothing was pressed";
}

TEST_F(VRInputModuleTest, ClicksAButton) {
    Load(R"(
- name: Menu
  position: [-20, 0, 10]
  components: {Canvas: }
  children: [{name: Close, components: {RectTransform: {size: 4}, Image: , Button: {OnClick: 'Menu:SetActive(false)'}}}]
)",
         "Menu");
    FrameAt(-20);
    FrameAt(-20, true);
    // The press alone leaves the menu open, since the click arrives in the next frame.
    EXPECT_TRUE(Find("Menu").IsActive());
    FrameAt(-20);
    EXPECT_FALSE(Find("Menu").IsActive());
}

TEST_F(VRInputModuleTest, SkipsADisabledPointerAndForgetsADestroyedOne) {
    Get<VRInputPointer>("Hand").SetEnabled(false);
    EXPECT_EQ(FrameAt(0, true), "");
    // Lets the button go while the pointer is disabled, so the next call is a fresh press.
    EXPECT_EQ(FrameAt(0, false), "");
    Get<VRInputPointer>("Hand").SetEnabled(true);
    EXPECT_EQ(FrameAt(0, true), "enter A;down A;");
    Find("Hand").Destroy();
    // Nothing is compared here: the frames just have to run without the destroyed pointer.
    Step(3);
}

TEST_F(VRInputModuleTest, PassesThroughFaintPixels) {
    const auto texture = std::make_shared<Texture>(2, 1);
    // Each pixel has four bytes with alpha last, so 3 and 7 are the alphas of the left and right
    // pixel. B is 4 wide around x = 5: x = 4 meets alpha 50 and passes through, while 6 meets 52
    // and hits.
    texture->EditPixels()[3] = 50;
    texture->EditPixels()[7] = 52;
    Get<Image>("B").SetSprite(std::make_shared<Sprite>(Sprite{.texture = texture}));
    EXPECT_EQ(FrameAt(4), "");
    EXPECT_EQ(FrameAt(6), "enter B;");
}

}  // namespace
