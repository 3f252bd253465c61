/*
 * Follows a thief that takes a treasure, carries it into a hole and may be caught on the way, then
 * runs the tasks of its behavior trees one by one. ThiefTest plays a whole corner and reads the
 * current plan from the enabled tree: NotTaken, Taken or Bitten. ThiefBiteTest adds the live
 * snake. ThiefTaskTest writes a small tree to a content file, runs it among a few holes and reads
 * the resulting status.
 */
#include "creatures/thief/Pelmu.h"
#include "creatures/thief/ThiefProps.h"
#include "engine/behavior/Behavior.h"
#include "engine/physics/Body.h"
#include "support/LiveSnakeTest.h"

using namespace engine;
using QZ::Pelmu::Pelmu;

namespace {

class ThiefTest : public GameTest {
protected:
    void LoadCorner() {
        Load("- template: templates/creatures/thief-corner");
        Step();
    }
    Pelmu& Thief() { return Get<Pelmu>("ThiefCorner/Thief"); }
    Behavior& Tree(std::string_view name) {
        for (const Ref<Behavior>& tree : Thief().Behaviors()) {
            if (tree->Name() == name) return *tree;
        }
        throw std::runtime_error("no such tree");
    }
    std::vector<std::string> EnabledTrees() {
        std::vector<std::string> names;
        for (const Ref<Behavior>& tree : Thief().Behaviors()) {
            // "Start" is left out because it is not one of the plans. Comparing the result with a
            // list of one name also shows that no two plans run at once.
            if (tree->IsEnabled() && tree->Name() != "Start") names.push_back(tree->Name());
        }
        return names;
    }
    /// As the snake does: the thief is held, lifted to `position` and let go there. `whileHeld` runs before the drop.
    void BiteAndDrop(
        const Vec3& position, const std::function<void()>& whileHeld = [] {}) {
        // The hold begins before the move, and the steps let the thief take in the hold and then
        // its new place. No step follows the release, so a caller sees the thief at the very
        // moment it is let go.
        Thief().Bitten();
        Step();
        TransformOf("ThiefCorner/Thief").SetPosition(position);
        Step();
        whileHeld();
        Thief().UnBitten();
    }
};

TEST_F(ThiefTest, ItComesOutTakesTheNearestTreasureAndCarriesItUnderground) {
    LoadCorner();
    TreasureManager& spawner = Get<TreasureManager>("TreasureManager");
    ASSERT_EQ(spawner.TreasureCount(), 1);
    EXPECT_TRUE(Thief().IsInside());
    EXPECT_EQ(EnabledTrees(), std::vector<std::string>{"NotTaken"});

    ASSERT_TRUE(StepUntil([&] { return !Thief().IsInside(); }, 3.0f));
    ASSERT_TRUE(StepUntil([&] { return Thief().HasTreasure(); }, 20.0f));
    EXPECT_EQ(EnabledTrees(), std::vector<std::string>{"Taken"});
    // Asks for the loot's own switch, whatever the state of its parents.
    EXPECT_TRUE(Find("Thief/Figure/Loot").IsActiveSelf());

    ASSERT_TRUE(StepUntil([&] { return Thief().IsInside(); }, 20.0f));
    ASSERT_TRUE(StepUntil([&] { return !Thief().HasTreasure(); }, 5.0f));
    EXPECT_EQ(EnabledTrees(), std::vector<std::string>{"NotTaken"});
    EXPECT_EQ(spawner.TreasureCount(), 1);  // a new one, laid as soon as the first was taken
    const int freeHoles = std::ranges::count_if(std::array{"HoleA", "HoleB", "HoleC"},
                                                [&](const char* hole) { return Get<Hole>(hole).IsEnterable(); });
    // Of the three holes, the one the thief went into stays closed.
    EXPECT_EQ(freeHoles, 2);
}

TEST_F(ThiefTest, WithNoHoleFreeItDigsOneAndGoesUnderThere) {
    LoadCorner();
    ASSERT_TRUE(StepUntil([&] { return Thief().HasTreasure(); }, 20.0f));
    // Closed once the thief is out and has its treasure, so what is blocked is its way back.
    for (const char* hole : {"HoleA", "HoleB", "HoleC"}) Get<Hole>(hole).Entered();
    ASSERT_TRUE(StepUntil([&] { return Thief().IsInside(); }, 20.0f));
    const auto holes = FindComponents<Hole>();
    ASSERT_EQ(holes.size(), 4u);
    // The dug hole is taken to be the last in the list, after the three of the scene. It is closed
    // because the thief has just entered it.
    EXPECT_THAT(holes.back()->GetTransform().Position(), IsNear(TransformOf("DigSpot").Position()));
    EXPECT_FALSE(holes.back()->IsEnterable());
    // Multiplying by (1, 0, 1) removes the height, so a thief below ground is compared by its
    // place on the ground.
    EXPECT_THAT(TransformOf("ThiefCorner/Thief").Position() * Vec3(1, 0, 1),
                IsNear(TransformOf("DigSpot").Position(), 0.3f));
}

TEST_F(ThiefTest, BittenItDropsItsTreasureAndLetGoOnTheGroundItTakesUpItsPlansAgain) {
    LoadCorner();
    ASSERT_TRUE(StepUntil([&] { return Thief().HasTreasure(); }, 20.0f));
    // Lifted 1.5 above where it stood, so it has ground to land on.
    BiteAndDrop(TransformOf("ThiefCorner/Thief").Position() + Vec3(0, 1.5f, 0));
    EXPECT_FALSE(Thief().HasTreasure());
    EXPECT_EQ(EnabledTrees(), std::vector<std::string>{"Bitten"});
    EXPECT_FALSE(Find("Thief/Figure/Loot").IsActiveSelf());

    // For a while no plan may be enabled, and front() on an empty list is undefined, hence the
    // first condition.
    ASSERT_TRUE(StepUntil([&] { return !EnabledTrees().empty() && EnabledTrees().front() == "NotTaken"; }, 6.0f));
    EXPECT_TRUE(Find("ThiefCorner/Thief").IsActive());
    EXPECT_TRUE(Get<Body>("ThiefCorner/Thief").IsKinematic());
    ASSERT_TRUE(StepUntil([&] { return Thief().HasTreasure(); }, 20.0f));
}

TEST_F(ThiefTest, LetGoOverADropItIsGoneAfterThreeSeconds) {
    LoadCorner();
    ASSERT_TRUE(StepUntil([&] { return !Thief().IsInside(); }, 3.0f));
    // Far out at x = 30, where it does not land. It is still there after 2.9 seconds and gone
    // after 3.1.
    BiteAndDrop({30, 2, 0});
    StepSeconds(2.9f);
    EXPECT_TRUE(Find("ThiefCorner/Thief").IsActive());
    StepSeconds(0.2f);
    EXPECT_FALSE(Find("ThiefCorner/Thief").IsActive());
}

TEST_F(ThiefTest, TakingATreasureWhileHeldSwitchesNoTreeButIsTakenUpAfterTheRecovery) {
    LoadCorner();
    ASSERT_TRUE(StepUntil([&] { return !Thief().IsInside(); }, 3.0f));
    BiteAndDrop(TransformOf("ThiefCorner/Thief").Position() + Vec3(0, 1.5f, 0), [&] {
        // The treasure is noted but the bitten plan stays in force; after the recovery the thief
        // goes on with Taken instead of NotTaken.
        Thief().TakenTreasure();
        EXPECT_EQ(EnabledTrees(), std::vector<std::string>{"Bitten"});
    });
    ASSERT_TRUE(StepUntil([&] { return EnabledTrees() != std::vector<std::string>{"Bitten"}; }, 6.0f));
    EXPECT_EQ(EnabledTrees(), std::vector<std::string>{"Taken"});
}

using ThiefBiteTest = LiveSnakeTest;

TEST_F(ThiefBiteTest, AnEarlierWaitEndsTheNextHoldAndTheSnakeLetsGoOfWhatIsGone) {
    // Out on ground that is not tagged for landing, so that a wait can only end in its death.
    Begin(
        "- {template: templates/creatures/thief, position: [0, 0, 6], components: "
        "{Pelmu: {_isInside: false}, CapsuleCollider: {enabled: true}}}");
    ASSERT_TRUE(Bite("Thief/Figure/Fur"));
    EXPECT_TRUE(Get<Pelmu>("Thief").IsBitten());
    ASSERT_TRUE(LetGo());
    StepSeconds(1.0f);
    ASSERT_TRUE(Bite("Thief/Figure/Fur"));
    EXPECT_TRUE(Get<Pelmu>("Thief").IsBitten());
    // The wait from the first release runs on through the second bite. With the second already
    // stepped, 1 + 2.5 = 3.5 seconds covers its three, so the thief vanishes while held.
    EXPECT_TRUE(StepUntil([&] { return !Find("Thief").IsActive(); }, 2.5f));
    EXPECT_TRUE(StepUntilNeck(NeckStatus::Idle));
}

/// A tree of a few tasks on a thief, "Imp", or on an object without one, "Bare"; holes and a rock lie about.
class ThiefTaskTest : public GameTest {
protected:
    Behavior& Run(std::string_view tree, std::string_view on = "Imp", std::string_view variables = "{}") {
        WriteContent("trees/test.yaml", tree);
        const std::string runner =
            fmt::format("Behavior: {{tree: trees/test, restart: false, variables: {}}}", variables);
        // The runner goes to just one of Imp and Bare, and the other gets an empty text. From Imp
        // at the origin, Near and Level are both 3 away, Far is 9, and Shut is 1 but closed.
        Load(fmt::format(R"(
- {{name: Imp, components: {{Pelmu: , {}}}}}
- {{name: Bare, components: {{{}}}}}
- {{name: Rock, position: [0, 0, 5]}}
- {{name: Near, position: [3, 0, 0], components: {{Hole: }}}}
- {{name: Level, position: [-3, 0, 0], components: {{Hole: }}}}
- {{name: Far, position: [0, 0, 9], components: {{Hole: }}}}
- {{name: Shut, position: [1, 0, 0], components: {{Hole: {{_isEnterable: false}}}}}}
)",
                         on == "Imp" ? runner : "", on == "Bare" ? runner : ""));
        Step();
        return Get<Behavior>(on);
    }
};

TEST_F(ThiefTaskTest, TasksFailWithoutTheirThiefHoleOrTreasure) {
    // Empty variables leave the object unset. Rock carries neither a hole nor a treasure, and Bare
    // has no thief, so these rows reach a task that finds its object but not the component it
    // needs.
    const struct {
        const char* tree;
        const char* on;
        const char* variables;
    } cases[] = {
        {"{variables: {Hole: object}, root: {BackInside: {_enterableHole: Hole}}}", "Imp", "{}"},
        {"{variables: {Hole: object}, root: {BackInside: {_enterableHole: Hole}}}", "Bare", "{Hole: Near}"},
        {"{variables: {Hole: object}, root: {BackInside: {_enterableHole: Hole}}}", "Imp", "{Hole: Rock}"},
        {"{variables: {Hole: object}, root: {CanEnterHole: {_targetHole: Hole}}}", "Imp", "{}"},
        {"{variables: {Hole: object}, root: {CanEnterHole: {_targetHole: Hole}}}", "Imp", "{Hole: Shut}"},
        {"{variables: {Loot: object}, root: {GetTreasure: {_treasure: Loot}}}", "Imp", "{}"},
        {"{variables: {Loot: object}, root: {GetTreasure: {_treasure: Loot}}}", "Imp", "{Loot: Rock}"},
        {"root: HasTreasure", "Bare", "{}"},
        {"root: IsBitten", "Bare", "{}"},
        {"root: IsInside", "Bare", "{}"},
        {"root: GoOutside", "Bare", "{}"},
        {"root: ReleaseTreasure", "Bare", "{}"},
        {"{variables: {Rocks: objects}, root: {FindTreasure: {_storeValue: Rocks}}}", "Imp", "{}"},
        {"{variables: {Target: object}, root: {MoveTowards: {_target: Target}}}", "Imp", "{}"},
    };
    for (const auto& [tree, on, variables] : cases) {
        SCOPED_TRACE(fmt::format("{} on {} with {}", tree, on, variables));
        // Run loads the same object names each time, so the previous case has to be cleared away
        // first.
        Restart();
        EXPECT_EQ(Run(tree, on, variables).Status(), TaskStatus::Failure);
    }
}

TEST_F(ThiefTaskTest, AHoleIsChosenNearestFirstOfEqualsAndSkippedOnceEnteredOrGone) {
    const char* tree = R"(
variables: {Holes: objects, Hole: object}
root: {Sequence: [{FindEnterableHole: {_holeList: Holes, _enterableHole: Hole}}, {BackInside: {_enterableHole: Hole}}]}
)";
    // Shut is nearest but closed. Near and Level tie at 3, and Near wins by standing first in the
    // list; Far, listed before both, loses on distance.
    Behavior& first = Run(tree, "Imp", "{Holes: [Shut, Far, Near, Level]}");
    EXPECT_EQ(first.Status(), TaskStatus::Success);
    EXPECT_FALSE(Get<Hole>("Near").IsEnterable());
    EXPECT_TRUE(Get<Pelmu>("Imp").IsInside());

    // A second thief finds the hole taken, and then gone.
    first.SetEnabled(false);
    // Switching the tree off and on runs it again from the start, on the same Imp.
    first.SetEnabled(true);
    Step();
    EXPECT_EQ(first.Status(), TaskStatus::Success);
    EXPECT_FALSE(Get<Hole>("Level").IsEnterable());
    // Shut, Near and Level are closed by now, so without Far no hole is left. The step lets the
    // removal take effect before the tree runs again.
    Find("Far").Destroy();
    Step();
    first.SetEnabled(false);
    first.SetEnabled(true);
    Step();
    EXPECT_EQ(first.Status(), TaskStatus::Failure);
    // The failed search also clears the variable, which would otherwise still name the hole found
    // last.
    EXPECT_EQ(first.Variable<Ref<Object>>("Hole")->Get(), nullptr);
}

TEST_F(ThiefTaskTest, RemainingTimeRunsOutAndBeginsAgainFromZero) {
    Behavior& tree = Run("root: {RemainingTime: {_timerSecond: 0.5}}");
    for (int round = 0; round < 2; ++round) {
        Step(28);  // 29 ticks in all, since the first came with the load
        EXPECT_EQ(tree.Status(), TaskStatus::Running);
        // Makes 31 ticks, so the half second ends after the 29th and by the 31st.
        Step(2);
        EXPECT_EQ(tree.Status(), TaskStatus::Failure);
        tree.SetEnabled(false);
        tree.SetEnabled(true);
        // Stands for the tick that Run gave the first round, so the second also counts 1 + 28 = 29
        // ticks.
        Step();
    }
}

}  // namespace
