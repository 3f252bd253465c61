/*
 * Drives a watcher that hangs on a lookout and watches a ledge, and checks when that watching
 * starts, pauses and ends. The fixture builds the scene from text, places a spark caster beside
 * it, and steps once before a test body runs. Tests then bite, shock, burst or destroy the watcher
 * and read the outcome from two sides: the watcher's own connection and the ledge's monitoring
 * flag. The catch tests also look at whether the player's controls are disabled, since a catch
 * that is cut short must hand them back.
 */
#include "core/store/TempStoreManager.h"
#include "creatures/watchers/MonitoringMolochBehavior.h"
#include "creatures/watchers/MonitoringPerformance.h"
#include "gimmicks/electricity/ElectricCaster.h"
#include "snake/travel/MoveInteraction.h"
#include "support/LiveSnakeTest.h"

using namespace engine;
using namespace QZ::Pelmu;
using QZ::Action::MoveInteraction;
using QZ::Gimmick::ElectricCaster;
using QZ::Gimmick::ElectricNotificator;

namespace {

/// A watcher ahead that watches the ledge beside it; the player stands on the yard.
class WatcherTest : public LiveSnakeTest {
protected:
    void SetUp() override { BeginWith(""); }

    /// The scene, with overrides of its own for the watcher's figure.
    void BeginWith(std::string_view figure) {
        // The figure text is pasted straight after the Watcher line, so it has to be indented by
        // four spaces to become another key under overrides.
        Begin(std::string(R"(
- {name: Yard, template: templates/travel/move-point, position: [0, 0, 0]}
- {name: Ledge, template: templates/travel/watched-point, position: [0, 0, 14]}
- name: Lookout
  template: templates/creatures/watcher
  position: [4, 0, 18]
  rotation: [0, 200, 0]
  overrides:
    Watcher: {components: {MonitoringMolochBehavior: {_monitoringMoveInteractionList: [/Ledge]}}}
)") + std::string(figure));
        Load("- {name: Caster, components: {ElectricCaster: }}", "Caster");
        Step();
    }
    /// Sparks where the watcher hangs, as a nut would beside it.
    void SparkAtWatcher() {
        auto& caster = Get<ElectricCaster>("Caster");
        // The caster must stand at the watcher before it sparks, because it is loaded without a
        // position of its own.
        caster.GetTransform().SetPosition(Watcher().GetTransform().Position());
        caster.Spark();
    }
    MonitoringMolochBehavior& Watcher() { return Get<MonitoringMolochBehavior>("Watcher"); }
    MonitoringPerformance& LedgeWatch() { return Get<MonitoringPerformance>("Ledge"); }
    bool Exists(std::string_view path) { return FindObject(path, Inactive::Include) != nullptr; }
};

TEST_F(WatcherTest, ABiteStopsItsWatchingUntilItIsLetGo) {
    EXPECT_TRUE(LedgeWatch().IsMonitoring());
    Watcher().Bitten();
    EXPECT_FALSE(LedgeWatch().IsMonitoring());
    Watcher().UnBitten();
    EXPECT_TRUE(LedgeWatch().IsMonitoring());
}

TEST_F(WatcherTest, ASparkTearsItOffOnceAndItIsRememberedAtOnce) {
    SparkAtWatcher();
    Watcher().OnElectricShock(Get<ElectricCaster>("Caster"));  // a second collider, or the notifier, brings it again
    Step(2);
    EXPECT_FALSE(Watcher().IsConnect());
    EXPECT_FALSE(Exists("Tie"));
    EXPECT_FALSE(LedgeWatch().IsMonitoring());
    EXPECT_TRUE(QZ::Gimmick::TempStoreManager::Instance()->Database().contains(Watcher().UniqueHash()));
}

/// The same, with a notifier on the watcher's figure.
class NotifiedWatcherTest : public WatcherTest {
protected:
    void SetUp() override { BeginWith("    Body: {components: {ElectricNotificator: }}\n"); }
};

TEST_F(NotifiedWatcherTest, ASparkThroughItTearsTheWatcherOff) {
    auto& notificator = Get<ElectricNotificator>("Lookout/Holder/Watcher/Figure/Body");
    // No spark is cast here: the shock is handed to the notifier alone, so the watcher can only
    // come off if the notifier passes it on.
    notificator.OnElectricShockEvent(Get<ElectricCaster>("Caster"));
    Step(2);
    EXPECT_FALSE(Watcher().IsConnect());
    EXPECT_FALSE(LedgeWatch().IsMonitoring());
}

TEST_F(WatcherTest, LyingFreeItBurstsAfter20SecondsAndLeavesTheLedgeUnwatched) {
    SparkAtWatcher();
    // The two waits bracket the limit: 19.8 seconds is just short of 20, and 0.3 more makes 20.1.
    StepSeconds(19.8f);
    EXPECT_TRUE(Exists("Watcher"));
    StepSeconds(0.3f);
    EXPECT_FALSE(Exists("Lookout/Holder"));
    StepSeconds(1);
    EXPECT_FALSE(LedgeWatch().IsMonitoring());
}

TEST_F(WatcherTest, AWatchedPointWithNoPointBeforeItCatchesNobody) {
    LedgeWatch().Perform(nullptr);
    EXPECT_FALSE(Snake().IsDisableActionController());
}

TEST_F(WatcherTest, ASparkInTheMiddleOfACatchGivesThePlayerHisControlsBack) {
    LedgeWatch().Perform(&Get<MoveInteraction>("Yard"));
    EXPECT_TRUE(Snake().IsDisableActionController());
    // There is no step between the spark and the next check, so the controls have to come back
    // within the spark itself. The later check, three seconds on, shows that no leftover of the
    // catch takes them away again.
    SparkAtWatcher();
    EXPECT_FALSE(Snake().IsDisableActionController());
    StepSeconds(3);
    EXPECT_FALSE(Snake().IsDisableActionController());
}

TEST_F(WatcherTest, AWatcherThatGoesBeforeItFliesLeavesNothingListening) {
    LedgeWatch().Perform(&Get<MoveInteraction>("Yard"));
    // The lookout goes while the catch is under way. The move's end is announced only after a
    // step, so a handler left behind by the catch would be called on a destroyed watcher.
    Find("Lookout").Destroy();
    Step();
    Bus().SendPlayerEventID(PlayerEventKey::MOVE_END);
    StepSeconds(1);
    EXPECT_FALSE(LedgeWatch().IsMonitoring());
}

}  // namespace
