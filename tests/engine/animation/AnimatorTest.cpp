/*
 * Plays small animation graphs, written as text in the tests, on a doll with a body and three tail
 * bones, and compares the resulting pose, state and callbacks with worked-out values. A graph is
 * written to the content folder before the scene that names it is loaded, and then time moves
 * either by world steps of a sixtieth of a second or by calling Advance directly. A witness
 * component on the doll records state changes and event calls. Positions in a clip are offsets
 * from the authored pose, so the body's own height of 1 is part of the expected heights.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorAccess.h"
#include "engine/animation/Puppet.h"
#include "engine/animation/SpringBone.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Stands on the same object as the animator and is reached in three ways: state changes through
// the StateBehaviour hooks, clip events through the Say operation, and a clip track that writes
// glow by its described name.
class Witness : public Component, public StateBehaviour {
public:
    static void Describe(Schema<Witness>& schema) {
        schema.Field("glow", &Witness::glow).Operation("Say", &Witness::Say);
    }

    void Say(const std::string& word) { words.push_back(word); }
    // The sign and the path hash go into one list, so a test can check the order of exits and
    // entries together.
    void OnStateEnter(const AnimatorStateInfo& state) override { changes.emplace_back('+', state.fullPathHash); }
    void OnStateExit(const AnimatorStateInfo& state) override { changes.emplace_back('-', state.fullPathHash); }

    float glow = 0.0f;
    std::vector<std::string> words;
    std::vector<std::pair<char, int>> changes;
};

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() { registry.Add<Witness>(); }

    Animator& LoadGraph(std::string_view graph) {
        // The scene refers to the graph by name, so the file has to exist before Load. A second
        // call in one test would overwrite it.
        WriteContent("graph.yaml", graph);
        Load(R"(
- name: Doll
  components: {Animator: {graph: graph}, Witness: }
  children:
    - name: Body
      position: [0, 1, 0]
      children: [{name: Tail1}, {name: Tail2}, {name: Tail3}]
)");
        return Get<Animator>("Doll");
    }

    bool IsIn(std::string_view state) { return Get<Animator>("Doll").CurrentState().IsName(state); }
    Vec3 BodyPosition() { return TransformOf("Body").LocalPosition(); }
    Witness& GetWitness() { return Get<Witness>("Doll"); }
};

TEST(NameHashTest, IsTheSignedCrc32) {
    // 0xCBF43926 is the well-known CRC-32 check value for these nine digits. It is above the
    // largest int, so the hash comes out negative.
    EXPECT_EQ(NameHash("123456789"), static_cast<int>(0xCBF43926u));
}

TEST_F(AnimatorTest, ATriggerWaitsForATransitionAndTheStateChangesAtTheNextStep) {
    Animator& animator = LoadGraph(R"(
triggers: [Hop]
states: {Wake: {length: 0.5}, " Idle": , Hop: }
transitions: [Wake -> Idle, Idle -> Hop if Hop, Hop -> Idle]
)");
    // The trigger is set while Wake plays, and Wake has no transition that uses it. It stays set
    // until Idle is reached. The unknown trigger and state names must leave this course
    // undisturbed.
    animator.SetTrigger("Hop");
    animator.SetTrigger("NoSuchTrigger");
    animator.Play("NoSuchState");
    // Thirty steps are the half second that Wake lasts, so the graph has just reached Idle. The
    // waiting trigger takes it to Hop only on the step after.
    Step(30);
    // The graph writes this state with a leading space and its transitions leave the space out.
    // The full path keeps it, and so does the hash below.
    EXPECT_TRUE(IsIn("Base Layer. Idle"));
    Step();
    EXPECT_TRUE(IsIn("Hop"));
    StepSeconds(2.0f);

    const int wake = NameHash("Base Layer.Wake");
    const int idle = NameHash("Base Layer. Idle");
    const int hop = NameHash("Base Layer.Hop");
    EXPECT_EQ(GetWitness().changes,
              (std::vector<std::pair<char, int>>{
                  {'+', wake}, {'-', wake}, {'+', idle}, {'-', idle}, {'+', hop}, {'-', hop}, {'+', idle}}));
}

TEST_F(AnimatorTest, AnyStateReentersOnATriggerButNotOnASwitchAndTheFirstWrittenWins) {
    Animator& animator = LoadGraph(R"(
triggers: [Hit]
parameters: {Life: 3}
states: {Idle: , Hurt: , Down: }
transitions: [any -> Down if Life < 1, any -> Hurt if Hit]
)");
    animator.SetTrigger("Hit");
    Step(20);
    // Hurt is already playing, so the second trigger must start it again, which shows as a
    // normalized time of exactly 0.
    animator.SetTrigger("Hit");
    Step();
    EXPECT_TRUE(IsIn("Hurt"));
    EXPECT_EQ(animator.CurrentState().normalizedTime, 0.0f);

    animator.SetInteger("Life", 0);
    // The first step enters Down at time 0 and the other 120 are two seconds, or two lengths of a
    // one-second state. Life stays below 1 throughout; had the condition re-entered Down, the time
    // would be near 0.
    Step(121);
    EXPECT_TRUE(IsIn("Down"));
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 2.0f, 1e-4f);
}

TEST_F(AnimatorTest, AParameterRunsAStateBackwardAndOverridesKeepItsTime) {
    Animator& animator = LoadGraph(R"(
parameters: {Speed: 1}
states:
  Reach: {speedBy: Speed, clip: {tracks: {Body: {z: {0: 0, 1: 8, shape: Linear}}}}}
)");
    // The time runs past the last key at 1, where the track holds its end value of 8.
    animator.Advance(1.5f);
    EXPECT_THAT(BodyPosition(), IsNear({0, 1, 8}));

    animator.Play("Reach", 0, 1.0f);
    // Starting from 1, a quarter second at speed -2 takes the time back by 0.5, and halfway along
    // the track z is 4.
    animator.SetFloat("Speed", -2.0f);
    animator.Advance(0.25f);
    EXPECT_THAT(BodyPosition(), IsNear({0, 1, 4}));

    WriteContent("left.yaml", "Reach: {tracks: {Body: {x: {0: 0, 1: -8, shape: Linear}}}}");
    animator.SetOverrides(Resources::Load<ClipOverrides>("left"));
    // The replaced clip carries on from 0.5: 0.125 seconds at speed -2 leads to 0.25, where x is
    // -8 * 0.25 = -2. The new clip has no z track, so z falls back to the authored 0.
    animator.Advance(0.125f);
    EXPECT_THAT(BodyPosition(), IsNear({-2, 1, 0}));
}

TEST_F(AnimatorTest, EventsFireOncePerPassHoweverLongTheStep) {
    Animator& animator = LoadGraph(R"(
states:
  Loop:
    loop: true
    events: {0: {call: Say, with: a}, 0.5: {call: Say, with: b}, 1: {call: Say, with: c}}
  Once: {events: {1: {call: Say, with: end}}}
)");
    std::vector<std::string>& words = GetWitness().words;
    // The three advances add up to 2.25 seconds of a one-second loop. Events therefore fall due at
    // 0, 0.5, 1, then 1, 1.5, 2, then 2, and the last long advance must deliver several of them in
    // order.
    for (const float seconds : {0.5f, 0.5f, 1.25f}) animator.Advance(seconds);
    EXPECT_THAT(words, ElementsAre("a", "b", "c", "a", "b", "c", "a"));

    words.clear();
    animator.Play("Once");
    StepSeconds(3.0f);
    EXPECT_THAT(words, ElementsAre("end"));

    animator.Play("Once", 0, 1.0f);
    Step(2);
    EXPECT_THAT(words, ElementsAre("end")) << "restoring a finished state must not repeat its events";
}

TEST_F(AnimatorTest, BlendsFadesAndLayersMixRelativeToTheAuthoredPose) {
    Animator& animator = LoadGraph(R"(
triggers: [Rest]
parameters: {Mood: 0.25}
states:
  Idle: {blend: Mood, clips: [{tracks: {Body: {x: 4}}}, {tracks: {Body: {x: 8}}}]}
  Rest:
transitions: [Idle -> Rest if Rest fade 0.5]
layers:
  Extra: {additive: true, weight: 0.5, states: {Lift: {tracks: {Body: {y: 2}}}}}
)");
    Step();
    // Mood 0.25 lies a quarter of the way from 4 to 8, which gives x = 5. The extra layer adds
    // half of its 2 to the authored height of 1, which gives y = 2.
    EXPECT_THAT(BodyPosition(), IsNear({5, 2, 0}));
    EXPECT_TRUE(animator.CurrentState(1).IsName("Extra.Lift"));
    animator.SetTrigger("Rest");
    // The first step starts the fade and the next 15 cover half of its 30 frames, so x is halfway
    // from 5 to the authored 0. The layer is not part of the transition and keeps y at 2.
    Step(16);
    EXPECT_THAT(BodyPosition(), IsNear({2.5f, 2, 0}));
    Step(16);
    EXPECT_THAT(BodyPosition(), IsNear({0, 2, 0}));
}

TEST_F(AnimatorTest, WritesOnlyKeyedChannelsAndRestartsWhenReactivated) {
    Animator& animator = LoadGraph(R"(
states:
  Idle: {loop: true, tracks: {Tail1: {yaw: {wave: 10}}}}
  Shine: {tracks: {.: {Witness.glow: [0, 2]}, Tail2: {active: {0: true, 0.5: false}}, Body: {scale: [1, 3]}}}
)");
    animator.Play("Shine");
    // Moved by hand while Shine plays. Neither state has a position track for Body, so the
    // animator must never write this value back.
    TransformOf("Body").SetLocalPosition({7, 7, 7});
    StepSeconds(1.1f);
    EXPECT_EQ(GetWitness().glow, 2.0f);
    EXPECT_FALSE(Find("Tail2").IsActiveSelf());
    EXPECT_THAT(TransformOf("Body").LocalScale(), IsNear({3, 3, 3}));

    // Switching the doll off and on returns the graph to its first state. What Shine had changed
    // on Tail2 and on the body's scale goes back to the authored values, while the position set by
    // hand stays.
    Find("Doll").SetActive(false);
    Find("Doll").SetActive(true);
    Step();
    EXPECT_TRUE(IsIn("Idle"));
    EXPECT_TRUE(Find("Tail2").IsActiveSelf());
    EXPECT_THAT(TransformOf("Body").LocalScale(), IsNear(kOne));
    EXPECT_THAT(BodyPosition(), IsNear({7, 7, 7}));
}

TEST_F(AnimatorTest, AWaveTravelsAlongARunOfBones) {
    LoadGraph("states: {Idle: }");
    WriteContent("wag.yaml", "{loop: true, tracks: {Tail1..3: {yaw: {wave: 20}, lag: 0.25, gain: [1, 2]}}}");
    // The clip is sampled without the animator. At a quarter of the loop the wave is at its peak,
    // so Tail1 turns by 20. Tail2 lags by 0.25 and is at zero. Tail3 lags by 0.5 and is at the
    // negative peak, doubled by a gain that grows from 1 to 2 along the run.
    ClipSampler(Find("Doll"), Resources::Load<AnimationClip>("wag")).Sample(0.25f);
    EXPECT_THAT(TransformOf("Tail1").LocalRotation(), IsTurnedLike(Euler(0, 20, 0)));
    EXPECT_THAT(TransformOf("Tail2").LocalRotation(), IsTurnedLike(kIdentity));
    EXPECT_THAT(TransformOf("Tail3").LocalRotation(), IsTurnedLike(Euler(0, -40, 0)));
}

TEST_F(AnimatorTest, MistakesAreNamed) {
    for (const auto& [graph, message] : {std::pair{"{states: {A: }, transitions: [A -> B]}", "no state \"B\""},
                                         {"{states: {A: }, transitions: [A -> A if Go]}", "no parameter \"Go\""},
                                         {"states: {A: {tracks: {Body: {twist: 1}}}}", "cannot move \"twist\""},
                                         {"states: {A: {events: {2: Say}}}", "outside the clip"}}) {
        // Reading the graph is enough to raise these errors; no scene or animator is involved.
        EXPECT_THAT([text = graph] { ReadValue<AnimatorGraph>(Node::Parse(text, "graph")); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    }

    // A missing bone or operation depends on the object being animated, so it shows up as a logged
    // error when the graph runs. The good track of the same state still applies and lifts the body
    // from 1 to 2.
    LoadGraph("states: {A: {tracks: {Wing: {y: 1}, Body: {y: 1}}, events: {0: Sing}}}");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Wing"), HasSubstr("Sing")));
    EXPECT_THAT(BodyPosition(), IsNear({0, 2, 0}));
}

// Registers two states by full path, layer name included. The graph it is used with has only the
// first.
class DollAccess : public AnimatorAccess {
    void InitialiseEventManager() override {
        AddState({"Base Layer.Idle"});
        AddState({"Base Layer.Dance"});
    }
};

TEST_F(AnimatorTest, AnAccessorReportsAStateThatItsGraphLacks) {
    LoadGraph("states: {Idle: }");
    Find("Doll").AddComponent<DollAccess>();
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Base Layer.Dance")));
}

TEST_F(AnimatorTest, ADampedParameterMovesAlikeInShortAndLongSteps) {
    Animator& animator = LoadGraph("{parameters: {Short: 0, Long: 0}, states: {Idle: }}");
    // Ten steps of 0.05 seconds cover the same time as the single step of 0.5 below. With a
    // damping time of 0.5 both close 1 - 1/e of the gap, about 0.632. Scaling the gap linearly by
    // the step length would make the two differ.
    for (int step = 0; step < 10; ++step) animator.SetFloat("Short", 1.0f, 0.5f, 0.05f);
    animator.SetFloat("Long", 1.0f, 0.5f, 0.5f);
    EXPECT_NEAR(animator.GetFloat("Short"), 0.632f, 1e-3f);
    EXPECT_NEAR(animator.GetFloat("Long"), 0.632f, 1e-3f);
}

TEST_F(AnimatorTest, ASpringBoneTrailsItsParentAndSettles) {
    Load("[{name: Head, children: [{name: Leaf, components: {SpringBone: }}]}]");
    Step();
    TransformOf("Head").SetPosition({0.5f, 0, 0});
    Step();
    // The head jumped towards +x, so the leaf's tip is left behind and leans towards -x.
    EXPECT_LT(TransformOf("Leaf").Up().x, -0.2f);
    StepSeconds(3.0f);
    EXPECT_THAT(TransformOf("Leaf").Rotation(), IsTurnedLike(kIdentity, 0.5f));
}

}  // namespace
