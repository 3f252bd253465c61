/*
 * Walks an agent through a small yard and checks its path, its moves and its use from a behavior
 * tree. Each test loads the yard from text, sometimes with more components on the walker, then
 * steps the world and reads the walker's transform. Paths are judged by their corners and length,
 * and the walk itself by where the walker is after each step.
 */
#include "engine/behavior/Behavior.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationArea.h"
#include "engine/physics/Body.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

/// A floor of 20 by 20 with a wall across its middle, from x = -5 to 5, and a walker south of the wall.
class NavigationTest : public WorldTest {
protected:
    // The text in walker lands inside the braces of the components, after NavigationAgent, so it
    // must begin with a comma. Braces that belong to the YAML are doubled for fmt.
    void LoadYard(std::string_view walker = "") {
        Load(fmt::format(R"(
- name: Yard
  components: {{NavigationArea: {{agentRadius: 0.3}}}}
  children:
    - {{name: Floor, position: [0, -0.5, 0], components: {{BoxCollider: {{size: [20, 1, 20]}}}}}}
    - {{name: Wall, position: [0, 1, 0], components: {{BoxCollider: {{size: [10, 2, 0.5]}}}}}}
- name: Walker
  position: [0, 0, -4]
  components: {{NavigationAgent: {{speed: 4}}{}}}
- {{name: Flag, position: [1, 0, 4]}}
)",
                         walker));
    }
    NavigationAgent& Agent() { return Get<NavigationAgent>("Walker"); }
    Vec3 WalkerAt() { return TransformOf("Walker").Position(); }
};

TEST_F(NavigationTest, APathGoesRoundAWallAndTheAgentWalksIt) {
    LoadYard();
    ASSERT_NE(Get<NavigationArea>("Yard").GetMesh(), nullptr);
    ASSERT_TRUE(Agent().SetDestination({0, 0, 4}));
    const auto& corners = Agent().Corners();
    EXPECT_TRUE(std::ranges::any_of(corners, [](const Vec3& corner) { return std::abs(corner.x) > 5.0f; }));
    // The straight way is 8 long and blocked. Round an end of the wall it is at least 2 * sqrt(5 *
    // 5 + 4 * 4), about 12.8, so more than 10 means a real detour.
    EXPECT_GT(Agent().RemainingDistance(), 8.0f + 2.0f);

    bool crossedTheWall = false;
    const bool arrived = StepUntil([&] {
        const Vec3 at = WalkerAt();
        // These are the wall's half sizes, 5 along x and 0.25 along z. The flag stays set once a
        // step has put the walker inside.
        crossedTheWall = crossedTheWall || (std::abs(at.x) < 5.0f && std::abs(at.z) < 0.25f);
        return !Agent().HasPath();
    });
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(crossedTheWall);
    EXPECT_THAT(WalkerAt(), IsNear({0, 0, 4}, 0.15f));
}

TEST_F(NavigationTest, AnAgentWithoutADestinationLeavesDirectMovesAlone) {
    for (const char* walker : {"", ", Body: {isKinematic: true}, CapsuleCollider: {}"}) {
        SCOPED_TRACE(walker);
        Restart();
        LoadYard(walker);
        Step();
        // Rising out of the ground, and then a step aside in the air.
        TransformOf("Walker").SetPosition({0, -1, -4});
        Step();
        // The climb passes the floor's top at y = 0, where an agent that pulled its walker onto
        // the mesh would spoil the exact height.
        for (float y = -1.0f; y < 0.5f; y += 0.1f) {
            TransformOf("Walker").SetPosition({0, y, -4});
            Step();
            EXPECT_THAT(WalkerAt(), IsNear({0, y, -4}));
        }
        TransformOf("Walker").SetPosition({6, 3, -4});
        Step(10);
        EXPECT_THAT(WalkerAt(), IsNear({6, 3, -4}));
    }
}

TEST_F(NavigationTest, AMoveWhileWalkingIsWalkedOnFromAndDisablingStops) {
    LoadYard();
    ASSERT_TRUE(Agent().SetDestination({8, 0, -4}));
    Step(10);
    // From here the straight line to (8, 0, -4) meets z = 0 at x = 1.6, inside the wall, so the
    // old path is of no use and a way round is needed again.
    TransformOf("Walker").SetPosition({-8, 0, 6});  // beyond the wall now
    Step();
    ASSERT_TRUE(Agent().HasPath());
    EXPECT_TRUE(std::ranges::any_of(Agent().Corners(), [](const Vec3& corner) { return std::abs(corner.x) > 5.0f; }));
    Agent().SetEnabled(false);
    const Vec3 stopped = WalkerAt();
    Step(10);
    EXPECT_THAT(WalkerAt(), IsNear(stopped));
    EXPECT_FALSE(Agent().HasPath());
}

TEST_F(NavigationTest, ATreeWalksToAnObjectAndFailsWithoutOne) {
    // The tree is written before the yard is loaded, because the walker's Behavior names it.
    WriteContent("trees/fetch.yaml", R"yaml(
variables: {Goal: object}
root: {Sequence: [{MoveTo: {target: Goal, reach: 0.3}}, {Call: {call: "Flag:SetActive(false)"}}]}
)yaml");
    LoadYard(", Behavior: {tree: trees/fetch, restart: false, variables: {Goal: Flag}}");
    EXPECT_TRUE(StepUntil([&] { return Get<Behavior>("Walker").Status() != TaskStatus::Running; }));
    EXPECT_EQ(Get<Behavior>("Walker").Status(), TaskStatus::Success);
    // The flag goes inactive only if the sequence went on to its second task after MoveTo had
    // succeeded.
    EXPECT_FALSE(Find("Flag").IsActiveSelf());
    EXPECT_LT(Length(WalkerAt() - Vec3(1, 0, 4)), 0.3f);

    *Get<Behavior>("Walker").Variable<Ref<Object>>("Goal") = nullptr;
    // With restart: false the finished tree is not run again by itself. Turning the component off
    // and on starts it anew, now with an empty Goal.
    Get<Behavior>("Walker").SetEnabled(false);
    Get<Behavior>("Walker").SetEnabled(true);
    Step();
    EXPECT_EQ(Get<Behavior>("Walker").Status(), TaskStatus::Failure);
}

}  // namespace
