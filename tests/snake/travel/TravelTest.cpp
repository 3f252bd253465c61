/*
 * Tests how the player travels between points, from the click through the dark to the arrival, and
 * what a point does to its surroundings while it is occupied. A test builds its scene with
 * `BeginWith`, travels, and checks the eye, the components and the journal, where witnesses, fakes
 * and bus handlers write in the order they are called. `Journal::Take` also empties the journal,
 * so each check covers what happened since the last one. The zone tests add looping sounds and
 * count those still playing after a move.
 */
#include "core/sound/StageSoundManager.h"
#include "core/stage/StageMapMasterData.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "foundation/models/ModelAllocator.h"
#include "snake/PointerTest.h"
#include "snake/travel/IPonPonCollider.h"
#include "snake/travel/PlaySoundPerformance.h"
#include "support/ToneFile.h"

using namespace engine;
using namespace QZ::Action;
using namespace QZ::System;
using QZ::Sound::StageSoundManager;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

// Writes both calls to the journal, so that their place among the notes of the witnesses can be
// checked.
class FakePonPon : public Component, public IPonPonCollider {
    void Hide() override { Journal::Write("pressed"); }
    void Show() override { Journal::Write("sprung"); }
};

/// The player starts on A, with B and C in reach.
class TravelTest : public PointerTest {
protected:
    // `onA` and `onB` are further components for those points, and `more` is further objects.
    // Arguments are inserted as they are, so their braces stay single while those in this text are
    // doubled. C has no witness and leaves no notes.
    void BeginWith(std::string_view onA, std::string_view onB, std::string_view more = "") {
        Begin(fmt::format(R"(
- name: Start
  components: {{StartAnchor: }}
  children:
    - {{name: A, template: templates/travel/move-point, rotation: [0, 90, 0], components: {{Witness: , {}}}}}
- {{name: B, template: templates/travel/move-point, position: [0, 0, 12], components: {{Witness: , {}}}}}
- {{name: C, template: templates/travel/move-point, position: [12, 0, 0]}}
{})",
                          onA, onB, more));
    }

    Vec3 Eye() { return TransformOf("Rig").Position(); }
};

TEST_F(TravelTest, AMoveTellsEveryoneInOrder) {
    BeginWith("", "");
    EXPECT_THAT(Eye(), IsNear({0, 3, 0}));
    EXPECT_THAT(TransformOf("Rig").Forward(), IsNear(kRight));
    Bus().PlayerEventKeyDispatcher.Add([](PlayerEventKey key) { Journal::Write(std::string(EnumName(key))); });
    Bus().SystemEventKeyDispatcher.Add([](SystemEventKey key) { Journal::Write(std::string(EnumName(key))); });
    Bus().PlayerInteractionDispatcher.Add([] { Journal::Write("BITE_START"); });
    AimAt("Start");
    Journal::Take();

    ClickOn("B");
    Step(40);
    // The list below has a single BITE_START and a single move, so this click must add nothing.
    Click();  // in the dark
    WaitForLight();
    std::vector<std::string> heard = Journal::Take();
    EXPECT_EQ(heard.front(), "FOCUS_MOVABLE");
    // The focus may be reported any number of times, so it is checked as the first entry and then
    // taken out of the exact list.
    std::erase(heard, "FOCUS_MOVABLE");
    std::erase(heard, "FadeOutEnd");  // The points hear it first, having been on the bus for longer.
    // Both "will" notes come before the fade, both "did" notes between the fades, when the player
    // is moved, and MOVE_END only after the light is back.
    EXPECT_THAT(heard, ElementsAre("BITE_START", "A will leave for B", "B will arrive from A", "MOVE_READY",
                                   "FadeOutBegin", "A did leave for B", "B did arrive from A", "MOVE_START",
                                   "FadeInBegin", "FadeInEnd", "MOVE_END"));
    EXPECT_THAT(Eye(), IsNear({0, 3, 12}));
    // The player took this direction from A, which is turned by 90 degrees. B is not turned, so
    // the move changes the place and not the view.
    EXPECT_THAT(TransformOf("Rig").Forward(), IsNear(kRight));
    EXPECT_TRUE(Get<Collider>("A").IsEnabled());
    EXPECT_FALSE(Get<Collider>("B").IsEnabled());
}

TEST_F(TravelTest, WhatCarriesThePlayerCannotBeUsedUntilItIsForgotten) {
    BeginWith("", "", R"(
- name: Raft
  position: [-10, -1, 0]
  components: {BoxCollider: , BiteInteraction: }
  children: [{name: Deck, template: templates/travel/move-point, position: [0, 1, 0]}]
)");
    TravelTo("Deck");
    // Deck is a child of Raft, so the player would be pulling at the very thing that carries them.
    ClickOn("Raft");
    EXPECT_TRUE(ShowsBlocked());
    EXPECT_FALSE(Snake().IsBited());

    // The point under the player goes away. Raft must become usable again, and the next move must
    // work without a point to leave.
    Find("Deck").Destroy();
    Step(2);
    EXPECT_FALSE(ShowsBlocked());
    TravelTo("B");
    EXPECT_THAT(Eye(), IsNear({0, 3, 12}));
}

TEST_F(TravelTest, AFadeThatCancelsAMoveLeavesThePlayerFreeWhereTheyWere) {
    BeginWith("", "");
    ClickOn("B");
    // This fade takes the place of the one the move was waiting for. Its callback brings the light
    // back, which `WaitForLight` needs.
    Player::GetPlayer()->StartFade(0.1f, false, [] { Player::GetPlayer()->StartFade(0.1f, true); });
    WaitForLight();
    EXPECT_THAT(Eye(), IsNear({0, 3, 0}));
    // Two "will" notes without a "did" note: the move was announced and then dropped.
    EXPECT_THAT(Journal::Take(), ElementsAre("A will leave for B", "B will arrive from A"));

    TravelTo("B");
    EXPECT_THAT(Eye(), IsNear({0, 3, 12}));
}

TEST_F(TravelTest, APointOnABodyIsBlockedUntilThatRests) {
    BeginWith("", "Body: {useGravity: false, drag: 5}");
    AimAt("B/Gem");
    // Nothing but the drag slows the point, so it is blocked at first and opens by itself once it
    // is slow enough.
    Get<Body>("B").SetVelocity(kForward);
    Click();
    EXPECT_TRUE(ShowsBlocked());
    EXPECT_TRUE(Snake().CanReaction());
    EXPECT_TRUE(StepUntil([this] { return !ShowsBlocked(); }));
    EXPECT_EQ(TargetName(), "B");
}

TEST_F(TravelTest, ARockingPointNeedsMoreCalmToComeToRestThanToStayThere) {
    Load("- {name: Raft, components: {MoveInteractionDeltaThreshold: }}");
    // Moves the raft between `step` and 0, four frames per sample. The sample counts are even, so
    // each run ends at height 0 and the next one starts with a full step.
    const auto isUsableAfterRocking = [this](float step, int samples) {
        for (int i = 0; i < samples; ++i) {
            TransformOf("Raft").SetPosition(kUp * (i % 2 == 0 ? step : 0.0f));
            Step(4);
        }
        return Get<IInteraction>("Raft").CanInteraction();
    };
    // The runs build on each other and their order matters. Steps of 0.5 bring the raft to rest
    // after 28 + 2 samples, but not after 28. Once at rest it bears steps of 1, while 2 wakes it.
    // After that, 40 samples at 1 are not calm enough to rest again, and 40 at 0.5 are.
    EXPECT_FALSE(isUsableAfterRocking(0.5f, 28));
    EXPECT_TRUE(isUsableAfterRocking(0.5f, 2));
    EXPECT_TRUE(isUsableAfterRocking(1.0f, 40));
    EXPECT_FALSE(isUsableAfterRocking(2.0f, 2));
    EXPECT_FALSE(isUsableAfterRocking(1.0f, 40));
    EXPECT_TRUE(isUsableAfterRocking(0.5f, 40));
}

TEST_F(TravelTest, ALockedPointOpensWhenItHitsAStopperAndIsFrozenWhileRidden) {
    BeginWith("", "", R"(
- {name: Stopper, tag: MoveNutsStopper, position: [-10, -5, 0], components: {BoxCollider: }}
- name: Nut
  position: [-10, 4, 0]
  components: {BoxCollider: , Body: , MoveInteractionStatusLock: {_status: Wakeup, _isAnimationDisable: true}}
)");
    EXPECT_FALSE(Get<IInteraction>("Nut").CanInteraction());
    // Time for the nut to fall from 4 to the stopper at -5, which unlocks it.
    StepSeconds(3.0f);
    TravelTo("Nut");
    EXPECT_TRUE(Get<Body>("Nut").IsKinematic());
    TravelTo("B");
    EXPECT_FALSE(Get<Body>("Nut").IsKinematic());
}

TEST_F(TravelTest, AnAnimatedPointIsPressedDownUntilAForcedReturn) {
    registry.Add<FakePonPon>();
    BeginWith("", "", R"(
- name: Mushroom
  position: [-10, 0, 0]
  components:
    BoxCollider:
    Animator: {graph: {parameters: {Ridden: false}, states: {Idle: }}}
    FakePonPon:
    MoveInteraction: {_animator: ., _triggerName: Ridden}
)");
    TravelTo("Mushroom");
    EXPECT_TRUE(Get<Animator>("Mushroom").GetBool("Ridden"));
    // A's witness has written here too, hence `Contains`. Taking the journal leaves only the
    // forced return for the last check.
    EXPECT_THAT(Journal::Take(), testing::Contains("pressed"));

    Snake().CurrentSnakeActionController()->ForcePerformAction(Get<IInteraction>("B"), PerformType::ForceReturn);
    WaitForLight();
    EXPECT_THAT(Eye(), IsNear({0, 3, 12}));
    EXPECT_FALSE(Get<Animator>("Mushroom").GetBool("Ridden"));
    // Mushroom has no witness, so its own leaving is not noted. It springs back between the two
    // notes of B.
    EXPECT_THAT(Journal::Take(), ElementsAre("B will arrive from Mushroom", "sprung", "B did arrive from Mushroom"));
}

TEST_F(TravelTest, WhatAPointChangesLastsOnlyWhileThePlayerIsOnIt) {
    BeginWith("", "", R"(
- {name: Loose, position: [50, 0, 0], components: {Body: {useGravity: false}}}
- {name: Fixed, position: [60, 0, 0], components: {Body: {isKinematic: true}}}
- {name: Float, position: [70, 0, 0], components: {Body: {useGravity: false}}}
- name: Lookout
  position: [-10, 0, 0]
  components:
    BoxCollider:
    MoveInteractionRigidStop: {_targetRigid: Float}
    BiteFixer: {_rigidbodList: [Loose, Fixed]}
    MovePointCameraSetting: {_cameraFar: 77}
)");
    const auto frozen = [this] {
        return std::vector{Get<Body>("Loose").IsKinematic(), Get<Body>("Fixed").IsKinematic(),
                           Get<Body>("Float").IsKinematic()};
    };
    TravelTo("Lookout");
    EXPECT_THAT(frozen(), testing::Each(true));
    EXPECT_EQ(Get<Camera>("Camera").FarClip(), 77.0f);
    // Changed during the stay, to show that leaving puts back the state from before the arrival:
    // Fixed becomes kinematic again, while Loose and Float are let go.
    Get<Body>("Fixed").SetKinematic(false);
    TravelTo("B");
    EXPECT_THAT(frozen(), ElementsAre(false, true, false));
    EXPECT_EQ(Get<Camera>("Camera").FarClip(), Stages().CurrentCameraFar());
}

TEST_F(TravelTest, AWarpChangesSceneAndLeavesItsAnchorAndNoHandlersBehind) {
    WriteContent("scenes/Beyond.yaml", "- {name: Shore}");
    BeginWith("", "", R"(
- name: Gate
  template: templates/travel/warp-point
  position: [0, 0, -10]
  components:
    WarpInteraction: {_nextSceneName: Beyond, _warpInfo: {TargetStargeKey: ST02, StartAnchorID: Cave}}
    Witness:
    Witness#2:
)");
    ClickOn("Gate/Swirl");
    ASSERT_TRUE(StepUntil([] { return FindObject("Shore") != nullptr; }));
    EXPECT_EQ(ModelAllocator::TryGetModel<StageDataModel>("ST02")->StartAnchorID, "Cave");
    // Gate has two witnesses, yet each of its notes is expected once.
    EXPECT_THAT(Journal::Take(), ElementsAre("A will leave for Gate", "Gate will arrive from A", "A did leave for Gate",
                                             "Gate did arrive from A"));

    // No check follows. These events would run any handler the old scene had left on the bus, and
    // an error from it fails the test when the world ends.
    Bus().SendSystemEventID(SystemEventKey::FastTravelTutorialStart);
    Bus().SendPlayerEventID(PlayerEventKey::MOVE_START);
}

TEST_F(TravelTest, TheGoalClearsTheStageAndLeadsHome) {
    const std::string home = QZ::UI::StageMapMasterData::HomeSceneName();
    WriteContent("scenes/" + home + ".yaml", "- {name: Village}");
    WriteContent("confetti.yaml", "{name: Confetti, position: [0, 2, 0]}");
    BeginWith("", "GoalPerformance: {_goalPrefab: confetti, _parent: .}");
    TravelTo("B");
    EXPECT_TRUE(Stages().IsCleared());
    // The confetti hangs on B at (0, 0, 12), so its own (0, 2, 0) becomes (0, 2, 12). It is still
    // there after 6 seconds, and home must be loaded within 2 more.
    StepSeconds(6.0f);
    EXPECT_THAT(TransformOf("Confetti").Position(), IsNear({0, 2, 12}));
    EXPECT_TRUE(StepUntil([] { return FindObject("Village") != nullptr; }, 2.0f));
}

class ZoneSoundTest : public TravelTest {
protected:
    ZoneSoundTest() {
        WriteContent("tone.wav", ToneFile());
        WriteContent("resources/SoundDataSet.yaml", R"(
Buffer:
  - {SoundKeyName: PH_HOME_ATMOS_1, Output: SE, Clip: tone, IsLoop: true}
  - {SoundKeyName: PH_HOME_ATMOS_2, Output: SE, Clip: tone, IsLoop: true}
  - {SoundKeyName: SE_SNAKE_MOVE, Output: SE}
  - {SoundKeyName: SE_UI_MOVEPOINT, Output: SE}
)");
    }

    /// B and D are in zones with these settings; A and C are in none.
    void BeginZones(std::string_view b, std::string_view d) {
        // The hub first started in a base constructor, before this class wrote its sounds, so the
        // game is started again with them in place.
        RestartGame();
        // Three braces are a literal one around a placeholder: `_oneTimeOnly: true` becomes
        // `{_oneTimeOnly: true}`.
        BeginWith("", fmt::format("PlaySoundPerformance: {{{}}}", b),
                  fmt::format(R"(
- {{name: D, template: templates/travel/move-point, position: [-8, 0, 6], components: {{PlaySoundPerformance: {{{}}}}}}}
- {{name: Sounds, components: {{StageSoundManager: }}}})",
                              d));
    }

    /// The loops that play once all fades are over.
    std::vector<Ref<AudioSource>> LoopsAt(std::string_view point) {
        TravelTo(point);
        StepSeconds(2.5f);
        auto sources = FindComponents<AudioSource>();
        std::erase_if(sources, [](const auto& source) { return !source->IsLooping() || !source->IsPlaying(); });
        return sources;
    }
};

TEST_F(ZoneSoundTest, OneLoopPlaysOnThroughAZoneAndEndsWithIt) {
    // D's list names one key twice, so any draw gives the key that B plays.
    BeginZones("_soundKey: PH_HOME_ATMOS_1", "_soundKeyList: [PH_HOME_ATMOS_1, PH_HOME_ATMOS_1]");
    EXPECT_THAT(LoopsAt("B"), SizeIs(1));
    const auto loops = LoopsAt("D");
    EXPECT_THAT(loops, SizeIs(1));
    // Equal references mean that the same source played on, not that a new one was started with
    // the same key.
    EXPECT_EQ(LoopsAt("B"), loops);
    EXPECT_THAT(LoopsAt("C"), SizeIs(0));
}

TEST_F(ZoneSoundTest, ALoopHandedToAPointThatDrawsAnotherKeyIsStopped) {
    BeginZones("_soundKey: PH_HOME_ATMOS_1",
               "_soundKey: PH_HOME_ATMOS_1, _soundKeyList: [PH_HOME_ATMOS_1, PH_HOME_ATMOS_2]");
    LoopsAt("B");
    EXPECT_THAT(LoopsAt("D"), SizeIs(1));
    // B's loop matches D's `_soundKey`, but D settles on the other key. The single loop counted
    // above shows that the old one was stopped and does not play beside it.
    EXPECT_EQ(StageSoundManager::Instance()->StageSoundKey(), SoundKey::PH_HOME_ATMOS_2);
    EXPECT_THAT(LoopsAt("A"), SizeIs(0));
}

TEST_F(ZoneSoundTest, AOneTimeZonePlaysOnceAndAsksToBeStored) {
    BeginZones("_soundKeyList: [PH_HOME_ATMOS_1], _oneTimeOnly: true", "");
    EXPECT_THAT(LoopsAt("B"), SizeIs(1));
    EXPECT_TRUE(Get<PlaySoundPerformance>("B").NeedsStore());
    // D has the component with no settings, so it is silent and ends B's loop.
    EXPECT_THAT(LoopsAt("D"), SizeIs(0));
    EXPECT_THAT(LoopsAt("B"), SizeIs(0));
}

}  // namespace
