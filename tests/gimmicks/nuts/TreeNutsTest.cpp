/*
 * Hangs nuts on connectors, makes them leave the tree or destroys them, and follows the count that
 * TreeNutsManager keeps of the loose ones. Five separate nuts test the limit of four, and a whole
 * tree tests growth and regrowth. Nuts and connectors are held as Refs, because the tests ask
 * which of them are still alive after a few frames.
 */
#include "gimmicks/nuts/MoveNuts.h"
#include "gimmicks/nuts/TreeNutsConnector.h"
#include "gimmicks/nuts/TreeNutsManager.h"
#include "snake/travel/MoveInteraction.h"
#include "support/LiveSnakeTest.h"

using namespace engine;
using namespace QZ::Gimmick;

namespace {

class TreeNutsTest : public LiveSnakeTest {
protected:
    /// Five move nuts hanging in a row, each on a connector of its own, A to E.
    void BeginWithFiveNuts() {
        Begin(R"(
- {name: A, template: templates/nuts/move-nut, position: [-4, 4, 10]}
- {name: B, template: templates/nuts/move-nut, position: [-2, 4, 10]}
- {name: C, template: templates/nuts/move-nut, position: [0, 4, 10]}
- {name: D, template: templates/nuts/move-nut, position: [2, 4, 10]}
- {name: E, template: templates/nuts/move-nut, position: [4, 4, 10]})");
        for (const char* name : {"A", "B", "C", "D", "E"}) {
            auto& connector = Get<TreeNutsConnector>(name);
            // The nut has to be fetched while it hangs: its connector is destroyed after it leaves
            // and could not be asked later.
            nuts.emplace_back(connector.TreeNutsEntity());
            connectors.emplace_back(&connector);
        }
    }

    /// Bites a hanging nut in its middle, below its origin.
    [[nodiscard]] bool BiteNut(std::string_view path) {
        const Vec3 middle = TransformOf(path).Position() - Vec3(0.0f, 0.6f, 0.0f);
        // Head and controller point the same way, along the line from the rig to the nut. The aim
        // gets two frames before the click, and the result is false if the neck never reaches the
        // bite.
        headset.state.head = headset.state.controller = LookRotation(middle - TransformOf("Rig").Position());
        Step(2);
        Click();
        return StepUntilNeck(NeckStatus::Bite);
    }

    static int LooseMoveNuts() { return TreeNutsManager::Instance()->Count(TreeNutsType::MoveNuts); }

    std::vector<Ref<Object>> nuts;
    std::vector<Ref<TreeNutsConnector>> connectors;
};

TEST_F(TreeNutsTest, TheFifthLooseNutOfAKindTakesTheOldestAway) {
    BeginWithFiveNuts();
    for (int index = 0; index < 4; ++index) connectors[index]->LeaveTree();
    Step();
    EXPECT_EQ(LooseMoveNuts(), 4);
    EXPECT_TRUE(std::ranges::all_of(nuts, [](const Ref<Object>& nut) { return !!nut; }));
    EXPECT_FALSE(connectors[0]);

    // E would be the fifth loose nut, so A, the first to leave, is removed and the count stays at
    // four.
    connectors[4]->LeaveTree();
    Step();
    EXPECT_FALSE(nuts[0]);
    EXPECT_TRUE(nuts[1] && nuts[4]);
    EXPECT_EQ(LooseMoveNuts(), 4);
}

TEST_F(TreeNutsTest, ANutRemovedByOtherMeansLeavesTheCount) {
    // As when something swallows a loose nut: the next to leave must not ask a dead one to go.
    BeginWithFiveNuts();
    for (int index = 0; index < 4; ++index) connectors[index]->LeaveTree();
    Step();
    // B is destroyed from outside, which must bring the count from 4 to 3. E then makes it 4
    // again, within the limit, so A may stay.
    nuts[1]->Destroy();
    Step();
    EXPECT_EQ(LooseMoveNuts(), 3);

    connectors[4]->LeaveTree();
    Step();
    EXPECT_TRUE(nuts[0]);
    EXPECT_EQ(LooseMoveNuts(), 4);
}

TEST_F(TreeNutsTest, ANewStageForgetsTheLooseNutsWithoutRemovingThem) {
    BeginWithFiveNuts();
    for (int index = 0; index < 4; ++index) connectors[index]->LeaveTree();
    Step();
    // The nuts outlive this load and only the count starts again from 0. When E leaves, it is
    // number 1 and not number 5, so no older nut is removed for it.
    Load("- {name: Nothing}", "Common");
    Step();
    EXPECT_EQ(LooseMoveNuts(), 0);
    connectors[4]->LeaveTree();
    Step();
    EXPECT_TRUE(std::ranges::all_of(nuts, [](const Ref<Object>& nut) { return !!nut; }));
    EXPECT_EQ(LooseMoveNuts(), 1);
}

TEST_F(TreeNutsTest, ANutGrowsToFullSizeAndIsAMovePointOnlyOnceItHasLeft) {
    Begin("- {name: Tree, template: templates/nuts/nut-tree, position: [0, 0, 11]}");
    auto& connector = Get<TreeNutsConnector>("Bough1/MoveNutStalk");
    // Kept as a Ref of its own, since the nut has to be followed after it has parted from its
    // connector.
    const Ref<Object> nut = connector.TreeNutsEntity();
    const auto& point = nut->RequireComponent<QZ::Action::MoveInteraction>();
    EXPECT_FALSE(point.IsEnabled());
    connector.LeaveTree();
    Step();
    EXPECT_TRUE(point.IsEnabled());
    // A loose nut has no parent, so neither the bough nor the growing successor can move or scale
    // it.
    EXPECT_EQ(nut->GetTransform().Parent(), nullptr);

    StepSeconds(6.0f);
    const auto next = Find("Bough1").GetComponentInChildren<TreeNutsConnector>();
    ASSERT_TRUE(next);
    // After 6 s the successor exists but is under a tenth of its size, and by 7.5 s it has reached
    // a scale of exactly one.
    EXPECT_LT(next->GetTransform().LocalScale().x, 0.1f);
    StepSeconds(1.5f);
    EXPECT_EQ(next->GetTransform().LocalScale(), Vec3(1.0f));
}

TEST_F(TreeNutsTest, ANutDestroyedOnTheTreeLetsTheSnakeGoAndGrowsAgain) {
    Begin("- {name: Tree, template: templates/nuts/nut-tree, position: [0, 0, 11]}");
    StepSeconds(1.5f);
    const Ref<TreeNutsConnector> connector = &Get<TreeNutsConnector>("Bough1/MoveNutStalk");
    int kills = 0;
    connector->OnJointKill.Add([&] { ++kills; });
    ASSERT_TRUE(BiteNut("Bough1/MoveNutStalk/Nut"));
    // The snake still holds the nut here, so the connector has to end the bite itself: the neck
    // goes idle and OnJointKill comes once.
    connector->TreeNutsEntity()->Destroy();

    ASSERT_TRUE(StepUntilNeck(NeckStatus::Idle));
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(connector);
    // This nut never left the tree alive, so it must not be counted as loose.
    EXPECT_EQ(LooseMoveNuts(), 0);
    // Just over the 7.5 s that regrowth takes in the test above. The new nut can be bitten under
    // the same path as the old one.
    StepSeconds(7.6f);
    EXPECT_TRUE(Find("Bough1").GetComponentInChildren<TreeNutsConnector>());
    ASSERT_TRUE(BiteNut("Bough1/MoveNutStalk/Nut"));
}

}  // namespace
