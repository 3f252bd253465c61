/*
 * Plays the boss hall without a fight and watches how the stage, the boss's speech bubble and the
 * princess respond to calls and posted event keys. The fixture joins the shared boss scene with a
 * hall that names its turn anchors and break targets, then records the keys posted from there on.
 * Two tests load a further scene on top and work on that.
 */
#include <vector>

#include "core/talk/TalkController.h"
#include "creatures/boss/BossScene.h"
#include "creatures/boss/KingMoloch.h"
#include "creatures/boss/KingMolochStage.h"
#include "creatures/boss/KingMolochTalk.h"
#include "creatures/boss/Princess.h"
#include "engine/animation/Animator.h"
#include "support/GameTest.h"

using namespace engine;
using namespace QZ::AI;

namespace {

// The parameter starts false and breaking sets it to true, so reading it back tells whether the
// object was broken.
constexpr std::string_view kBreakable =
    "{Animator: {graph: {parameters: {Broken: false}, states: {Still: }}}, KingMolochBreakable: {_animInfo: "
    "{ParamType: Bool, ParamName: Broken, BoolValue: true}}}";

class BossArenaTest : public GameTest {
protected:
    void SetUp() override {
        // Plain is a break target without a breakable component, which the stage has to tolerate.
        // The third turn is listed twice with different seats, so that a test can tell which entry
        // is taken.
        Load(fmt::format(R"({0}
- name: Hall
  components:
    KingMolochStage:
      _kingMoloch: /Boss
      _turnAnchors:
        - {{Turn: First, TurnArea: FirstArea, KingMolochAnchor: FirstSeat}}
        - {{Turn: Third, TurnArea: ThirdArea, KingMolochAnchor: ThirdSeat}}
        - {{Turn: Third, TurnArea: ThirdArea, KingMolochAnchor: FirstSeat}}
      _firstAngryBreakTargets: [Pillar, Plain]
      _secondAngryBreakTargets: [Wall]
  children:
    - {{name: FirstArea}}
    - {{name: ThirdArea}}
    - {{name: FirstSeat, position: [0, 2, 10]}}
    - {{name: ThirdSeat, position: [0, 2, 20]}}
    - {{name: Pillar, components: {1}}}
    - {{name: Plain}}
    - {{name: Wall, components: {1}}}
)",
                         kBoss, kBreakable));
        Step();
        // The listener joins after the first step, so keys posted while the scene starts are not
        // recorded.
        Bus().KingMolochEventKeyDispatcher.Add([&](KingMolochEventKey key) { posts.push_back(key); });
    }

    bool IsBroken(std::string_view name) { return Get<Animator>(name).GetBool("Broken"); }

    std::vector<KingMolochEventKey> posts;
};

TEST_F(BossArenaTest, TheAngryBossBreaksTheHallInTwoRoundsAndNoMore) {
    EXPECT_TRUE(Find("FirstArea").IsActive());
    EXPECT_FALSE(Find("ThirdArea").IsActive());
    Bus().SendKingMolochEventID(KingMolochEventKey::ANGRY_ATTACK);
    EXPECT_TRUE(IsBroken("Pillar"));
    EXPECT_FALSE(IsBroken("Wall"));
    Bus().SendKingMolochEventID(KingMolochEventKey::ANGRY_ATTACK);
    EXPECT_TRUE(IsBroken("Wall"));
    // Both lists are used up by now, so a third round must leave the state at the second break.
    Bus().SendKingMolochEventID(KingMolochEventKey::ANGRY_ATTACK);
    EXPECT_EQ(Get<KingMolochStage>("Hall").BreakState(), EnvironmentBreakState::SecondBreak);
}

TEST_F(BossArenaTest, TheThirdTurnTakesItsFirstAnchor) {
    Get<KingMolochStage>("Hall").SetPositionForTurn(Turn::Third);
    // Z 20 is the seat of the first entry for this turn; the second entry would have put the boss
    // at z 10.
    EXPECT_THAT(TransformOf("Boss").Position(), IsNear(Vec3(0, 2, 20)));
    EXPECT_FALSE(Find("FirstArea").IsActive());
    EXPECT_TRUE(Find("ThirdArea").IsActive());
}

TEST_F(BossArenaTest, TheBossTalkPagesOnceAtATimeAndSaysWhenItHasClosed) {
    Load(R"(
- name: Bubble
  components: {KingMolochTalk: {_pivot: Pivot, _talkStringKeies: [HELLO, HELLO]}}
  children:
    - {name: Pivot, children: [{name: Line, components: {RectTransform: , Text: }}]}
)",
         "Bubble");
    Step();
    auto& talk = Get<KingMolochTalk>("Bubble");
    talk.TalkStart();
    // The bubble grows to full scale within this time, and the pivot is what gets scaled.
    StepSeconds(0.3f);
    EXPECT_THAT(TransformOf("Pivot").LocalScale(), IsNear(Vec3(1.0f)));
    talk.Next();
    talk.Next();  // during the turn: ignored
    StepSeconds(1.1f);
    // There are two pages, so a single turn reaches the last one.
    EXPECT_TRUE(talk.HasEnded());
    talk.Next();       // only a warning
    talk.TalkStart();  // no page left: only a warning
    talk.TalkEnd();
    StepSeconds(0.3f);
    EXPECT_FALSE(TransformOf("Pivot").GetObject().IsActive());
    // The key is posted once for the closing, whatever was called past the last page.
    EXPECT_EQ(std::ranges::count(posts, KingMolochEventKey::TALK_END), 1);
}

TEST_F(BossArenaTest, APullBeforeThePrincessIsShownIsKeptForHer) {
    Load(R"(
- name: Princess
  components: {LastPrincessEloi: {_princessBody: Body, _talkController: Talk}}
  children:
    - {name: Body, components: {SphereCollider: , Body: {isKinematic: true}}}
    - {name: Figure, components: {Animator: {graph: {triggers: [Next], states: {Held: , Out: }, transitions: [Held -> Out if Next]}}}}
    - {name: Talk, components: {TalkController: {_pivot: Talk, _talkStringKeies: [HELLO]}}}
)",
         "Princess");
    auto& princess = Get<LastPrincessEloi>("Princess");
    // Hiding comes before the first step, so the princess has not been seen when the pull arrives.
    princess.Hide();
    Step();
    princess.Pull();
    EXPECT_EQ(princess.PullCount(), 1);
    princess.Show();
    Step(3);
    // The figure leaves Held only through the Next trigger, so being in Out proves that the
    // earlier pull was passed on once she was shown.
    EXPECT_TRUE(Get<Animator>("Figure").CurrentState().IsName("Out"));
}

}  // namespace
