/*
 * Feeds objects to a cannon and checks what it loads, when it fires and what it leaves behind.
 * BeginWithCannon loads the scene and listens for two events, one that counts loads and one that
 * notes the time of each shot. Those times come from a clock that only Run advances, so tests that
 * compare them must let time pass through Run and not through the other stepping calls.
 */
#include "core/player/Anchor.h"
#include "gimmicks/bombs/Bomb.h"
#include "gimmicks/bombs/Cannon.h"
#include "gimmicks/nuts/TreeNutsConnector.h"
#include "gimmicks/nuts/TreeNutsManager.h"
#include "support/LiveSnakeTest.h"

using namespace engine;
using namespace QZ::Gimmick;
using QZ::System::EventPositionAndRotation;
using QZ::System::GimmickEventArgs;

namespace {

class CannonTest : public LiveSnakeTest {
protected:
    /// A cannon facing +z and what is given, and counts of its loads and shots.
    void BeginWithCannon(std::string_view objects, std::string_view cannonFields = "") {
        Begin(fmt::format(R"(
- name: Gun
  template: templates/nuts/cannon
  position: [6, 0, 12]
  components: {{Cannon: {{{}}}}}
{})",
                          cannonFields, objects));
        cannon = &Get<Cannon>("Gun");
        loads = 0;
        shots.clear();
        Bus().GimmickTransformDispatcher.PositionAndRotation.Add(
            [&](const EventPositionAndRotation<GimmickEventKey>& event) {
                if (event.eventID == GimmickEventKey::CANNON_BOMB_SET) ++loads;
            });
        Bus().GimmickEventDispatcher.Add([&](const GimmickEventArgs& event) {
            if (event.eventID != GimmickEventKey::CANNON_BOMB_FIRE) return;
            // The event names the cannon as its sender and carries the bomb as a Ref<Bomb>;
            // any_cast throws if it holds another type.
            EXPECT_EQ(event.Sender.Get(), cannon.Get());
            EXPECT_TRUE(std::any_cast<Ref<Bomb>>(event.UserData));
            // Written during the Step, before Run adds that frame, so a time may read one frame
            // early. The tolerances on the shot times leave room for it.
            shots.push_back(elapsed);
        });
    }

    /// Drops an object into the hopper.
    void Feed(std::string_view path) { Feed(Find(path)); }
    void Feed(Object& object) { object.GetTransform().SetPosition(TransformOf("Gun/Hopper").Position()); }

    /// Steps while counting the time.
    void Run(float seconds) {
        // Rounded, not cut off: 0.1 s at 60 frames a second is 6 frames, but a quotient just below
        // 6 would be truncated to 5.
        const int frames = static_cast<int>(std::lround(seconds / kStandardFrameTime));
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            elapsed += kStandardFrameTime;
        }
    }

    Ref<Cannon> cannon;
    int loads = 0;
    std::vector<float> shots;
    float elapsed = 0.0f;
};

TEST_F(CannonTest, WhatHoldsNoBombIsLostAndTheSnakeLetsGoOfWhateverItHolds) {
    BeginWithCannon(R"(
- {name: Crate, template: templates/items/crate, position: [-4, 0.75, 9]}
- {name: Pot, template: templates/items/pot, position: [14, 0.75, 12]})");
    ASSERT_TRUE(Bite("Crate"));
    Feed("Pot");
    // The snake holds the crate, which never went near the hopper; swallowing the pot is enough to
    // make it let go.
    ASSERT_TRUE(StepUntilNeck(NeckStatus::Idle));
    EXPECT_FALSE(FindObject("Pot"));
    Run(2.0f);
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(cannon->InitiatorCount(), 0);
}

TEST_F(CannonTest, LoadsWaitTheirTurnAndAnObjectIsOneLoadHoweverManyCollidersItHas) {
    BeginWithCannon(R"(
- name: Twin
  layer: Gimmick
  position: [20, 1, 20]
  components:
    SphereCollider: {radius: 0.3}
    BoxCollider: {size: 0.5}
    Body:
    Bomb: {_explosion: templates/nuts/bomb-blast}
- {name: Ball, template: templates/nuts/cannon-ball, position: [24, 1, 20]}
- {name: Crate, template: templates/items/crate, position: [-4, 0.75, 9]})");
    ASSERT_TRUE(Bite("Crate"));
    Feed("Twin");
    Feed("Ball");
    // Twin has two colliders that both enter the hopper, yet it makes one load; with Ball that is
    // two.
    Run(0.1f);
    EXPECT_EQ(loads, 2);
    EXPECT_NE(Neck(), NeckStatus::Bite);
    Run(4.0f);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_NEAR(shots[0], 1.5f, 0.02f);
    // The second load starts its 1.5 s only after the first shot. Had both waits run side by side,
    // this gap would be close to 0.
    EXPECT_NEAR(shots[1] - shots[0], 1.5f, 0.04f);
    EXPECT_EQ(cannon->InitiatorCount(), 0);
    EXPECT_NEAR(cannon->BulletScale(), 1.0f, 1e-6f);
}

TEST_F(CannonTest, ADelayOfAFrameOrLessFiresAndArmsAgain) {
    for (const float delay : {0.0f, 1.0f / 60.0f}) {
        SCOPED_TRACE(delay);
        RestartGame();
        BeginWithCannon(R"(
- {name: A, template: templates/nuts/cannon-ball, position: [20, 1, 20]}
- {name: B, template: templates/nuts/cannon-ball, position: [24, 1, 20]})",
                        fmt::format("_timeToFire: {}", delay));
        Feed("A");
        Run(0.2f);
        // The second load shows that the cannon is ready again after a shot with hardly any delay.
        Feed("B");
        Run(0.2f);
        EXPECT_EQ(shots.size(), 2u);
        EXPECT_EQ(cannon->InitiatorCount(), 0);
    }
}

TEST_F(CannonTest, ASwallowedNutLeavesTheCountOfLooseOnes) {
    BeginWithCannon(R"(
- {name: B1, template: templates/nuts/bomb, position: [-4, 4, 10]}
- {name: B2, template: templates/nuts/bomb, position: [-2, 4, 10]})");
    // The nut itself goes into the hopper, not its connector, so it is fetched here while it still
    // hangs on its tree.
    Object& first = *Get<TreeNutsConnector>("B1").TreeNutsEntity();
    for (const char* name : {"B1", "B2"}) Get<TreeNutsConnector>(name).LeaveTree();
    Step();
    Feed(first);
    Run(0.1f);
    EXPECT_EQ(loads, 1);
    // The count drops at loading, 0.1 s in, and does not wait for the shot.
    EXPECT_EQ(TreeNutsManager::Instance()->Count(TreeNutsType::NormalBombNuts), 1);
}

}  // namespace
