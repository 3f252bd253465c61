/*
 * Covers things that fall into a repair area and fly home, and crates that float on water. The
 * repair tests move an object into a trigger and watch it become kinematic, fly and land where the
 * scene first put it. The buoyancy tests drop a crate into a pool and read its mass, height and
 * drift. The spout test joins the pieces: a crate floats down a shipped stream, falls through the
 * spout and must land on a switch.
 */
#include "engine/physics/Body.h"
#include "gimmicks/repair/Repairable.h"
#include "gimmicks/water/Buoyancy.h"
#include "snake/interactions/BiteInteraction.h"
#include "support/GameTest.h"

using namespace engine;
using QZ::Action::BiteInteraction;
using QZ::System::Repairable;

namespace {

/// A crate at home, and two repair areas side by side that it can fall into at once.
class RepairTest : public GameTest {
protected:
    // The pits span z from -2 to 2 and from -1 to 3, so a crate at 0.5 lies in both. The crate is
    // turned by 30 degrees so that a landing which lost its rotation would show. It needs the step
    // to take note of its home before it is moved.
    void Build() {
        Load(R"(
- name: Crate
  position: [0, 0.5, 0]
  rotation: [0, 30, 0]
  components: {Body: , BoxCollider: , BiteInteraction: , Repairable: }
- {name: Pit, tag: RepairArea, position: [5, 0, 0], components: {BoxCollider: {isTrigger: true, size: [2, 1, 4]}}}
- {name: Pit2, tag: RepairArea, position: [5, 0, 1], components: {BoxCollider: {isTrigger: true, size: [2, 1, 4]}}}
)");
        Step();
    }
    void DropIntoPits() {
        TransformOf("Crate").SetPosition({5, 0.5, 0.5});
        // The crate is set down by changing its position, so physics needs a frame or two to find
        // the overlap and report it.
        Step(2);
    }
};

TEST_F(RepairTest, FliesHomeOnceAndLandsUpright) {
    Build();
    DropIntoPits();
    EXPECT_TRUE(Get<Repairable>("Crate").IsRepairing());
    // While it flies the object is moved by the repair and not by physics, so gravity and
    // collisions must not act on it.
    EXPECT_TRUE(Get<Body>("Crate").IsKinematic());
    float highest = 0.0f;
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        highest = std::max(highest, TransformOf("Crate").Position().y);
    }
    // Both ends of the flight are at a height of 0.5, so passing 5 means that it goes over in a
    // high arc and doesn't slide along the floor.
    EXPECT_GT(highest, 5.0f);
    EXPECT_FALSE(Get<Repairable>("Crate").IsRepairing());
    EXPECT_FALSE(Get<Body>("Crate").IsKinematic());
    EXPECT_THAT(TransformOf("Crate").Position(), IsNear({0, 0.5, 0}, 0.05f));
    // Back at the scene's 30 degrees about the vertical, with no tilt kept from the flight.
    EXPECT_THAT(TransformOf("Crate").Rotation(), IsTurnedLike(AngleAxis(30, kUp)));
}

// As the statue over the king does, which a blast lets fall again.
TEST_F(RepairTest, OneThatHoldsAtHomeHangsThereKinematicOnceBack) {
    Load(R"(
- name: Statue
  position: [0, 6, 0]
  components: {Body: {isKinematic: true}, BoxCollider: , Repairable: {_holdsAtHome: true}}
- {name: Rubble, tag: RepairArea, position: [5, 0, 0], components: {BoxCollider: {isTrigger: true, size: 2}}}
)");
    Step();
    // Stands in for the blast: the statue hangs kinematic at first and has to be made dynamic
    // before it can fall.
    Get<Body>("Statue").SetKinematic(false);
    TransformOf("Statue").SetPosition({5, 0.5, 0});
    Step(2);
    ASSERT_TRUE(Get<Repairable>("Statue").IsRepairing());
    StepSeconds(3.5f);
    EXPECT_FALSE(Get<Repairable>("Statue").IsRepairing());
    EXPECT_TRUE(Get<Body>("Statue").IsKinematic());
    // Waits on after the flight, because a statue that had been made dynamic again would by now
    // have dropped well below 6.
    StepSeconds(1.0f);
    EXPECT_THAT(TransformOf("Statue").Position(), IsNear({0, 6, 0}, 0.05f));
}

TEST_F(RepairTest, APieceWithoutABiteTargetIsNeverHeld) {
    Load(R"(
- {name: Crate, components: {Body: , BoxCollider: , Repairable: }}
- {name: Pit, tag: RepairArea, position: [5, 0, 0], components: {BoxCollider: {isTrigger: true, size: 2}}}
)");
    Step();
    TransformOf("Crate").SetPosition({5, 0, 0});
    Step(2);
    // The crate has no BiteInteraction to ask whether it is held, and that must count as not held,
    // not as a reason to stay.
    EXPECT_TRUE(Get<Repairable>("Crate").IsRepairing());
}

TEST_F(RepairTest, StaysWhereItIsHeld) {
    Build();
    // Bitten before it reaches the pits. Being held has to win over the repair area, or the crate
    // would be torn away from the snake.
    Get<BiteInteraction>("Crate").OnBiteBegin();
    DropIntoPits();
    EXPECT_FALSE(Get<Repairable>("Crate").IsRepairing());
}

/// A crate over a pool whose surface is 2 up.
class BuoyancyTest : public GameTest {
protected:
    // The argument adds a component to the pool, such as a UVScroll that makes a current; left
    // empty, the water is still. The pool is 2 high and centred at 1, which puts its surface at 2.
    // The crate starts above it at 3, and four seconds let it fall in and settle.
    void Build(std::string_view scroll = "") {
        Load(fmt::format(R"(
- name: Pool
  layer: Water
  position: [0, 1, 0]
  components: {{BoxCollider: {{isTrigger: true, size: [20, 2, 20]}}, {}}}
- {{name: Surface, components: {{MeshRenderer: {{mesh: Plane}}}}}}
- name: Crate
  position: [0, 3, 0]
  components: {{Body: {{mass: 10}}, BoxCollider: , BiteInteraction: , Buoyancy: {{_inWaterMass: 0.5, _inWaterDrag: 2}}}}
)",
                         scroll));
        StepSeconds(4);
    }
};

TEST_F(BuoyancyTest, FloatsAndLetsGoWhenBitten) {
    Build();
    const auto& buoyancy = Get<Buoyancy>("Crate");
    EXPECT_TRUE(buoyancy.IsInWater());
    EXPECT_NEAR(buoyancy.WaterSurfaceY(), 2.0f, 1e-4f);
    EXPECT_NEAR(TransformOf("Crate").Position().y, 2.0f, 1.0f);
    // In the water the body takes on _inWaterMass in place of its own 10, which has to be put back
    // when it leaves.
    EXPECT_EQ(Get<Body>("Crate").Mass(), 0.5f);
    Get<BiteInteraction>("Crate").OnBitten();
    // No step lies between the bite and this check, so the crate must leave the water and regain
    // its mass within the call itself.
    EXPECT_FALSE(buoyancy.IsInWater());
    EXPECT_EQ(Get<Body>("Crate").Mass(), 10.0f);
}

TEST_F(BuoyancyTest, DriftsWithTheCurrentAndBearsAStillOne) {
    Build("UVScroll: {_renderer: /Surface, _params: [{PropertyName: _MainTex_ST, ScrollSpeedX: 0.1}]}");
    // The current is taken from the scroll speed of the surface's texture. A speed of 0.1 along X
    // carries the crate towards negative z, by more than 1 in the four seconds of Build.
    EXPECT_LT(TransformOf("Crate").Position().z, -1.0f);
    // Build is used twice in this test, so the first crate and its current have to go before the
    // second pool is made.
    RestartGame();
    // A scroll without _params has no speed to offer. It must count as still water and not upset
    // the crate, so z stays within a thousandth of 0.
    Build("UVScroll: {_renderer: /Surface}");
    EXPECT_NEAR(TransformOf("Crate").Position().z, 0.0f, 1e-3f);
}

/// A stream 4 above the ground whose broken end is narrowed to a spout, the floor switch where the spout drops what
/// floats, and a crate held over the water until it is let go.
class SpoutTest : public GameTest {
protected:
    void Build() {
        Load(R"(
- {name: Ground, layer: Ground, position: [0, -1, 0], scale: [60, 2, 60], components: {BoxCollider: }}
- name: Channel
  template: templates/scenery/stream
  position: [0, 4, 0]
  overrides:
    Water: {components: {UVScroll: {_params: [{PropertyName: _MainTex_ST, ScrollSpeedX: 0.14}]}}}
    Banks: {components: {BoxCollider#4: {enabled: false}}}
    Weir: {active: false}
- {name: Spout, template: templates/scenery/stream-spout, position: [0, 4, 0]}
- name: Switch
  template: templates/puzzles/floor-switch
  position: [-15.4, 0, 0]
  components: {SwitchGimmick: {OnTrigger: On:SetActive(true), OnUntrigger: On:SetActive(false)}}
- {name: On, active: false}
- {name: Floater, template: templates/items/float-crate, active: false}
)");
        Step();
    }
    void LetGoAt(float x, float z, float yaw) {
        // Placed and turned while still inactive, so physics first meets the crate in its starting
        // pose. At 6.7 it is above the water and drops in.
        TransformOf("Floater").SetPosition({x, 6.7f, z});
        TransformOf("Floater").SetRotation(AngleAxis(yaw, kUp));
        Find("Floater").SetActive(true);
    }
};

TEST_F(SpoutTest, WhatFloatsDownLandsOnTheSwitchWhereverItWasLetIn) {
    struct Drop {
        float x, z, yaw;
    };
    // Near either bank at the far end, in the middle, beside the leaning walls and just before the mouth; square,
    // turned a little, and corner-on, which carries furthest.
    for (const Drop drop : {Drop{8, 1.7f, 0}, Drop{8, -1.7f, 0}, Drop{8, 0, 45}, Drop{2, 1.2f, 10}, Drop{-3, -1.4f, 0},
                            Drop{-5, 0.5f, 45}, Drop{-7, 0, 0}}) {
        SCOPED_TRACE(fmt::format("let go at ({}, {}) turned {}", drop.x, drop.z, drop.yaw));
        // Each drop begins in a new game. Otherwise the On object or the crate left by the drop
        // before could decide the result.
        RestartGame();
        Build();
        LetGoAt(drop.x, drop.z, drop.yaw);
        // Has to cover the longest way, from x = 8 down to the switch at -15.4, together with the
        // fall and the time to come to rest.
        StepSeconds(10);
        // On goes out again when the cap lifts, so finding it lit at the end means that the crate
        // still holds the switch; the position check then tells how well it is centred.
        EXPECT_TRUE(Find("On").IsActive());
        const Vec3 resting = TransformOf("Floater").Position();
        EXPECT_NEAR(resting.x, -15.4f, 0.7f);
        EXPECT_NEAR(resting.z, 0.0f, 0.5f);
    }
}

}  // namespace
