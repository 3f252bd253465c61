/*
 * Drives windows, dialogs and activators through a small canvas scene loaded from inline YAML and
 * checks what a player would notice: active objects, alpha, raycast blocking, animator states and
 * texts. The tests lay out their own canvas children through the fixture, then alternate component
 * calls with simulated steps, since fades need frames to finish. Clicks travel through the
 * simulated headset's controller and button instead of calling handlers, so they depend on object
 * positions and on the event system in the scene.
 */
#include "core/windows/DialogBoxController.h"
#include "core/windows/DialogPaper.h"
#include "core/windows/EventPageController.h"
#include "core/windows/StageTexts.h"
#include "core/windows/UIWindowController.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

using namespace engine;
using namespace QZ::UI;

namespace {

class WindowsTest : public GameTest {
protected:
    // The children text may be an inline list or a block that starts on a new line. It is passed
    // as a format argument, so its braces stay single while those of the template here are
    // doubled.
    void LoadCanvas(std::string_view children) {
        Load(fmt::format(R"(
- template: templates/ui/event-system
- {{name: Hand, components: {{HandTracker: , Pointer: }}}}
- template: templates/ui/canvas
  position: [0, 0, 8]
  children: {})",
                         children));
        Step();
    }

    void Click(std::string_view name) {
        // The target's position is used as a direction, so the aim is right as long as the ray
        // starts at the origin.
        headset.state.controller = LookRotation(TransformOf(name).Position());
        // The leading release makes the press a fresh edge whatever the button did before, and the
        // last release completes the click. The whole takes three frames.
        for (const bool held : {false, true, false}) {
            headset.state.click = held;
            Step();
        }
    }

    // Runs three frames before it looks, so that a state change has time to get through. It
    // therefore moves time on and is no pure query.
    bool PaperIs(std::string_view state) {
        Step(3);
        return Get<Animator>("DialogPaper").CurrentState().IsName("DialogPaper_" + std::string(state));
    }

    static std::string Message(StringKey key) { return Hub().String().GetMessage(key); }
};

TEST_F(WindowsTest, AnActivatorCallsBackOnceForEachTargetAsItFinishes) {
    LoadCanvas(R"(
    - {name: One, active: false}
    - {name: Two, active: false}
    - {name: Other}
    - template: templates/ui/window
    - {name: Switch, components: {ActivatorBase: {_activateTargetList: [One, Window, Two], _deactivateTargetList: [Other]}}}
)");
    ActivatorBase& activator = Get<ActivatorBase>("Switch");
    int calls = 0;
    activator.ActivateObjects([&] { ++calls; });
    // One and Two are plain objects and answer within the call; the window has to fade first and
    // answers later, which makes the third call.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Find("One").IsActive() && !Find("Other").IsActive());
    StepSeconds(1);
    EXPECT_EQ(calls, 3);
    activator.ActivateObjects([&] { ++calls; });
    StepSeconds(1);
    // One and Two answer again although they are already active, so the count goes from 3 to 5.
    EXPECT_EQ(calls, 5) << "an open window does not answer";

    activator.DeactivateObjects();
    StepSeconds(1);
    // Deactivating swaps the two lists, but the window's object stays active and is only faded to
    // alpha 0.
    EXPECT_TRUE(!Find("One").IsActive() && Find("Other").IsActive() && Find("Window").IsActive());
    EXPECT_EQ(Get<CanvasGroup>("Window").Alpha(), 0);
    // Other was just switched on, so its going off shows that this call covers the second list
    // too.
    activator.AllDeactivateObjecets();
    EXPECT_FALSE(Find("Other").IsActive());
}

TEST_F(WindowsTest, ADialogAnswersOnlyOnceItHasFadedInAndDropsItsHandlersOnClosing) {
    LoadCanvas("[{template: templates/ui/dialog}]");
    // With scaled time stopped, the dialog can fade in only on unscaled time.
    Time::SetScale(0);
    DialogBoxController& dialog = Get<DialogBoxController>("Dialog");
    std::string calls;
    dialog.Open();
    dialog.OnDecide.Add([&] { calls += "yes "; });
    dialog.OnCancel.Add([&] { calls += "no"; });
    EXPECT_EQ(Get<Text>("Yes/Label").GetText(), Message(StringKey::UI_YES));

    // The click comes within three frames of opening, while the fade still runs, and is swallowed.
    Click("Yes");
    EXPECT_EQ(calls, "");
    Step(40);
    EXPECT_NEAR(Get<RectTransform>("Sheet").Width(), Get<RectTransform>("Dialog").Width(), 1);
    Click("Yes");
    EXPECT_TRUE(dialog.IsOpen());
    dialog.SetActiveInteraction(false);
    Click("Yes");
    dialog.SetActiveInteraction(true);
    // The first No closes the dialog and the second must add nothing, so four clicks since the
    // fade-in leave just "yes no".
    Click("No");
    Click("No");
    EXPECT_EQ(calls, "yes no");
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_TRUE(dialog.OnDecide.IsEmpty());

    dialog.Open();
    // Closing while the fade-in has barely begun must still win over it.
    dialog.ForceClose();
    Step(30);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_FALSE(Get<CanvasGroup>("Dialog").BlocksRaycasts());
}

TEST_F(WindowsTest, AnInputOnlyWindowStaysInViewAndEndsUpAsLastAsked) {
    LoadCanvas(R"(
    - {name: Page, components: {CanvasGroup: , WindowFade: , UIWindowController: {_onlyBlockRaycast: true}}}
)");
    UIWindowController& window = Get<UIWindowController>("Page");
    const CanvasGroup& group = Get<CanvasGroup>("Page");
    window.Deactivate({});
    // Raycasts stop within the call, while interactability goes only some frames later. Alpha
    // stays at 1 throughout because the window blocks input without fading.
    EXPECT_TRUE(!group.BlocksRaycasts() && group.IsInteractable());
    Step(30);
    EXPECT_TRUE(!group.IsInteractable() && group.Alpha() == 1);

    // With no step between the two requests, the later one must win; a leftover of the first would
    // switch the group off again.
    window.Deactivate({});
    window.Activate({});
    Step(2);
    EXPECT_TRUE(group.BlocksRaycasts() && group.IsInteractable());

    bool wasCalled = false;
    Find("Page").SetActive(false);
    // An inactive object cannot wait for frames, so the callback comes at once and the group keeps
    // its raycasts.
    window.Deactivate([&] { wasCalled = true; });
    EXPECT_TRUE(wasCalled && group.BlocksRaycasts());
}

TEST_F(WindowsTest, ThePaperIsUnrolledWheneverItsWindowIsOpen) {
    LoadCanvas("[{template: templates/ui/window}]");
    UIWindowController& window = Get<UIWindowController>("Window");
    // Turning the page of a closed window must leave the paper idle.
    Get<DialogPaper>("DialogPaper").TurnPage();
    EXPECT_TRUE(PaperIs("Idle"));
    window.Open();
    EXPECT_TRUE(PaperIs("Open"));
    Get<DialogPaper>("DialogPaper").TurnPage();
    EXPECT_TRUE(PaperIs("TurnPage"));

    window.Close();
    window.Open();
    EXPECT_TRUE(PaperIs("Open"));
    // Nobody asks the window to open again here, so the paper has to return to its open state by
    // itself.
    Find("Canvas").SetActive(false);
    Find("Canvas").SetActive(true);
    EXPECT_TRUE(PaperIs("Open"));
    window.Close();
    EXPECT_TRUE(PaperIs("Close"));
}

TEST_F(WindowsTest, ButtonsAndCheckBoxesSwitchTheirTargets) {
    LoadCanvas(R"(
    - {name: Agreed}
    - {name: Plain, active: false, components: {UIWindowController: }}
    - {template: templates/ui/toggle, position: [0, 200, 0], components: {CheckBoxToggle: {_activateTargetList: [Agreed]}}}
    - {template: templates/ui/button, components: {ActivatorButton: {_activateTargetList: [Plain]}}}
)");
    // The flag is the state expected before each click. Agreed is not marked inactive in the
    // scene, so the first pass also shows that the toggle applies its own off state at the start.
    for (const bool isOn : {false, true, false}) {
        EXPECT_EQ(Find("Agreed").IsActive(), isOn);
        Click("Toggle");
    }
    Click("Button");
    EXPECT_TRUE(Find("Plain").IsActive());
}

TEST_F(WindowsTest, AnEventPageCannotBeClosedUntilItHasFadedIn) {
    LoadCanvas(R"(
    - name: Event
      components: {WindowFade: , EventPageController: {_pageItem: Page}}
      children: [{name: Page, active: false, components: {CanvasGroup: }}]
)");
    EventPageController& page = Get<EventPageController>("Event");
    page.Open();
    // This close falls into the fade-in and is ignored, so the page is fully visible a second
    // later. The next one is accepted, yet the page stays active until it has faded out.
    page.Close();
    StepSeconds(1);
    EXPECT_TRUE(Find("Page").IsActive() && Get<CanvasGroup>("Page").Alpha() == 1);
    page.Close();
    EXPECT_TRUE(Find("Page").IsActive());
    StepSeconds(1);
    EXPECT_FALSE(Find("Page").IsActive());
}

TEST_F(WindowsTest, CaptionsAndStageNamesComeFromTheStringTable) {
    LoadCanvas(R"(
    - name: Caption
      components:
        Text:
        UpdatableText: {_stringKey: UI_BACK, _text: .}
        StageTexts: {_stageNameSetList: [{StageKey: ST02, StageNum: UI_YES, StageName: UI_NO}]}
)");
    Get<IUpdatableContent>("Caption").OnUpdate();
    EXPECT_EQ(Get<Text>("Caption").GetText(), Message(StringKey::UI_BACK));
    EXPECT_EQ(Get<StageTexts>("Caption").StageName(StageKey::ST02), Message(StringKey::UI_NO));
    // ST03 is not in the configured list, and a missing stage throws instead of giving an empty
    // text.
    EXPECT_THROW(Get<StageTexts>("Caption").StageNum(StageKey::ST03), std::out_of_range);
}

}  // namespace
