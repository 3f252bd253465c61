/*
 * Plays two story scenes with a live snake: the greeting at home, which happens once per save, and
 * the voyage, where the talk waits for the player's gaze. GoHome builds the home stage and stops
 * short of the greeting; TalkBegins and ListenToTheEnd then carry the talk through.
 */
#include "core/save/SaveDataModel.h"
#include "core/talk/TalkController.h"
#include "support/LiveSnakeTest.h"

using namespace engine;
using namespace QZ::System;

namespace {

constexpr std::string_view kHome = R"(
- {name: Elder}
- {name: Main, position: [9, 3, 0], components: {StartAnchor: }}
- name: FromTutorial
  components: {StartAnchor: {_anchorID: TutorialEnd, _isMainStartAnchor: false}}
  children: [{template: templates/travel/move-point}]
- template: templates/story/first-home
  components: {FirstHomeScene: {_normalVillageHead: /Elder, _startDelay: 5}})";

class StoryScenesTest : public LiveSnakeTest {
protected:
    void GoHome() {
        EnterStage(StageKey::HOME);
        Load("- template: templates/snake/rig", "Common");
        // The rig must already be in place when the home scene loads, and both must have run a few
        // steps before the stage is declared ready.
        Load(kHome);
        Step(3);
        MakeStageReady();
        // Shorter than the start delay of 5 seconds, so the talk has not begun when this returns,
        // and TalkBegins, waiting up to 5 more, will see it start.
        StepSeconds(4.0f);
    }
    [[nodiscard]] bool TalkBegins(float seconds = 5.0f) {
        return StepUntil([&] { return Get<TalkController>("Talk").IsTalking(); }, seconds);
    }
    void ListenToTheEnd() {
        // Twenty clicks are the limit, so a talk that sticks leads to a failed check and not to an
        // endless loop.
        for (int clicks = 0; clicks < 20 && !Get<TalkController>("Talk").HasTalkEnded(); ++clicks) {
            Click();
            StepSeconds(0.4f);
        }
    }
};

TEST_F(StoryScenesTest, TheElderGreetsThePlayerOnceAndTheSnakeWaitsForHim) {
    SaveDataModel::CreateOrLoad();
    GoHome();
    EXPECT_THAT(TransformOf("Rig").Position(), IsNear({0, 3, 0}));
    EXPECT_TRUE(Snake().IsDisableActionController());
    // Find does return inactive objects, as with the Greeter below, so a throw means that the
    // ordinary Elder has been removed and not just hidden.
    EXPECT_ANY_THROW(Find("Elder"));
    ASSERT_TRUE(TalkBegins());
    ListenToTheEnd();
    StepSeconds(2.5f);
    EXPECT_FALSE(Find("Greeter").IsActive());
    EXPECT_FALSE(Snake().IsDisableActionController());
    EXPECT_TRUE(Snake().CanReaction());

    RestartGame();
    // Reads back the save from before the restart. The greeting is on record there, so the player
    // starts at Main, x = 9, and the ordinary Elder stays.
    SaveDataModel::CreateOrLoad();
    Step(3);
    GoHome();
    EXPECT_THAT(TransformOf("Rig").Position(), IsNear({9, 3, 0}));
    EXPECT_FALSE(Find("Greeter").IsActive());
    EXPECT_TRUE(Find("Elder").IsActive());
    EXPECT_FALSE(Snake().IsDisableActionController());
}

TEST_F(StoryScenesTest, OnTheVoyageTheElderSpeaksWhenLookedAtAndTheSceneChangesAfterALongFade) {
    headset.state.head = Euler(60.0f, 0.0f, 0.0f);
    Tuvesk::Vuvorire::Utility::SceneController::Instance()->ChangeScene("GameSceneSailing");
    ASSERT_TRUE(StepUntil([] { return Stages().IsReady(); }));
    // Waits the full five seconds without a talk before the head is turned again.
    EXPECT_FALSE(TalkBegins()) << "looking at the deck";
    headset.state.head = Euler(0.0f, 50.0f, 0.0f);
    EXPECT_FALSE(TalkBegins()) << "looking out to sea";
    headset.state.head = kIdentity;
    ASSERT_TRUE(TalkBegins());

    ListenToTheEnd();
    // Four seconds after the talk the old scene is still there; the next must follow within
    // another 1.5.
    StepSeconds(4.0f);
    EXPECT_TRUE(Scenes::Get().Find("Sailing"));
    EXPECT_TRUE(StepUntil([] { return Scenes::Get().Find("Ending") != nullptr; }, 1.5f));
}

}  // namespace
