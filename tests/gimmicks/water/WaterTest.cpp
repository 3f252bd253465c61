/*
 * Checks what water does to a campfire, a plant and a bomb, using their shipped templates in a
 * live snake scene. For fire and plant the tests call the particle collision handler directly with
 * an object and a number of hits, so they need no real spray; the object's layer decides whether
 * it counts as water. The bomb is left to physics and falls until it meets something that may set
 * it off.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "gimmicks/water/WaterBomb.h"
#include "support/LiveSnakeTest.h"

using namespace engine;
using namespace QZ::Gimmick;

namespace {

class WaterTest : public LiveSnakeTest {
protected:
    // Drops is on the Water layer and Dust is not, which makes them the two kinds of source for a
    // hit. Further objects go at the end of the list, so they need to start on a new line of their
    // own.
    void BeginWithProps(std::string_view objects = "") {
        Begin(std::string(R"(
- {name: Drops, layer: Water}
- {name: Dust}
- {name: Camp, template: templates/nuts/water-campfire, position: [4, 0, 10]}
- {name: Plant, template: templates/nuts/water-plant, position: [-6, 0, 12]}
)") + std::string(objects));
    }
};

TEST_F(WaterTest, TheEleventhDropPutsAFireOutAndOnlyWaterOnLiveFlamesCounts) {
    BeginWithProps();
    auto& fire = Get<CampFire>("Camp/Fire");
    int outs = 0;
    fire.OnFireOut.Add([&] { ++outs; });
    // Twenty hits would be more than enough if dust counted; the ten drops that follow would then
    // find the fire already out.
    fire.ReceiveCollisionEvent(Find("Dust"), 20);
    for (int drop = 0; drop < 10; ++drop) fire.ReceiveCollisionEvent(Find("Drops"), 1);
    EXPECT_TRUE(fire.IsBurning());
    EXPECT_TRUE(Get<Collider>("Camp/Heat").IsEnabled());
    // The eleventh drop. Flames and heat have to end together, so that a dead fire no longer
    // harms.
    fire.ReceiveCollisionEvent(Find("Drops"), 1);
    EXPECT_FALSE(fire.IsBurning());
    EXPECT_FALSE(Get<Collider>("Camp/Heat").IsEnabled());
    // More water on a fire that is already out must not raise the event again, so outs stays at 1.
    fire.ReceiveCollisionEvent(Find("Drops"), 5);
    EXPECT_EQ(outs, 1);
}

TEST_F(WaterTest, AFireWhoseFlamesAreOutIgnoresWater) {
    BeginWithProps();
    auto& fire = Get<CampFire>("Camp/Fire");
    Get<ParticleSystem>("Camp/Fire/Flame").Stop();
    fire.ReceiveCollisionEvent(Find("Drops"), 50);
    Get<ParticleSystem>("Camp/Fire/Flame").Play();
    // Ten is one short of what it takes. Had any of the 50 hits on the stopped flames been
    // counted, these ten would put the fire out.
    fire.ReceiveCollisionEvent(Find("Drops"), 10);
    EXPECT_TRUE(fire.IsBurning());
}

TEST_F(WaterTest, APlantOpensItsPointsOnlyOnceItHasGrownAndGrowsOnce) {
    BeginWithProps();
    auto& plant = Get<Jack>("Plant");
    const auto& point = Get<Collider>("Pad1/Point1");
    int grown = 0;
    plant.OnGrown.Add([&] { ++grown; });
    EXPECT_FALSE(point.IsEnabled());
    plant.ReceiveCollisionEvent(Find("Dust"), 30);
    EXPECT_EQ(plant.GetStatus(), Jack::Status::Idle);
    plant.ReceiveCollisionEvent(Find("Drops"), 1);
    // At 1.5 seconds the plant is still growing, and its points must stay closed until it is done.
    StepSeconds(1.5f);
    EXPECT_EQ(plant.GetStatus(), Jack::Status::GrowUpBegin);
    EXPECT_FALSE(point.IsEnabled());
    // A drop during growth must not start it over: 1.2 seconds later, 2.7 after the first drop,
    // the plant is grown. Had it begun again, it would be just 1.2 seconds along, less than the
    // 1.5 at which it was still growing above.
    plant.ReceiveCollisionEvent(Find("Drops"), 1);
    StepSeconds(1.2f);
    EXPECT_EQ(plant.GetStatus(), Jack::Status::GrowUpEnd);
    EXPECT_TRUE(point.IsEnabled());
    EXPECT_EQ(grown, 1);
}

TEST_F(WaterTest, ABombBurstsOnceAtAKnockButNotOnWhatIsMarkedAndTheSnakeLetsGo) {
    BeginWithProps(R"(
- {name: Bomb, template: templates/nuts/water-bomb, position: [0, 1.2, 8], components: {ConfigurableJoint: {breakForce: 0}}}
- {name: Shelf, tag: NonBombCollision, position: [0, 0.3, 8], components: {BoxCollider: {size: [2, 0.2, 2]}}}
- {name: Crate, template: templates/items/crate, position: [-4, 0.75, 9]})");
    // The template's own object is called Nut. Its joint has a break force of 0 and gives way, so
    // the bomb falls onto the shelf, whose tag keeps it from bursting.
    auto& bomb = Get<WaterBomb>("Nut");
    // The snake holds a crate and not the bomb, so its letting go later is an effect of the burst.
    ASSERT_TRUE(Bite("Crate"));
    StepSeconds(1.0f);
    EXPECT_FALSE(bomb.HasBurst());
    EXPECT_EQ(Neck(), NeckStatus::Bite);

    // With the shelf gone the bomb falls on and strikes something without the tag.
    Find("Shelf").SetActive(false);
    StepSeconds(1.0f);
    EXPECT_TRUE(bomb.HasBurst());
    EXPECT_TRUE(StepUntilNeck(NeckStatus::Idle));
    // A second explosion must do nothing harmful to a bomb that has burst but is not yet removed;
    // afterwards the object still disappears.
    bomb.Explosion(false, {}, {});
    StepSeconds(2.5f);
    EXPECT_FALSE(FindObject("Nut"));
}

}  // namespace
