#include "creatures/thief/Holes.h"
#include "creatures/thief/Pelmu.h"
#include "engine/behavior/Behavior.h"
#include "engine/physics/Body.h"
#include "support/GameTest.h"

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
            if (tree->IsEnabled() && tree->Name() != "Start") names.push_back(tree->Name());
        }
        return names;
    }
    /// As the snake does: the thief is held, lifted to `position` and let go there.
    void BiteAndDrop(const Vec3& position) {
        Thief().Bitten();
        Step();
        TransformOf("ThiefCorner/Thief").SetPosition(position);
        Step();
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
    EXPECT_TRUE(Find("Thief/Figure/Loot").IsActiveSelf());

    ASSERT_TRUE(StepUntil([&] { return Thief().IsInside(); }, 20.0f));
    ASSERT_TRUE(StepUntil([&] { return !Thief().HasTreasure(); }, 5.0f));
    EXPECT_EQ(EnabledTrees(), std::vector<std::string>{"NotTaken"});
    EXPECT_EQ(spawner.TreasureCount(), 1);  // a new one, laid as soon as the first was taken
    const int freeHoles = std::ranges::count_if(std::array{"HoleA", "HoleB", "HoleC"},
                                                [&](const char* hole) { return Get<Hole>(hole).IsEnterable(); });
    EXPECT_EQ(freeHoles, 2);
}

TEST_F(ThiefTest, BittenItDropsItsTreasureAndLetGoOnTheGroundItTakesUpItsPlansAgain) {
    LoadCorner();
    ASSERT_TRUE(StepUntil([&] { return Thief().HasTreasure(); }, 20.0f));
    BiteAndDrop(TransformOf("ThiefCorner/Thief").Position() + Vec3(0, 1.5f, 0));
    EXPECT_FALSE(Thief().HasTreasure());
    EXPECT_EQ(EnabledTrees(), std::vector<std::string>{"Bitten"});
    EXPECT_FALSE(Find("Thief/Figure/Loot").IsActiveSelf());

    ASSERT_TRUE(StepUntil([&] { return !EnabledTrees().empty() && EnabledTrees().front() == "NotTaken"; }, 6.0f));
    EXPECT_TRUE(Find("ThiefCorner/Thief").IsActive());
    EXPECT_TRUE(Get<Body>("ThiefCorner/Thief").IsKinematic());
    ASSERT_TRUE(StepUntil([&] { return Thief().HasTreasure(); }, 20.0f));
}

TEST_F(ThiefTest, LetGoOverADropItIsGoneAfterThreeSeconds) {
    LoadCorner();
    ASSERT_TRUE(StepUntil([&] { return !Thief().IsInside(); }, 3.0f));
    BiteAndDrop({30, 2, 0});
    StepSeconds(2.9f);
    EXPECT_TRUE(Find("ThiefCorner/Thief").IsActive());
    StepSeconds(0.2f);
    EXPECT_FALSE(Find("ThiefCorner/Thief").IsActive());
}

}  // namespace
