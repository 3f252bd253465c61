/*
 * Clicks through one shared scene and checks which action each click starts, carries on or ends.
 * Components write a line to a common Journal as things happen to them, and a test compares those
 * lines in order. Journal::Take also empties the journal, so a second Take sees only what came
 * after the first, and a test can judge its stages one by one. State that the journal does not
 * show, such as a bite, a turn of the rig or a frozen body, is read from the snake and the scene
 * directly.
 */
#include "engine/physics/Body.h"
#include "snake/PointerTest.h"
#include "snake/interactions/BiteInteraction.h"
#include "snake/interactions/GetItemInteraction.h"
#include "snake/interactions/ISignboard.h"

using namespace engine;
using namespace QZ::Action;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Two pages, and a line in the journal for all that is done to them.
class FakeSignboard : public Component, public ISignboard {
public:
    // Page 0 stands for closed, so open and last-page follow from _page alone; at page 2 both are
    // true.
    bool IsOpen() const override { return _page > 0; }
    bool IsLastPage() const override { return _page == 2; }
    bool EnabledInteruption() const override { return isArmed; }
    void OpenSignboardPage() override { Turn("open", 1); }
    void NextSignboardPage() override { Turn("next", 2); }
    void CloseSignboardPage() override { Turn("close", 0); }
    void CloseSignboardPageWithInteraction() override { Turn("dismiss", 0); }
    // Passes the current page back, so an interruption leaves its journal line but neither turns
    // the page nor closes an open sign.
    void DoInteruption() override { Turn("interrupt", _page); }

    // While set, a further click on the open sign is answered by DoInteruption instead of a turned
    // page.
    bool isArmed = false;

private:
    // OnClose fires before _page changes, so a listener that asks IsOpen from inside it still sees
    // the sign as open. The journal line comes last, after whatever the listeners wrote.
    void Turn(std::string_view how, int page) {
        if (page == 0) OnClose();
        _page = page;
        Journal::Write(fmt::format("{} {}", GetObject().Name(), how));
    }

    int _page = 0;
};

class ActionTest : public PointerTest {
protected:
    ActionTest() {
        // Must come before Begin, because the scene names FakeSignboard as a component.
        registry.Add<FakeSignboard>();
        // Crate is the one straight ahead, which a Click without aiming hits, and the one with a
        // Witness. Bites of Stone, Block and Eel therefore add no journal line.
        Begin(R"(
- name: Crate
  position: [0, 0, 10]
  components: {BoxCollider: , Body: {useGravity: false, angularDrag: 1}, BiteInteraction: , Witness: }
- {name: Stone, position: [-3, 0, 10], components: {BoxCollider: , BiteInteraction: {_isAutoKinematic: true}}}
- name: Block
  position: [-6, 0, 10]
  components: {BoxCollider: , Body: {useGravity: false}, BiteInteraction: {_isAutoKinematic: true}}
- {name: Eel, position: [3, 0, 10], components: {BoxCollider: , PretendingBiteInteraction: }}
- name: Gem
  position: [6, 0, 10]
  components: {BoxCollider: , GetItemInteraction: {_modelObject: Shine}}
  children: [{name: Shine}]
- name: Sign
  position: [0, 3, 10]
  components: {BoxCollider: , TalkInteraction: , FakeSignboard: }
  children: [{name: Post, position: [0, 3, 0], components: {BoxCollider: , NoReadIconTalkInteraction: }}]
- {name: Elder, position: [3, 3, 10], components: {BoxCollider: , TalkInteraction: , FakeSignboard: }}
- {name: Mute, position: [6, 3, 10], components: {BoxCollider: , TalkInteraction: }}
)");
    }
};

TEST_F(ActionTest, OneClickBitesAndTheNextLetsGo) {
    auto& crate = Get<BiteInteraction>("Crate");
    // The three listeners and the Witness share one journal, which fixes their order: OnBitten
    // runs before the bus and the Witness, OnUnBitten after the Witness.
    crate.OnBitten.Add([] { Journal::Write("OnBitten"); });
    crate.OnUnBitten.Add([] { Journal::Write("OnUnBitten"); });
    Bus().PlayerInteractionDispatcher.Add([] { Journal::Write("BITE_START"); });

    Click();
    EXPECT_TRUE(Snake().IsBited() && crate.IsBited());
    EXPECT_EQ(Get<Body>("Crate").AngularDrag(), 20.0f);
    // The ring is on Sign by now, yet the click lets go of the crate; the journal below has no
    // "Sign open".
    ClickOn("Sign");
    EXPECT_FALSE(Snake().IsBited() || crate.IsBited());
    // 1 is the drag given in the scene, so the bite has to put back the body's own value after its
    // 20.
    EXPECT_EQ(Get<Body>("Crate").AngularDrag(), 1.0f);
    EXPECT_THAT(Journal::Take(), ElementsAre("OnBitten", "BITE_START", "Crate bitten", "Crate let go", "OnUnBitten"));
}

TEST_F(ActionTest, SwipesCountOnceTheClickingFingerHasLiftedAndRested) {
    headset.state.touching = true;
    Click();
    StepSeconds(1.0f);
    headset.state.touching = false;
    Step();
    headset.state.touching = true;
    // Together with the next wait this brackets the rest: 0.2 seconds of renewed touch count
    // nothing, 0.3 seconds do.
    StepSeconds(0.2f);
    EXPECT_EQ(Snake().swipeCount, 0);
    StepSeconds(0.1f);
    EXPECT_GT(Snake().swipeCount, 0);
}

TEST_F(ActionTest, AClickAtTheSideOfThePadTurnsInsteadOfActing) {
    // An angle of 0 marks a touch that should bite instead of turn. With 0.5 as the middle, {0.8,
    // 0.0} is 0.3 to the side but 0.5 off vertically, and so does not count as the side.
    const std::pair<Vec2, float> turns[] = {
        {{0.9f, 0.5f}, 20.0f}, {{0.1f, 0.4f}, -20.0f}, {{0.7f, 0.5f}, 0.0f}, {{0.8f, 0.0f}, 0.0f}};
    headset.state.touching = true;
    for (const auto& [touch, angle] : turns) {
        // Undoes the previous turn, so that each case measures its own 20 degrees and the crate is
        // ahead again.
        TransformOf("Rig").SetRotation(kIdentity);
        headset.state.touchPosition = touch;
        Click();
        EXPECT_THAT(TransformOf("Rig").Rotation(), IsTurnedLike(AngleAxis(angle, kUp)));
        EXPECT_EQ(Snake().IsBited(), angle == 0.0f);
        Snake().ForceFinishAction();
    }
}

TEST_F(ActionTest, LockedInputIgnoresClicksButNotAForcedLetGo) {
    Click();
    Snake().UseDisableSnakeActionController(true);
    Click();
    EXPECT_TRUE(Snake().IsBited());
    Snake().ForceFinishAction();
    Click();
    // Proves two things at once: the forced let-go worked, and the click after it did not bite
    // anew.
    EXPECT_FALSE(Snake().IsBited());

    Snake().UseSnakeActionController(true);
    Click();
    EXPECT_TRUE(Snake().IsBited());
}

TEST_F(ActionTest, NoWayOfEndingABiteLeavesTheSnakeStuck) {
    // Ends the bite from inside its own OnBitten event, while the bite is still being announced.
    Get<BiteInteraction>("Stone").OnBitten.Add([this] { Snake().ForceFinishAction(); });
    ClickOn("Stone");
    EXPECT_FALSE(Snake().IsBited());

    ClickOn("Crate");
    // Forces the sign's action while the crate is held. The journal shows that no page opened and
    // that the next click still let go.
    Snake().CurrentSnakeActionController()->ForcePerformAction(Get<IInteraction>("Sign"), PerformType::Default);
    Click();
    EXPECT_THAT(Journal::Take(), ElementsAre("Crate bitten", "Crate let go"));

    Click();
    // Destroys the target in mid-bite; the forced finish then has to cope with a target that is
    // gone.
    Find("Crate").Destroy();
    Step();
    Snake().ForceFinishAction();
    EXPECT_FALSE(Snake().IsBited());
    EXPECT_TRUE(Snake().CanReaction());
}

TEST_F(ActionTest, APretendingTargetEndsItsOwnBiteOnly) {
    ClickOn("Eel");
    StepSeconds(0.4f);
    EXPECT_TRUE(Snake().IsBited());
    StepSeconds(0.2f);
    EXPECT_FALSE(Snake().IsBited());

    // Bites the eel, lets go by hand and bites the crate. The wait of 1 second outlasts the eel's
    // own 0.4 to 0.6, so an ending left over from its bite would show here as a lost crate.
    for (const char* name : {"Eel", "Eel", "Crate"}) ClickOn(name);
    StepSeconds(1.0f);
    EXPECT_TRUE(Snake().IsBited());
}

TEST_F(ActionTest, AnAutoKinematicBodyIsFrozenAtRestUnlessHeld) {
    const Body& block = Get<Body>("Block");
    ASSERT_TRUE(StepUntil([&] { return block.IsKinematic(); }));
    ClickOn("Block");
    // Long enough for a body at rest to freeze again if being held did not prevent it.
    StepSeconds(5.0f);
    EXPECT_FALSE(block.IsKinematic());
    Click();
    EXPECT_TRUE(StepUntil([&] { return block.IsKinematic(); }));
}

TEST_F(ActionTest, AnItemIsCollectedOnce) {
    // A Ref turns false once its object is destroyed, which the last line relies on; a plain
    // reference would dangle there.
    const Ref<GetItemInteraction> gem = &Get<GetItemInteraction>("Gem");
    int count = 0;
    gem->OnGot.Add([&] { ++count; });
    ClickOn("Gem");
    Click();
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(Find("Shine").IsActive());
    StepSeconds(2.1f);
    EXPECT_FALSE(gem);
}

TEST_F(ActionTest, AClickAtTheSideOfThePadPagesAnOpenSignboardWhereverTheRingIs) {
    ClickOn("Sign");
    AimAt("Crate");
    headset.state.touching = true;
    // The right side turns to page 2, the left side closes from that last page, and the third
    // touch finds no open sign and turns the rig.
    for (const Vec2& touch : {Vec2(0.9f, 0.5f), Vec2(0.1f, 0.5f), Vec2(0.9f, 0.5f)}) {
        headset.state.touchPosition = touch;
        Click();
    }
    EXPECT_THAT(Journal::Take(), ElementsAre("Sign open", "Sign next", "Sign close"));
    EXPECT_THAT(TransformOf("Rig").Rotation(), IsTurnedLike(AngleAxis(20.0f, kUp)));  // by the last, once it closed
    EXPECT_FALSE(Snake().IsBited());
}

TEST_F(ActionTest, ClicksPageASignboardAndAnyOtherActionDismissesIt) {
    for (const char* name : {"Sign", "Sign", "Sign"}) ClickOn(name);
    EXPECT_THAT(Journal::Take(), ElementsAre("Sign open", "Sign next", "Sign close"));

    // Post has no signboard of its own and opens that of its parent, so clicking it dismisses Sign
    // and opens it again. Mute has none to open: its first click only dismisses Elder, its second
    // leaves no line.
    for (const char* name : {"Sign", "Post", "Elder", "Mute", "Mute"}) ClickOn(name);
    EXPECT_THAT(Journal::Take(),
                ElementsAre("Sign open", "Sign dismiss", "Sign open", "Sign dismiss", "Elder open", "Elder dismiss"));

    Get<FakeSignboard>("Sign").isArmed = true;
    for (const char* name : {"Sign", "Sign"}) ClickOn(name);
    // The interruption left Sign open on page 1, so it is destroyed while open. Elder must then
    // open without a dismissal of the lost sign.
    Find("Sign").Destroy();
    for (const char* name : {"Elder", "Crate"}) ClickOn(name);
    EXPECT_THAT(Journal::Take(),
                ElementsAre("Sign open", "Sign interrupt", "Elder open", "Elder dismiss", "Crate bitten"));
}

TEST_F(ActionTest, DuringAFastTravelTalkOnlyThatSignboardReacts) {
    ClickOn("Sign");
    // Drops "Sign open", so that the check below covers just the clicks made during the talk.
    Journal::Take();
    Bus().SendFastTravelReleaseResult(PlayerEventKey::FASTTRAVEL_TALK_START, FastKey::NoSet);
    for (const char* name : {"Crate", "Elder"}) ClickOn(name);
    EXPECT_THAT(Journal::Take(), IsEmpty());

    ClickOn("Sign");
    // With the talk over, the crate's click works as usual again: it dismisses the sign, which is
    // on page 2, and bites.
    Bus().SendFastTravelReleaseResult(PlayerEventKey::FASTTRAVEL_TALK_END, FastKey::NoSet);
    ClickOn("Crate");
    EXPECT_THAT(Journal::Take(), ElementsAre("Sign next", "Sign dismiss", "Crate bitten"));
}

}  // namespace
