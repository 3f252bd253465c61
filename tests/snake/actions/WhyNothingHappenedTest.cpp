/*
 * Aims and clicks at things the neck cannot get and checks the reason given, first by the type of
 * the ring and after the click by the hint. A hint is compared as a StringKey, where NoSet means
 * that there is nothing to say. Refusals are set beside close variants that must stay silent or
 * succeed, so a hint shown too freely fails as well as a missing one.
 */
#include "engine/physics/Joint.h"
#include "engine/ui/Text.h"
#include "snake/pointer/ActionHint.h"
#include "snake/pointer/InteractionReticle.h"
#include "support/LiveSnakeTest.h"

using namespace engine;
using namespace QZ;
using Type = QZ::Action::InteractionReticle::Type;

namespace {

class WhyNothingHappenedTest : public LiveSnakeTest {
protected:
    StringKey Hint() { return ActionHint::Current()->Shown(); }
    Type Ring() { return Get<Action::InteractionReticle>("Reticle").GetReticleType(); }
    // Reads the words on the label, whereas Hint reads the key. Whether they can be seen is a
    // separate matter, told by the panel being active.
    std::string_view HintText() { return Get<Text>("ReasonLine/Panel/Words").GetText(); }
};

struct FarCase {
    const char* name;
    const char* scene;
    // True where distance alone prevents the bite. False does not mean within reach: those cases
    // start no bite either, but a wall, the greater distance of 90 or the lack of an interaction
    // leaves nothing to explain.
    bool isOutOfReach;
};

class FarTargetTest : public WhyNothingHappenedTest, public testing::WithParamInterface<FarCase> {};

INSTANTIATE_TEST_SUITE_P(
    , FarTargetTest,
    testing::Values(
        FarCase{"CrateBeyondReach", "- {name: Far, template: templates/items/crate, position: [0, 0.75, 35]}", true},
        FarCase{"CrateBehindAWall", R"(
- {name: Far, template: templates/items/crate, position: [0, 0.75, 35]}
- {name: Wall, position: [0, 2, 15], components: {BoxCollider: {size: [6, 6, 1]}}}
)",
                false},
        FarCase{"CrateOutOfSight", "- {name: Far, template: templates/items/crate, position: [0, 0.75, 90]}", false},
        FarCase{"BareRockBeyondReach", "- {name: Far, position: [0, 0.5, 35], components: {BoxCollider: }}", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(FarTargetTest, ARingAndAClickSayWhetherItIsOutOfReach) {
    Begin(GetParam().scene);
    Aim("Far");
    EXPECT_EQ(Ring(), GetParam().isOutOfReach ? Type::Err : Type::Default);

    Click();
    // Holds for each case, so the hint is the one difference a click makes.
    EXPECT_EQ(Neck(), NeckStatus::Idle);
    EXPECT_EQ(Hint(), GetParam().isOutOfReach ? StringKey::HINT_TOO_FAR : StringKey::NoSet);
}

TEST_F(WhyNothingHappenedTest, TheHintIsReadInThePlayersLanguageAndGoesAfterAFewSeconds) {
    Begin("- {template: templates/items/crate, position: [0, 0.75, 35]}");
    Aim("Crate");
    Click();
    EXPECT_EQ(HintText(), "Too far to reach. Travel closer first.");
    EXPECT_TRUE(Find("ReasonLine/Panel").IsActive());
    // Half a second of slack beyond the shown time; a panel that stays longer fails the test.
    ASSERT_TRUE(StepUntil([&] { return !Find("ReasonLine/Panel").IsActive(); }, ActionHint::kShownTime + 0.5f));
    EXPECT_EQ(Hint(), StringKey::NoSet);

    // Within reach, the same crate is bitten, and there is nothing to explain.
    TransformOf("Crate").SetPosition({0, 0.75, 12});
    Step(10);
    ASSERT_TRUE(Bite("Crate"));
    EXPECT_EQ(Hint(), StringKey::NoSet);
}

TEST_F(WhyNothingHappenedTest, AButtonOfAScreenCanSayWhyItOpensNothing) {
    // The button calls Say on the ActionHintLine of its own object, so the key comes from the
    // scene and no bite is involved.
    Begin(R"(
- template: templates/ui/event-system
- template: templates/ui/canvas
  position: [0, 3, 8]
  children:
    - name: Shut
      template: templates/ui/button
      components:
        RectTransform: {size: [400, 120]}
        ActionHintLine: {_stringKey: HINT_ISLAND_LOCKED}
        Button: {OnClick: .:ActionHintLine.Say}
)");
    Aim("Shut");
    Click();
    EXPECT_EQ(Hint(), StringKey::HINT_ISLAND_LOCKED);
}

// The neck leaves the body below and to the right of the eye, so a post just right of the line of sight stands in its
// way alone.
TEST_F(WhyNothingHappenedTest, TheNeckIsNotLetThroughAPostToWhatIsSeenBesideIt) {
    // The post is 0.4 wide around x 0.65 and so spans 0.45 to 0.85, clear of the straight line to
    // the crate at x 0.
    Begin(R"(
- {template: templates/items/crate, position: [0, 0.75, 12]}
- {name: Post, position: [0.65, 2, 6], components: {BoxCollider: {size: [0.4, 4, 0.4]}}}
)");
    Aim("Crate");
    EXPECT_EQ(Ring(), Type::Err);
    Click();
    // Gives a neck that wrongly set out the time to show it.
    StepSeconds(0.5f);
    EXPECT_EQ(Neck(), NeckStatus::Idle);
    EXPECT_EQ(Hint(), StringKey::HINT_IN_THE_WAY);

    // With the post gone the same aim succeeds, which proves that nothing else was in the way.
    Find("Post").SetActive(false);
    Step(2);
    EXPECT_EQ(Ring(), Type::Default);
    EXPECT_TRUE(Bite("Crate"));
}

class PullFallsShortTest : public WhyNothingHappenedTest {
protected:
    // Ball hangs on a joint that breaks at a force of 8000. Once it breaks, the Tie object is gone
    // from the scene, which is how the tests tell a torn tie from a whole one.
    void BeginWithTiedBall() {
        Begin(R"(
- name: Perch
  position: [0, 3, 10]
  children:
    - name: Ball
      components: {Body: {mass: 10}, SphereCollider: {radius: 0.7}, BiteInteraction: {_jointType: LockPositionOnly}}
    - {name: Tie, template: templates/creatures/parts/tie, components: {FixedJoint: {connectedBody: Ball, breakForce: 8000}}}
)");
    }
};

TEST_F(PullFallsShortTest, LettingGoOfWhatATieStillHoldsSaysToPullHarder) {
    BeginWithTiedBall();
    ASSERT_TRUE(Bite("Ball"));
    // A raise of 8 degrees stays below the breaking force; the next test tears the tie with 45
    // degrees in less time.
    Swing(0, 8, 0.8f);
    ASSERT_TRUE(LetGo());
    EXPECT_TRUE(FindObject("Tie"));
    EXPECT_EQ(Hint(), StringKey::HINT_PULL_HARDER);
}

TEST_F(PullFallsShortTest, APullThatTearsTheTieHasNothingToSay) {
    BeginWithTiedBall();
    ASSERT_TRUE(Bite("Ball"));
    Swing(0, 45, 0.6f);
    ASSERT_TRUE(StepUntil([&] { return !FindObject("Tie"); }, 1.5f));
    ASSERT_TRUE(LetGo());
    EXPECT_EQ(Hint(), StringKey::NoSet);
}

// The counterpart without a tie: letting go early is no failed pull if nothing else held the
// thing.
TEST_F(PullFallsShortTest, LettingGoOfALooseThingSaysNothing) {
    Begin("- {template: templates/items/crate, position: [0, 0.75, 10]}");
    ASSERT_TRUE(Bite("Crate"));
    ASSERT_TRUE(LetGo());
    EXPECT_EQ(Hint(), StringKey::NoSet);
}

}  // namespace
