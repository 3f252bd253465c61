/*
 * Sets fire to a bush and a hedge, and loses a torch to see it return. A bush smoulders while a
 * flame touches it, then burns by itself until it is switched off. The tests steer this by moving
 * flames in and out of reach and by comparing the time passed with the 3 seconds of smouldering
 * and the 6 of burning.
 */
#include "engine/render/MeshRenderer.h"
#include "gimmicks/fire/Burnable.h"
#include "support/LiveSnakeTest.h"

using namespace engine;
using namespace QZ::Gimmick;

namespace {

// 50 units up, far out of reach of a bush at the origin.
constexpr Vec3 kAway{0.0f, 50.0f, 0.0f};

class BurnableTest : public LiveSnakeTest {
protected:
    /// The bush smoulders for 3 s and burns for 4 + 2.
    Burnable& LoadBushAndTwoFlames() {
        Load(R"(
- name: Bush
  components:
    MeshRenderer: {mesh: Cube}
    BoxCollider:
    Burnable: {_burnEffect: Fire}
    BurningGimmick: {_targetPropertyName: _Cutoff}
  children: [{name: Fire, components: {ParticleSystem: {duration: 4, playOnAwake: false}}}]
- {name: A, components: &flame {SphereCollider: {isTrigger: true}, Body: {isKinematic: true}, BurnCaster: }}
- {name: B, components: *flame})");
        return Get<Burnable>("Bush");
    }
};

TEST_F(BurnableTest, SmoulderingAddsUpWhileAnyFlameTouchesAndFireCannotBeStopped) {
    Burnable& bush = LoadBushAndTwoFlames();
    StepSeconds(1.0f);
    // Two flames for one second and one flame for another count as 2 seconds, not 3.
    TransformOf("A").SetPosition(kAway);
    StepSeconds(1.0f);
    TransformOf("B").SetPosition(kAway);
    StepSeconds(5.0f);
    // `BurningTime` runs down while the bush smoulders: 3 - 2 = 1, and the 5 seconds without a
    // flame change nothing.
    EXPECT_NEAR(bush.BurningTime(), 1.0f, 0.1f);

    TransformOf("A").SetPosition(kZero);
    // About one second is missing, hence the limit of 1.2.
    ASSERT_TRUE(StepUntil([&] { return bush.IsBurning(); }, 1.2f));
    TransformOf("A").SetPosition(kAway);
    // No flame touches now, yet the fire runs its 4 + 2 seconds: the bush is active at 5.8 and
    // gone at 6.2.
    StepSeconds(5.8f);
    EXPECT_TRUE(bush.GetObject().IsActive());
    StepSeconds(0.4f);
    EXPECT_FALSE(bush.GetObject().IsActive());
    EXPECT_NEAR(Get<MeshRenderer>("Bush").GetPropertyBlock().GetFloat(PropertyId("_Cutoff")), 1.5f, 0.02f);
}

TEST_F(BurnableTest, FireEndsWithItsScene) {
    WriteContent("scenes/Empty.yaml", "- {name: Nothing}");
    const Ref<Burnable> bush = &LoadBushAndTwoFlames();
    // 3 seconds of smouldering and one of burning, so 5 seconds of fire remain when the scene
    // goes; the 7 that follow outlast them.
    StepSeconds(4.0f);
    Scenes::Get().Load("Empty");
    StepSeconds(7.0f);
    EXPECT_FALSE(bush);
}

TEST_F(BurnableTest, FireRunsAlongAHedgeWhichReportsOnceAtTheEnd) {
    Load(R"(
- name: Hedge
  components: {Burnout: }
  children: [{template: templates/fire/thicket, at: [[0, 0, 0], [5.4, 0, 0], [10.8, 0, 0]]}]
- {template: templates/fire/torch, position: [-4.4, 0, 0], overrides: {Brand: {components: {Body: {isKinematic: true}}}}})");
    const auto thickets = FindComponents<Burnable>();
    std::vector<bool> reports;
    // Recording the last thicket's state at the moment of the report checks both the number of
    // reports and their timing.
    Get<Burnout>("Hedge").OnBurnouted.Add([&] { reports.push_back(thickets.back()->HasBurned()); });
    StepSeconds(8.0f);
    EXPECT_THAT(reports, testing::ElementsAre(true));
}

TEST_F(BurnableTest, TorchThatFallsOffTheIslandComesBack) {
    Begin("- {template: templates/fire/torch, position: [0, 0, 99]}");
    const Vec3 home = TransformOf("Brand").Position();
    // The second fall shows that the return works more than once.
    for (int fall = 0; fall < 2; ++fall) {
        TransformOf("Brand").SetPosition(home + kForward * 10.0f);
        StepSeconds(8.0f);
        EXPECT_THAT(TransformOf("Brand").Position(), IsNear(home, 0.1f));
    }
}

}  // namespace
