/*
 * Frees captives by breaking the joint that ties them, and follows what comes of it: the flight to
 * the player, the lock on the snake, the thanks and, for the princess, the cleared stage. All
 * tests but the first start this with BreakTie. Progress is read mostly from the captive's
 * animator accessor, with StepUntil where the moment may vary and StepSeconds where a delay is
 * itself checked.
 */
#include "core/progress/ProgressModels.h"
#include "creatures/accessors/EroiAnimatorAccess.h"
#include "creatures/captives/EroiBehavior.h"
#include "creatures/captives/StagePrincessEroiBehavior.h"
#include "creatures/framework/PelmuBiteInteraction.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Joint.h"
#include "gimmicks/utility/Eloi.h"
#include "support/LiveSnakeTest.h"

using namespace engine;
using namespace QZ::Pelmu;
using namespace QZ::System;
using QZ::Accessors::EroiAnimatorAccess;

namespace {

constexpr std::string_view kCaptive = R"(
- template: templates/creatures/captive
  position: [0, 0, 12]
  rotation: [0, 180, 0]
  overrides: {Tuftling: {components: {Eloi: {_eloiKey: ST02_El01}}}}
)";

class RescueTest : public LiveSnakeTest {
protected:
    /// The joint gives way by itself, as when something heavy is thrown at the captive.
    void BreakTie() {
        // With a break force of zero any load parts the joint, but that happens during a physics
        // step. The tests read the outcome right after this call, so the steps belong here. The
        // joint is found by name, which suits scenes with one captive.
        Get<Joint>("Tie").SetBreakForce(0.0f);
        Step(2);
    }
    // Inactive objects are found as well, so false means that the object is gone and not merely
    // switched off.
    bool Exists(std::string_view path) { return FindObject(path, Inactive::Include) != nullptr; }
    EroiAnimatorAccess& Access(const std::string& captive) {
        return Get<EroiAnimatorAccess>(captive + "/Prisoner/Tuftling/Figure");
    }
};

TEST_F(RescueTest, ABiteStartlesOnlyTheNeighboursAndLettingGoCalmsTheCaptive) {
    Begin(R"(
- {name: Bitten, template: templates/creatures/captive, position: [0, 0, 12], rotation: [0, 180, 0]}
- {name: Near, template: templates/creatures/captive, position: [4, 0, 12]}
- {name: Far, template: templates/creatures/captive, position: [-11, 0, 12]}
)");
    ASSERT_TRUE(Bite("Bitten/Prisoner/Tuftling"));
    EXPECT_TRUE(Access("Bitten").IsBitten());
    // The startle reaches a captive 4 units from the bitten one but not one 11 units away.
    EXPECT_TRUE(Access("Near").IsSurprise());
    EXPECT_TRUE(Access("Far").Is_Restraint());
    EXPECT_FALSE(Get<PelmuBiteInteraction>("Bitten/Prisoner/Tuftling").CanInteraction());

    ASSERT_TRUE(LetGo());
    EXPECT_TRUE(Access("Bitten").Is_Restraint());
    EXPECT_TRUE(Get<PelmuBiteInteraction>("Bitten/Prisoner/Tuftling").CanInteraction());
}

TEST_F(RescueTest, TheSnakeIsLockedUntilTheCaptiveHasFacedAndThankedThePlayer) {
    // The instance gets no name of its own here and is reached as "Captive" below.
    Begin(kCaptive);
    BreakTie();
    EXPECT_FALSE(Get<EroiBehavior>("Tuftling").EnableBite());
    EXPECT_TRUE(Snake().IsDisableActionController());

    ASSERT_TRUE(StepUntil([&] { return Access("Captive").IsDelighted(); }, 2.0f));
    StepSeconds(1.0f);
    // One second into the thanks the captive has come from z = 12 to 4.5 and looks back along -z.
    // The lock has to hold through this, and opens shortly after the ascension begins.
    EXPECT_THAT(TransformOf("Tuftling").Position(), IsNear({0.0f, 3.4f, 4.5f}));
    EXPECT_THAT(TransformOf("Tuftling").Forward(), IsNear({0.0f, 0.0f, -1.0f}, 0.2f));
    EXPECT_TRUE(Snake().IsDisableActionController());

    ASSERT_TRUE(StepUntil([&] { return Access("Captive").IsAscension(); }, 4.0f));
    StepSeconds(0.2f);
    EXPECT_FALSE(Snake().IsDisableActionController());
}

TEST_F(RescueTest, ACaptiveThanksInItsOwnVoice) {
    const std::pair<const char*, const char*> cases[] = {
        {"Man", "man-cheer"}, {"Boy", "boy-cheer"}, {"Girl", "girl-cheer"}, {"Old", "cheer"}};
    for (const auto& [voice, sound] : cases) {
        // Without a restart the captive of the previous case would still be there, and BreakTie
        // looks up the joint by its name.
        RestartGame();
        // The braces of the scene text are doubled because fmt takes a single pair as a
        // placeholder; the one left single receives the voice.
        Begin(fmt::format(R"(
- template: templates/creatures/captive
  position: [0, 0, 12]
  overrides: {{Tuftling: {{components: {{EroiBehavior: {{_voiceType: {}}}}}}}}}
)",
                          voice));
        const auto clip = Resources::Load<AudioClip>(fmt::format("sounds/voice/{}", sound));
        // Compares the clip a source has been given, and does not ask whether it is sounding.
        const auto playsIt = [&](const Ref<AudioSource>& source) { return source->Clip() == clip; };
        BreakTie();
        EXPECT_TRUE(StepUntil([&] { return std::ranges::any_of(FindComponents<AudioSource>(), playsIt); }, 2.0f))
            << voice;
    }
}

TEST_F(RescueTest, ARescueRunsToItsEndWithoutASnake) {
    EnterStage();
    // Takes the place of Begin: a player with a camera, but no snake. The stage is made ready once
    // both scenes are loaded.
    Load("- {name: Rig, components: {Player: {_camera: Eye}}, children: [{name: Eye, components: {Camera: , Fade: }}]}",
         "Common");
    Load(kCaptive);
    MakeStageReady();
    BreakTie();

    // The release is noted in the model as soon as the tie breaks, well before the prisoner's
    // object goes. The post stays behind.
    EXPECT_TRUE(Get<Eloi>("Tuftling").Model()->HasReleased);
    EXPECT_TRUE(StepUntil([&] { return !Exists("Prisoner"); }, 10.0f));
    EXPECT_TRUE(Exists("Post"));
}

TEST_F(RescueTest, ThePrincessClearsTheStageOnArrivalAndTheCelebrationFollows) {
    Begin("- {template: templates/creatures/goal, position: [0, 0, 12]}");
    int goals = 0;
    // The comparison adds 1 for Goal and 0 for any other key, so the final count of 1 means that
    // the goal was announced exactly once.
    Bus().SystemEventKeyDispatcher.Add(&Hub(), [&](SystemEventKey key) { goals += key == SystemEventKey::Goal; });
    BreakTie();
    EXPECT_FALSE(Stages().IsCleared());

    ASSERT_TRUE(StepUntil([] { return Stages().IsCleared(); }, 2.0f));
    // The celebration begins between 1.9 and 1.9 + 0.4 = 2.3 seconds after the stage is cleared.
    // The snake stays locked here, unlike after an ordinary rescue.
    StepSeconds(1.9f);
    EXPECT_FALSE(Find("Celebration").IsActive());
    StepSeconds(0.4f);
    EXPECT_TRUE(Find("Celebration").IsActive());
    EXPECT_TRUE(Get<Animator>("Princess/Figure").CurrentState().IsName("GoalIdle"));
    EXPECT_TRUE(Snake().IsDisableActionController());
    EXPECT_EQ(goals, 1);
}

TEST_F(RescueTest, ABadTriggerIndexIsReportedAndThePrincessCanStillBeFreed) {
    Begin(R"(
- template: templates/creatures/goal
  position: [0, 0, 12]
  overrides: {Princess: {components: {StagePrincessEroiBehavior: {FlyAnimTriggerIndex: 5, GoalTriggerIndex: -1}}}}
)");
    // Both errors come while the scene starts, before the tie is broken: exactly two, in the order
    // of the fields.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("index 5"), testing::HasSubstr("index -1")));
    BreakTie();
    EXPECT_TRUE(StepUntil([] { return Stages().IsCleared(); }, 2.0f));
}

}  // namespace
