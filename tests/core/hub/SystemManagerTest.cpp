/*
 * Checks the hub's start, its master volume around a scene load, and the event bus it works with.
 * Events are sent by hand and time is stepped, so the tests can look at the state between two
 * frames.
 */
#include "support/GameTest.h"

using namespace engine;
using namespace QZ::System;

namespace {

class HubTest : public GameTest {};

TEST_F(HubTest, InTheSplashItFillsItsPoolsOverManyFrames) {
    EXPECT_TRUE(Hub().IsReady());

    Restart();
    Load(
        "- {template: templates/system/hub, overrides: {Hub: {components: {SystemManager: {_isStartSplashScene: "
        "true}}}}}");
    Step(2);
    // With the splash setting on, two frames are not enough; without it the hub was ready at once.
    EXPECT_FALSE(Hub().IsReady());
    EXPECT_TRUE(StepUntil([] { return Hub().IsReady(); }));
}

TEST_F(HubTest, VolumeGoesDownForALoadAndComesBackAfterTheStagesDelay) {
    for (const auto& [stage, delay] : {std::pair(StageKey::ST02, 0.3f), std::pair(StageKey::OP, 0.0f)}) {
        Bus().SendSystemEventID(SystemEventKey::SceneLoadBegin);
        StepSeconds(0.3f);
        Bus().SendSystemEventID(SystemEventKey::SceneLoadBegin);  // does not start over
        EXPECT_FALSE(Hub().IsMasterVolumeOff());
        // This makes 0.55 seconds since the first event but only 0.25 since the second. A fade
        // that started over would not be finished yet.
        StepSeconds(0.25f);
        EXPECT_TRUE(Hub().IsMasterVolumeOff());

        EnterStage(stage);
        MakeStageReady();
        const float readyAt = Time::Now();
        ASSERT_TRUE(StepUntil([] { return !Hub().IsMasterVolumeOff(); }));
        EXPECT_NEAR(Time::Now() - readyAt, delay, 0.04f);
        StepSeconds(1.1f);
    }
}

TEST_F(HubTest, AListenerThatIsGoneHearsNothing) {
    std::vector<int> heard;
    Object& listener = Object::Create("Listener");
    Bus().GimmickResultDispatcher.Attach(&listener,
                                         [&](const GimmickEventResult& result) { heard.push_back(result.index); });
    Bus().SendGimmickResult(GimmickEventKey::SWITCH_ON, 3, true);
    listener.Destroy();
    // The handler is tied to the listener object, so destroying that object is enough to silence
    // it, with no detach call.
    Step();
    Bus().SendGimmickResult(GimmickEventKey::SWITCH_ON, 4, true);
    EXPECT_EQ(heard, std::vector{3});
}

}  // namespace
