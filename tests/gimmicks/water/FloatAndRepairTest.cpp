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
        Step(2);
    }
};

TEST_F(RepairTest, FliesHomeOnceAndLandsUpright) {
    Build();
    DropIntoPits();
    EXPECT_TRUE(Get<Repairable>("Crate").IsRepairing());
    EXPECT_TRUE(Get<Body>("Crate").IsKinematic());
    float highest = 0.0f;
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        highest = std::max(highest, TransformOf("Crate").Position().y);
    }
    EXPECT_GT(highest, 5.0f);
    EXPECT_FALSE(Get<Repairable>("Crate").IsRepairing());
    EXPECT_FALSE(Get<Body>("Crate").IsKinematic());
    EXPECT_THAT(TransformOf("Crate").Position(), IsNear({0, 0.5, 0}, 0.05f));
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
    Get<Body>("Statue").SetKinematic(false);
    TransformOf("Statue").SetPosition({5, 0.5, 0});
    Step(2);
    ASSERT_TRUE(Get<Repairable>("Statue").IsRepairing());
    StepSeconds(3.5f);
    EXPECT_FALSE(Get<Repairable>("Statue").IsRepairing());
    EXPECT_TRUE(Get<Body>("Statue").IsKinematic());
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
    EXPECT_TRUE(Get<Repairable>("Crate").IsRepairing());
}

TEST_F(RepairTest, StaysWhereItIsHeld) {
    Build();
    Get<BiteInteraction>("Crate").OnBiteBegin();
    DropIntoPits();
    EXPECT_FALSE(Get<Repairable>("Crate").IsRepairing());
}

/// A crate over a pool whose surface is 2 up.
class BuoyancyTest : public GameTest {
protected:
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
    EXPECT_EQ(Get<Body>("Crate").Mass(), 0.5f);
    Get<BiteInteraction>("Crate").OnBitten();
    EXPECT_FALSE(buoyancy.IsInWater());
    EXPECT_EQ(Get<Body>("Crate").Mass(), 10.0f);
}

TEST_F(BuoyancyTest, DriftsWithTheCurrentAndBearsAStillOne) {
    Build("UVScroll: {_renderer: /Surface, _params: [{PropertyName: _MainTex_ST, ScrollSpeedX: 0.1}]}");
    EXPECT_LT(TransformOf("Crate").Position().z, -1.0f);
    RestartGame();
    Build("UVScroll: {_renderer: /Surface}");
    EXPECT_NEAR(TransformOf("Crate").Position().z, 0.0f, 1e-3f);
}

}  // namespace
