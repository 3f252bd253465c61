/*
 * Follows the path of a puzzle result from the plates that judge it, over the bus, to the
 * receivers, checkers and effects that answer it. The fixture records both ends: the flags that
 * reach the dispatcher go into posts, and the begin and end events of a watched reaction go into
 * events. Tests either move boxes on and off a plate or post flags directly, then compare the
 * whole recorded sequence, so an extra event fails as surely as a lost one.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "foundation/pools/ParticleSystemAutoDisable.h"
#include "gimmicks/judging/AABBCheck.h"
#include "gimmicks/judging/GimmickEventCollider.h"
#include "gimmicks/judging/GimmickEventReceiver.h"
#include "support/GameTest.h"

using namespace engine;
using namespace QZ::System;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class JudgingTest : public GameTest {
protected:
    /// A plate with these settings, and the boxes A, B and C away from it.
    void LoadPlate(std::string_view settings) {
        Load(fmt::format(R"(
- {{name: Plate, components: {{BoxCollider: {{isTrigger: true, size: 4}}, GimmickEventCollider: {{{}}}}}}}
- {{name: A, position: [0, 0, 20], components: &box {{BoxCollider: , Body: {{isKinematic: true}}}}}}
- {{name: B, position: [0, 0, 20], components: *box}}
- {{name: C, position: [0, 0, 20], components: *box}}
)",
                         settings));
        // Listens on the bus and not on the plate, so only results that were really sent are
        // recorded.
        Bus().GimmickResultDispatcher.Add([this](const GimmickEventResult& result) { posts.push_back(result.flag); });
    }
    // Moves a box onto the plate or 20 away from it, then gives physics two frames to report the
    // contact or its end.
    void Put(std::string_view box, bool isOnPlate) {
        TransformOf(box).SetPosition({0, 0, isOnPlate ? 0 : 20});
        Step(2);
    }

    // Subscribes before it steps, so whatever the next frame raises is recorded too.
    void Watch(std::string_view name) {
        auto& reaction = Get<GimmickEventReaction>(name);
        reaction.OnCompleteBeginEvent.Add([this] { events.emplace_back("begin"); });
        reaction.OnCompleteEndEvent.Add([this] { events.emplace_back("end"); });
        Step();
    }
    void LoadReceiver(std::string_view settings) {
        Load(fmt::format("- {{name: Door, components: {{GimmickEventReceiver: {{_checkEventId: DOOR_OPEN, {}}}}}}}",
                         settings));
        Watch("Door");
    }
    static void Post(int index, bool flag) { Bus().SendGimmickResult(GimmickEventKey::DOOR_OPEN, index, flag); }

    std::vector<bool> posts;
    std::vector<std::string> events;
};

TEST_F(JudgingTest, APlateNeedsItsExactCountAndPostsOnlyChanges) {
    LoadPlate("_needCollisionNum: 2, _isAutoJudge: true");
    // The count goes 1, 2, 3, 2 while two are needed. One box posts nothing, the second posts
    // true, the third spoils it with false, and its leaving posts true again. The call to Judge
    // finds the same result and stays silent.
    Put("A", true);
    EXPECT_THAT(posts, IsEmpty());
    Put("B", true);
    Put("C", true);
    Put("C", false);
    Get<GimmickEventCollider>("Plate").Judge();
    EXPECT_THAT(posts, ElementsAre(true, false, true));

    // TimeBack drops both boxes from the count while they still stand on the plate. Were their
    // exits subtracted afterwards, the count would fall to -2 and the two returning boxes would
    // bring it only to 0, never to the 2 that posts the last true.
    Get<GimmickEventCollider>("Plate").TimeBack();
    Put("A", false);
    Put("B", false);
    Put("A", true);
    Put("B", true);
    EXPECT_THAT(posts, ElementsAre(true, false, true, false, true)) << "the forgotten boxes' exits do not count";
}

TEST_F(JudgingTest, APlateWithoutAKeyPostsNothing) {
    LoadPlate("_eventID: NoSet, _needCollisionNum: 1, _isAutoJudge: true");
    // This meets the count of one and the next line undoes it, so a plate with a key would have a
    // change to post both times.
    Put("A", true);
    Put("A", false);
    EXPECT_THAT(posts, IsEmpty());
}

TEST_F(JudgingTest, WithoutAutoJudgeOnlyTheFirstFrameAndCallsJudge) {
    LoadPlate("_needCollisionNum: 1, _collider: A, _isSendFailed: false");
    auto& plate = Get<GimmickEventCollider>("Plate");
    // B shares the plate with A, but _collider names A alone. If B counted too, there would be two
    // boxes where exactly one is needed, and no true would come.
    TransformOf("B").SetPosition(kZero);
    Put("A", true);
    EXPECT_THAT(posts, ElementsAre(true));

    Put("A", false);
    // The plate is empty now, so this judgement fails, and _isSendFailed: false keeps the failure
    // off the bus. A's return is then not judged until the next call, which posts a second true.
    plate.Judge();
    Put("A", true);
    EXPECT_THAT(posts, ElementsAre(true));
    plate.Judge();
    EXPECT_THAT(posts, ElementsAre(true, true));
}

TEST_F(JudgingTest, AReceiverNeedsEveryIndexOfItsOwnKey) {
    LoadReceiver("_checkIndexList: [0, 1]");
    Post(0, true);
    // Index 2 is not on the list, and the post below has the right index under another key.
    // Neither may stand in for index 1.
    Post(2, true);
    Bus().SendGimmickResult(GimmickEventKey::SWITCH_ON, 1, true);
    EXPECT_THAT(events, IsEmpty());
    Post(1, true);
    // A repeated true must not begin a second time; losing a single index is then enough for the
    // end.
    Post(1, true);
    Post(0, false);
    EXPECT_THAT(events, ElementsAre("begin", "end"));
}

TEST_F(JudgingTest, CompletionCanBeFinal) {
    LoadReceiver("_checkIndexList: [0], _isReceiveFailed: false");
    // With _isReceiveFailed: false the middle flag is not taken in, so there is no end, and the
    // last true finds the receiver already complete.
    for (const bool flag : {true, false, true}) Post(0, flag);
    EXPECT_THAT(events, ElementsAre("begin"));
}

TEST_F(JudgingTest, CompletionLostAndRegainedWaitsItsWholeDelayAgain) {
    LoadReceiver("_checkIndexList: [0], _delay: 2");
    // The first completion would be due at 2 s but is lost at 1.5 s, and the new one is due at 3.5
    // s. The check at 3.4 s therefore lies past the old time and short of the new one. The loss is
    // told as an end even though no begin came before it.
    Post(0, true);
    StepSeconds(1.5f);
    Post(0, false);
    Post(0, true);
    StepSeconds(1.9f);
    EXPECT_THAT(events, ElementsAre("end"));
    StepSeconds(3.0f);
    EXPECT_THAT(events, ElementsAre("end", "begin"));
}

TEST_F(JudgingTest, ABeginThatADeactivationHeldUpComesOnceAfterwards) {
    for (const bool isOffAtCompletion : {false, true}) {
        RestartGame();
        // The list belongs to the fixture, not to the game, so a restart does not empty it.
        events.clear();
        LoadReceiver("_checkIndexList: [0], _delay: 0.5");
        // In the second round the door is already off when the flag arrives, and it must still
        // take note of it.
        Find("Door").SetActive(!isOffAtCompletion);
        Post(0, true);
        // The first visit keeps the door off for longer than the 0.5 s delay, then leaves it on
        // for 0.6 s, time enough for a whole delay. The second visit repeats this and must not
        // bring another begin.
        for (int visit = 0; visit < 2; ++visit) {
            Find("Door").SetActive(false);
            StepSeconds(1.0f);
            Find("Door").SetActive(true);
            StepSeconds(0.6f);
            EXPECT_THAT(events, ElementsAre("begin")) << isOffAtCompletion;
        }
    }
}

TEST_F(JudgingTest, ACheckerJoinsReceivers) {
    // Each receiver calls the checker's Judge when it completes, so whichever comes last finds
    // both targets complete and no polling is needed.
    Load(R"(
- name: Left
  components:
    GimmickEventReceiver: {_checkEventId: DOOR_OPEN, OnCompleteBeginEvent: Both:GimmickEventChecker.Judge}
- name: Right
  components:
    GimmickEventReceiver: {_checkEventId: DOOR_OPEN, _checkIndexList: [1], OnCompleteBeginEvent: Both:GimmickEventChecker.Judge}
- {name: Both, components: {GimmickEventChecker: {_targets: [Left, Right]}}}
)");
    Watch("Both");
    // Even a false completes Left, because it has no list of indices. Its call to Judge then finds
    // Right incomplete and nothing begins.
    Post(0, false);
    EXPECT_TRUE(Get<GimmickEventReceiver>("Left").IsComplete()) << "it watches no index, so anything will do";
    EXPECT_THAT(events, IsEmpty());
    Post(1, true);
    EXPECT_THAT(events, ElementsAre("begin"));
}

TEST_F(JudgingTest, EffectsPlayWhileComplete) {
    Load(R"(
- name: Shrine
  components:
    EffectSpawnEventReceive:
      {_checkEventId: DOOR_OPEN, _checkIndexList: [0], _particles: [Mist], _spawnPoints: [Wick], _effectKey: BURN}
  children: [{name: Mist, components: {ParticleSystem: {loop: true, rate: 5}}}, {name: Wick, position: [1, 2, 3], scale: 2}]
)");
    // Looks the pooled effect up anew at each call, so the result is empty once the effect has
    // been put away.
    const auto rented = [] { return FindComponent<TembrikLibrary::ParticleSystemAutoDisable>(); };
    Step();
    EXPECT_FALSE(Get<ParticleSystem>("Mist").IsPlaying());

    Post(0, true);
    Step();
    EXPECT_TRUE(Get<ParticleSystem>("Mist").IsPlaying());
    EXPECT_THAT(rented()->GetTransform().Position(), IsNear({1, 2, 3}));
    EXPECT_THAT(rented()->GetTransform().LocalScale(), IsNear({2, 2, 2}));

    Post(0, false);
    // Mist loops and would not end by itself; it stops within the post, before another frame. The
    // rented effect is given up to five seconds to go.
    EXPECT_FALSE(Get<ParticleSystem>("Mist").IsPlaying());
    EXPECT_TRUE(StepUntil([&] { return !rented(); }, 5.0f));
}

TEST_F(JudgingTest, BoxesOverlapOnlyBeyondTheThresholdOnEveryAxis) {
    Load(R"(
- {name: Own, components: {BoxCollider: , AABBCheck: {_targetCollider: Other}}}
- {name: Other, components: {BoxCollider: }}
)");
    bool overlapped = false;
    Get<AABBCheck>("Own").OnOverlap.Add([&] { overlapped = true; });
    // Every axis has to overlap enough: 0.5 on all three still counts, while 0.7 on y alone is
    // already too far, though x and z coincide.
    for (const auto& [offset, expected] :
         {std::pair{Vec3(0.5f), true}, {{0, 0.7f, 0}, false}, {{0, 0, -1}, false}, {{3, 0, 0}, false}}) {
        // The event can only set the flag, so it has to be cleared before each offset.
        overlapped = false;
        TransformOf("Other").SetPosition(offset);
        Step();
        EXPECT_EQ(overlapped, expected) << testing::PrintToString(offset);
    }
}

}  // namespace
