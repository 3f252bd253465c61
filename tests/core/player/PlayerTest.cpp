/*
 * Runs the player rig through a small scene and checks where it lands, what it announces while it
 * moves, how it flies and how a fast travel point opens. A helper unloads the previous copy of the
 * scene before it loads a new one, so calling it again stands for a later visit to the stage.
 * Progress lives in the model store and outlasts such a reload, while the scene's objects are
 * built anew and must be looked up again.
 */
#include "core/player/DebugOption.h"
#include "core/player/FastTravelPoint.h"
#include "core/player/Player.h"
#include "core/progress/UserDataModel.h"
#include "engine/particles/ParticleSystem.h"
#include "support/GameTest.h"

using namespace engine;
using namespace QZ::System;
using testing::ElementsAre;
using Tuvesk::Vuvorire::Utility::Fade;

namespace {

// The places differ in x, so one coordinate tells which was chosen: 1 is neither main nor named, 2
// is the main anchor, 3 is Cave and 4 is the fast travel point. The main anchor's turn of 90
// degrees enters into the orientation and flying tests.
constexpr const char* kStage = R"(
- name: Rig
  components: {Player: {_camera: Eye}}
  children: [{name: Eye, components: {Camera: , Fade: }}]
- {name: Unnamed, position: [1, 0, 0], components: {StartAnchor: {_isMainStartAnchor: false}}}
- {name: Main, position: [2, 0, 0], rotation: [0, 90, 0], components: {StartAnchor: {_anchorID: Beach}}}
- {name: Side, position: [3, 0, 0], components: {StartAnchor: {_anchorID: Cave, _isMainStartAnchor: false}}}
- name: Mushroom
  position: [4, 0, 0]
  components:
    FastTravelPoint: {_fastKey: ST02_FT01, _fastTravelKinoko: ., _doorObj: Door}
    FastTravelKinoko: {_openParticle: Burst, _openedParticle: Glow, _tutorialUIObj: Hint}
  children:
    - {name: Door}
    - {name: Hint, active: false}
    - {name: Burst, components: {ParticleSystem: {playOnAwake: false}}}
    - {name: Glow, components: {ParticleSystem: {playOnAwake: false, loop: true}}}
)";

class PlayerTest : public GameTest {
protected:
    void Arrive() {
        Scenes::Get().Unload("Test");
        Step();
        EnterStage();
        Load(kStage);
        MakeStageReady();
    }
    void WaitForLight() {
        // A fade does not begin in the frame that asks for it, so polling at once could find no
        // fade and return too early.
        Step(3);
        ASSERT_TRUE(StepUntil([] { return !Player::GetPlayer()->IsFadeExec(); }));
        EXPECT_EQ(Get<Fade>("Eye").Alpha(), 0.0f);
    }
    void Listen() {
        // The three sources write into one list, which keeps their order relative to each other.
        // The last one belongs to the current player, so the rig must be loaded before this is
        // called.
        Bus().SystemEventKeyDispatcher.Add([this](SystemEventKey key) { heard.push_back(EnumName(key)); });
        Bus().PlayerEventKeyDispatcher.Add([this](PlayerEventKey key) { heard.push_back(EnumName(key)); });
        Player::GetPlayer()->OnMoveCancelled.Add([this] { heard.emplace_back("cancelled"); });
    }
    Vec3 RigPosition() { return TransformOf("Rig").Position(); }

    std::vector<std::string_view> heard;
};

TEST_F(PlayerTest, AnAnchorIdServesOneEntryAndThenTheMainAnchorDoes) {
    // Cave is the ID of an anchor, ST02_FT01 is the key of a fast travel point, and Nowhere
    // matches nothing, which leads to the main anchor at 2.
    for (const auto& [id, x] : {std::pair("Cave", 3.0f), std::pair("ST02_FT01", 4.0f), std::pair("Nowhere", 2.0f)}) {
        SCOPED_TRACE(id);
        const auto stage = ModelAllocator::GetOrCreateModel<StageDataModel>("ST02");
        stage->StartAnchorID = id;
        stage->Apply();
        Arrive();
        EXPECT_EQ(RigPosition().x, x);
        Arrive();
        EXPECT_EQ(RigPosition().x, 2.0f);
    }
}

TEST_F(PlayerTest, ARigThatComesIntoAReadyStageIsPlacedAndFadesIn) {
    // Here the stage is ready before the rig exists, the reverse of the order in Arrive.
    MakeStageReady();
    Load(kStage);
    Step();
    EXPECT_EQ(Get<Fade>("Eye").Alpha(), 1.0f);
    WaitForLight();
    EXPECT_THAT(RigPosition(), IsNear({2, 0, 0}));
}

TEST_F(PlayerTest, AMoveIsAnnouncedInOrderAndASecondReplacesTheFirst) {
    const struct {
        int framesBetween;
        std::vector<std::string_view> heard;
    } kCases[] = {
        {5,
         {"MOVE_READY", "FadeOutBegin", "MOVE_READY", "FadeOutBegin", "FadeOutEnd", "MOVE_START", "FadeInBegin",
          "FadeInEnd", "MOVE_END"}},
        // In the same frame the first has not begun to fade out.
        {0,
         {"MOVE_READY", "MOVE_READY", "FadeOutBegin", "FadeOutEnd", "MOVE_START", "FadeInBegin", "FadeInEnd",
          "MOVE_END"}},
    };
    for (const auto& moves : kCases) {
        SCOPED_TRACE(moves.framesBetween);
        // With a new game and an empty list for each case, Listen is called once per game and
        // events of the first case cannot turn up in the second.
        RestartGame();
        heard.clear();
        Arrive();
        WaitForLight();
        Listen();
        Player::GetPlayer()->MoveTo({5, 0, 0});
        Step(moves.framesBetween);
        Player::GetPlayer()->MoveTo({6, 0, 0}, Euler(0, 10, 0));
        WaitForLight();
        // Neither list has "cancelled" in it: a move that replaces another does not count as a
        // cancellation.
        EXPECT_EQ(heard, moves.heard);
        EXPECT_THAT(RigPosition(), IsNear({6, 0, 0}));
        EXPECT_THAT(TransformOf("Rig").Rotation(), IsTurnedLike(Euler(0, 10, 0)));
    }
}

TEST_F(PlayerTest, AnotherFadeCancelsAMoveAndSaysSo) {
    Arrive();
    WaitForLight();
    Listen();
    Player::GetPlayer()->MoveTo({5, 0, 0});
    Step(5);
    Player::GetPlayer()->StartFade(Player::CreateFadeOutIn(0.1f, 0.1f, 0.1f));
    WaitForLight();
    // There is no MOVE_START, and the rig still stands at 2, because a move shifts the rig only
    // after its fade-out has ended.
    EXPECT_THAT(heard, ElementsAre("MOVE_READY", "FadeOutBegin", "cancelled"));
    EXPECT_THAT(RigPosition(), IsNear({2, 0, 0}));
}

TEST_F(PlayerTest, ARigDestroyedInMidMovePostsNothingMore) {
    Arrive();
    Player::GetPlayer()->MoveTo({5, 0, 0});
    Step(5);
    // Listening starts in mid-move, so that what was posted before the destruction is not counted.
    Listen();
    Find("Rig").Destroy();
    StepSeconds(2.0f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(PlayerTest, TheControllersOrientationTurnsWithTheRig) {
    headset.state.controller = Euler(0, 5, 0);
    Step();
    // No rig is loaded yet, so this is the controller's own turn.
    EXPECT_THAT(Player::Orientation(), IsTurnedLike(Euler(0, 5, 0)));
    Arrive();
    Player::GetPlayer()->RightRotate();
    // The anchor gives 90 degrees, the right turn 20 and the controller 5, which makes 115.
    EXPECT_THAT(Player::Orientation(), IsTurnedLike(Euler(0, 115, 0)));
}

TEST_F(PlayerTest, ALongClickFliesOnlyInFlyMode) {
    Arrive();
    headset.state.click = true;
    StepSeconds(2.0f);
    EXPECT_THAT(RigPosition(), IsNear({2, 0, 0}));
    QZ::DebugCheck::DebugOption::SetUseFlyMode(true);
    // The click has been held for two seconds and is long already, so flight starts without
    // another wait and covers about three units, from 2 to 5.05.
    StepSeconds(1.0f);
    EXPECT_THAT(RigPosition(), IsNear({5.05f, 0, 0}, 0.1f));
}

TEST_F(PlayerTest, FlyingGoesAsFarInASecondAtEveryFrameRate) {
    for (const int rate : {30, 60, 72, 120, 144}) {
        SCOPED_TRACE(rate);
        // The frame time is set before the restart, so that the new game runs at this rate from
        // its start.
        settings.frameTime = 1.0f / static_cast<float>(rate);
        RestartGame();
        Arrive();
        QZ::DebugCheck::DebugOption::SetUseFlyMode(true);
        headset.state.click = true;
        StepSeconds(2.0f);
        // Released here, so that the next rate does not begin with the button held.
        headset.state.click = false;
        Step();
        // It rests for the long click's second, then goes three units in the next, give or take a frame of waiting.
        EXPECT_THAT(RigPosition(), IsNear({5, 0, 0}, 0.25f));
    }
}

TEST_F(PlayerTest, AFastTravelPointIsPaidForOnceAndStaysOpen) {
    Arrive();
    const auto model = Get<FastTravelPoint>("Mushroom").GetFastTravelModel();
    const auto user = ModelAllocator::UnsafeGetOrModel<UserDataModel>();
    // One more than the price: paying once leaves 1, and paying twice would show in the amount.
    // The change takes effect without Apply, since this getter hands out the stored model and not
    // a clone.
    user->SetCrystalAmount(model->UnlockCrystal + 1);
    EXPECT_TRUE(Find("Door").IsActive());

    Get<FastTravelPoint>("Mushroom").ReleaseFastTravelPoint();
    EXPECT_FALSE(Find("Door").IsActive());
    EXPECT_TRUE(Get<ParticleSystem>("Burst").IsPlaying());

    Arrive();
    EXPECT_EQ(user->CrystalAmount(), 1);
    // The scene text loads the door active, so the point itself has to hide it again from the
    // stored state. It then shows the lasting glow without repeating the burst.
    EXPECT_FALSE(Find("Door").IsActive());
    EXPECT_TRUE(Get<ParticleSystem>("Glow").IsPlaying());
    EXPECT_FALSE(Get<ParticleSystem>("Burst").IsPlaying());
    EXPECT_THAT(model->Position(), IsNear({4, 0, 0}));
}

TEST_F(PlayerTest, TheFastTravelHintAppearsInTheDarkUntilFastTravelHasBeenUsed) {
    for (const bool wasUsed : {false, true}) {
        ModelAllocator::UnsafeGetOrModel<UserDataModel>()->HasFastTravelUsed = wasUsed;
        Arrive();
        bool isDark = false;
        // The first callback runs when the screen is dark, which is the moment at which the hint
        // is checked.
        Get<FastTravelPoint>("Mushroom").DoFadeProcess([&] { isDark = true; }, {});
        ASSERT_TRUE(StepUntil([&] { return isDark; }));
        EXPECT_EQ(Find("Hint").IsActive(), !wasUsed);
    }
}

}  // namespace
