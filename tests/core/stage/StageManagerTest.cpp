/*
 * Follows a stage through its life: loading behind the loading scene, becoming ready, being
 * cleared, timed, saved and reported. The fixture writes a Common scene with the player's rig,
 * which the loaders bring in beside the stage. Visit enters a stage without loading its scene,
 * while the loading tests go through SceneController or Scenes and step until the stage is ready.
 * Lighting, scene changers and the numbers of analytics keys are checked as well.
 */
#include "core/analytics/Analytics.h"
#include "core/player/Player.h"
#include "core/save/AutoSaveManager.h"
#include "core/stage/SceneChangers.h"
#include "core/stage/SceneLighting.h"
#include "core/stage/StageMapMasterData.h"
#include "core/stage/TimeManager.h"
#include "engine/platform/FileQueue.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

using namespace engine;
using namespace QZ::System;
using testing::ElementsAre;
using Tuvesk::Vuvorire::Utility::SceneController;

namespace {

class StageTest : public GameTest {
protected:
    StageTest() {
        // Written in the constructor, so that it is there before any test loads a stage.
        WriteContent("scenes/Common.yaml", R"(
- name: Rig
  components: {Player: {_camera: Eye}}
  children: [{name: Eye, components: {Camera: , Fade: }}])");
    }

    void Visit(StageKey key, float seconds) {
        EnterStage(key);
        MakeStageReady();
        StepSeconds(seconds);
    }
    static float StageTime() { return TimeManager::Instance()->CurrentTimeData().StagePlayTime; }
    static int Saves() { return AutoSaveManager::Instance()->RequestCount(); }
    // Finishes the queued writes first, or the last events might not be in the file yet. The first
    // line of the log is dropped; a log that does not exist reads as a lone line break and so
    // yields an empty string.
    std::string AnalyticsEvents() {
        FileQueue::Get().Finish();
        const std::string log = ReadFile(settings.dataFolder / "analytics.log").value_or("\n");
        return log.substr(log.find('\n') + 1);
    }
};

TEST_F(StageTest, AGameSceneLoadsItsPlaceBehindTheLoadingScene) {
    WriteContent("templates/mist.yaml", "{name: Mist, position: [9, 9, 9]}");
    WriteContent("places/Stage2.yaml",
                 "{_sceneName: Stage2, _stageKey: ST02, _cameraFar: 250, _fogObject: templates/mist}");
    WriteContent("scenes/Stage2.yaml",
                 "- {name: Start, position: [1, 2, 3], components: {StartAnchor: , FogController: }}");
    // Gives the change a previous scene, so that IsPrevSceneHome has something to report, and
    // accounts for the first of the two saves counted at the end.
    Visit(StageKey::HOME, 0.0f);
    std::vector<std::string_view> heard;
    Stages().OnReady.Add([&] { heard.emplace_back("ready"); });
    Bus().SystemEventKeyDispatcher.Add([&](SystemEventKey key) {
        // Other system events are dispatched as well; only those whose names start with "Scene"
        // matter to the order checked here.
        if (EnumName(key).starts_with("Scene")) heard.push_back(EnumName(key));
    });

    SceneController::Instance()->ChangeScene(QZ::UI::StageMapMasterData::GetValue(2).SceneName);
    ASSERT_TRUE(StepUntil([] { return Scenes::Get().Find("Loading") != nullptr; }));
    // While the loading scene is up, the sound is muted, the stage is not ready and the fog is
    // off. All three must be undone by the end.
    EXPECT_TRUE(Hub().IsMasterVolumeOff());
    EXPECT_FALSE(Stages().IsReady());
    EXPECT_FALSE(Environment::Get().fog);
    ASSERT_TRUE(StepUntil([&] { return Get<Text>("Percent").GetText() == "100%"; }));

    ASSERT_TRUE(StepUntil([] { return Stages().IsReady(); }));
    // The stage is ready before SceneLoadEnd is sent, so listeners to that event may rely on a
    // ready stage.
    EXPECT_THAT(heard, ElementsAre("SceneLoadBegin", "ready", "SceneLoadEnd"));
    EXPECT_FALSE(Scenes::Get().Find("Loading"));
    EXPECT_TRUE(Environment::Get().fog);
    EXPECT_TRUE(Stages().IsPrevSceneHome());
    EXPECT_EQ(Saves(), 2);
    EXPECT_EQ(Get<Camera>("Eye").FarClip(), 250.0f);
    EXPECT_THAT(TransformOf("Rig").Position(), IsNear({1, 2, 3}));
    // The template puts the mist at 9, 9, 9; the place's fog object is moved to where the player
    // starts.
    EXPECT_THAT(TransformOf("Mist").Position(), IsNear({1, 2, 3}));
}

TEST_F(StageTest, ALoaderWaitsForAHubThatIsStillFillingItsPools) {
    WriteContent("scenes/Stage2.yaml", "[]");
    Restart();
    Load(
        "- {template: templates/system/hub, overrides: {Hub: {components: {SystemManager: {_isStartSplashScene: "
        "true}}}}}");
    SceneController::Instance()->ChangeScene("GameScene2");
    Step(2);
    // Guards the test itself: if the hub were ready by now, the loader would have had nothing to
    // wait for.
    ASSERT_FALSE(Hub().IsReady());
    EXPECT_TRUE(StepUntil([] { return Stages().IsReady(); }));
}

TEST_F(StageTest, ASceneWithTheBootTemplateIsAStageByItselfAndCanBeReloaded) {
    WriteContent("scenes/Yard.yaml", R"(
- template: templates/system/stage-boot
- {name: Start, position: [1, 2, 3], components: {StartAnchor: }})");
    Restart();
    // The second round loads the scene over a game that has already run it. The stage must become
    // unready again, and each visit adds one save, so the count equals the visit's number.
    for (int visit = 1; visit <= 2; ++visit) {
        Scenes::Get().Load("Yard");
        Step();
        EXPECT_FALSE(Stages().IsReady());
        ASSERT_TRUE(StepUntil([] { return Stages().IsReady(); }));
        EXPECT_THAT(TransformOf("Rig").Position(), IsNear({1, 2, 3}));
        EXPECT_EQ(Saves(), visit);
    }
}

TEST_F(StageTest, EveryClearSavesAndIsRaisedButOnlyTheFirstIsReported) {
    int clears = 0;
    Stages().OnClear.Add([&] { ++clears; });
    // Even this clear is raised and saved, but there is no stage to report it for.
    Stages().ClearStage();  // with no stage at all
    Visit(StageKey::ST02, 2.5f);
    const bool logging = Log::IsEnabled();
    // The message reaches stderr only while logging is on. The former setting is put back so that
    // other tests are not affected.
    Log::SetEnabled(true);
    testing::internal::CaptureStderr();
    Stages().ClearStage();
    const std::string log = testing::internal::GetCapturedStderr();
    Log::SetEnabled(logging);
    // The value is the stage time in whole seconds: 2.5 seconds of play are reported as 2.
    EXPECT_THAT(log, testing::HasSubstr("[ST02] Category: Stage, Action: Clear, value: 2\n"));
    Stages().ClearStage();

    EXPECT_TRUE(Stages().IsCleared());
    EXPECT_EQ(clears, 3);
    // Three clears and the visit itself make four saves, while the log holds one event.
    EXPECT_EQ(Saves(), 4);
    EXPECT_EQ(AnalyticsEvents(), "event\tStage\tClear\tST02\t2\n");
}

TEST_F(StageTest, BeatingTheBossClearsTheKeep) {
    Visit(StageKey::BOSS, 0.0f);
    // BOSS has no stage model of its own, so clearing the game has to credit ST06. The second call
    // must not report it again.
    EXPECT_FALSE(Stages().TryGetCurrentStageModel());
    Stages().ClearGame();
    Stages().ClearGame();
    EXPECT_TRUE(ModelAllocator::TryGetModel<StageDataModel>("ST06")->IsCleared);
    EXPECT_EQ(AnalyticsEvents(), "event\tStage\tClear\tST06\t0\n");
}

TEST_F(StageTest, StageTimeRunsOnThroughTheKeepAndPausesWithoutAGameScene) {
    Load("[]", "GameScene6");
    Visit(StageKey::ST06, 1.0f);
    Scenes::Get().Unload("GameScene6");
    // This second is not counted, as the game scene has been unloaded. Of the three seconds run so
    // far two remain, and moving from ST06 to ST07 does not reset them; going to HOME does.
    StepSeconds(1.0f);
    Visit(StageKey::ST07, 1.0f);
    EXPECT_NEAR(StageTime(), 2.0f, 0.05f);
    Visit(StageKey::HOME, 0.5f);
    EXPECT_NEAR(StageTime(), 0.5f, 0.05f);
    // 3725.5 seconds are 3600 + 2 * 60 + 5.5, and the last two digits are hundredths.
    EXPECT_EQ(TimeManager::ToString(3725.5f), "01h02m05s50");
}

TEST_F(StageTest, RunTimeIsHandedOutOnce) {
    StepSeconds(2.0f);
    // Each call returns the time since the one before, so with no step between them the second
    // gets exactly zero.
    EXPECT_NEAR(TimeManager::Instance()->GetSavedDeltaTime(), 2.0f, 0.05f);
    EXPECT_EQ(TimeManager::Instance()->GetSavedDeltaTime(), 0.0f);
}

TEST_F(StageTest, ScenesChangeAfterTheirFadeWhetherDelayedSkippedOrAskedFor) {
    struct Case {
        const char* changer;
        float seconds;
    };
    WriteContent("scenes/Next.yaml", "[]");
    for (const Case& test : {
             // The expected time is the delay plus the fade of 0.5 seconds. Clicks cannot shorten
             // the first case, so it takes 1 + 0.5; in the second a click starts the fade at once,
             // and in the third GoToNext does.
             Case{"NextScene: {_nextSceneName: Next, _camera: ., _delay: 1, _canSkip: false}", 1.5f},
             Case{"NextScene: {_nextSceneName: Next, _camera: ., _autoTransition: false}", 0.5f},
             Case{"SimpleSceneChanger: {_sceneName: Next}", 0.5f},
         }) {
        SCOPED_TRACE(test.changer);
        Restart();
        Load(fmt::format("- {{name: Eye, components: {{Camera: , Fade: , SimpleFader: {{_fadeTime: 0.5}}, {}}}}}",
                         test.changer));
        ASSERT_TRUE(StepUntil([&] {
            // An impatient player must not restart the fade.
            headset.state.click = !headset.state.click;
            if (const auto changer = FindComponent<SimpleSceneChanger>()) changer->GoToNext();
            return Scenes::Get().Find("Next") != nullptr;
        }));
        EXPECT_NEAR(Time::Now(), test.seconds, 0.1f);
    }
}

TEST_F(StageTest, StoredLightingIsImposedAtStart) {
    // The second loader has no data. Its presence must not overwrite what the first one sets.
    Load(
        "- {name: Light, components: {SceneLightingLoad: {_lightDataSet: {fog: false, fogEndDistance: 77}}, "
        "SceneLightingLoad#2: }}");
    Step();
    EXPECT_FALSE(Environment::Get().fog);
    EXPECT_EQ(Environment::Get().fogEnd, 77.0f);
}

TEST_F(StageTest, ALightingRecordTakesInTheReflectionsHaloAndFlareButAppliesOnlyFogAmbienceAndSky) {
    Environment& environment = Environment::Get();
    environment.haloStrength = 0.9f;
    environment.reflectionBounces = 3;
    environment.fogEnd = 120.0f;
    SceneLightingData::RenderSettingsData record;
    // Loading copies the whole state, halo and reflections included. Applying is narrower: of the
    // values changed below, fog and ambience reach the environment, while the halo stays at 0.9
    // and the bounces at 3.
    record.LoadFromRenderSettings();
    EXPECT_EQ(record.haloStrength, 0.9f);
    EXPECT_EQ(record.reflectionBounces, 3);
    EXPECT_EQ(record.fogEndDistance, 120.0f);

    record.haloStrength = 0.1f;
    record.reflectionBounces = 5;
    record.fogEndDistance = 60.0f;
    record.ambientIntensity = 0.5f;
    record.ApplyToScene();
    EXPECT_EQ(environment.fogEnd, 60.0f);
    EXPECT_EQ(environment.ambientIntensity, 0.5f);
    EXPECT_EQ(environment.haloStrength, 0.9f);
    EXPECT_EQ(environment.reflectionBounces, 3);
}

TEST(AnalyticsTest, KeysGiveTheirNumbers) {
    EXPECT_EQ(Analytics::GetStageNumber(StageKey::ST07), 7);
    EXPECT_EQ(Analytics::GetStageNumber(StageKey::BOSS), -1);
    // The number comes from the treasure part of the name, 39, and not from the stage part, 1.
    // Keys that give no number return -1, even ST02_ElG01, which has digits in it.
    EXPECT_EQ(Analytics::GetTreasureNumber(TreasureKey::ST01_TR39), 39);
    EXPECT_EQ(Analytics::GetGimmickNumber(GimmickFlagKey::HOME_GM01), 1);
    EXPECT_EQ(Analytics::GetGimmickNumber(GimmickFlagKey::NoSet), -1);
    EXPECT_EQ(Analytics::GetEloiNumber(EloiKey::ST02_ElG01), -1);
}

}  // namespace
