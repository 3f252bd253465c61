/*
 * Checks how the boss predicts whether a shot will reach it, and how its barrier, its duds and its
 * barrier sound behave. The prediction is asked for directly with a start, a direction and a
 * force, so no bomb has to fly. Expected times are whole physics steps that follow from the shared
 * boss scene, where the barrier's front is at z 7 and the boss's at z 8. A check may switch the
 * barrier's collider for its own use but has to leave it as found.
 */
#include "creatures/boss/BossScene.h"
#include "creatures/boss/KingMoloch.h"
#include "creatures/boss/KingMolochAudioManager.h"
#include "creatures/boss/KingMolochBarrier.h"
#include "creatures/boss/KingMolochBomb.h"
#include "creatures/boss/KingMolochGuard.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "gimmicks/bombs/Explosion.h"
#include "support/GameTest.h"

using namespace engine;
using namespace QZ::AI;

namespace {

class KingMolochGuardTest : public GameTest {
protected:
    void SetUp() override {
        std::string scene(kBoss);
        // The closing brace in the search text skips the boss's own barrier entry, which is
        // followed by a comma, and finds the guard's. The 18 is the length of that text. If the
        // shared scene is reworded so that nothing matches, replace throws.
        scene.replace(scene.find("_barrier: Barrier}"), 18, fmt::format("_barrier: Barrier, _limit: {}}}", limit));
        Load(scene);
        Step();
        boss = &Get<KingMoloch>("Boss");
        barrier = &Get<KingMolochBarrier>("Barrier");
    }

    /// A shot at 20 m/s straight at the boss from 10 m before it.
    bool Shoot(bool needsBarrier, float& reachedTime) {
        std::optional<RayHit> hit;
        // Dividing the speed by the step gives the force that brings a unit mass to 20 m/s within
        // one step.
        return boss->GuradCheck(Vec3(0, 2, 0), kForward, 20.0f / Time::kPhysicsStep, 1.0f, hit, reachedTime,
                                needsBarrier);
    }

    // Written into the scene as the guard's step limit, so it has to be set before SetUp runs.
    int limit = 300;
    Ref<KingMoloch> boss;
    Ref<KingMolochBarrier> barrier;
};

class KingMolochShortGuardTest : public KingMolochGuardTest {
protected:
    // The constructor runs before SetUp, so the scene is loaded with the short limit.
    KingMolochShortGuardTest() { limit = 19; }
};

TEST_F(KingMolochGuardTest, AShotIsGuardedWhenTheBossOrItsBarrierIsTheFirstSolidThingOnItsPath) {
    struct Case {
        const char* name;
        std::string_view obstacle;
        bool needsBarrier;
        bool guarded;
        int reachedStep;  ///< the probe of radius 0.5 at 20 m/s: the step whose sweep meets the surface
    };
    // The probe's centre starts at z 0 and touches a surface half a metre early, at 6.5 for the
    // barrier and 7.5 for the boss. With steps of 1/60 s it moves a third of a metre each time:
    // step 19 sweeps from 6.33 to 6.67, and step 22 from 7.33 to 7.67.
    const Case cases[] = {
        {"the barrier", "", true, true, 19},
        {"the boss, with the barrier out of the way", "", false, true, 22},
        {"a wall before both", "{name: Wall, position: [0, 2, 5], components: {BoxCollider: {size: [4, 4, 0.2]}}}",
         true, false, 0},
        {"a trigger, then the barrier",
         "{name: Wall, position: [0, 2, 5], components: {BoxCollider: {size: [4, 4, 0.2], isTrigger: true}}}", true,
         true, 19},
        {"another bomb, then the barrier",
         "{name: Wall, position: [0, 2, 5], components: {SphereCollider: {radius: 0.5}, KingMolochBomb: "
         "{_explosion: templates/nuts/bomb-blast}}}",
         true, true, 19},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (!test.obstacle.empty()) Load(fmt::format("- {}", test.obstacle), "Obstacle");
        Step();
        // Starting from -1 shows that a miss writes 0 instead of leaving the value alone.
        float reachedTime = -1.0f;
        EXPECT_EQ(Shoot(test.needsBarrier, reachedTime), test.guarded);
        EXPECT_NEAR(reachedTime, test.reachedStep * Time::kPhysicsStep, 1e-5f);
        EXPECT_TRUE(barrier->IsColliderEnabled());  // as it was before the check
        // The wall has to be gone before the next case loads its own under the same name.
        if (const auto wall = FindObject("Wall")) wall->Destroy();
        Step();
    }
}

// Steps 0 to 18 fall short of the barrier, which the sweep of step 19 would meet.
TEST_F(KingMolochShortGuardTest, AShotThatArrivesAfterTheLastStepIsAMiss) {
    float reachedTime = -1.0f;
    EXPECT_FALSE(Shoot(true, reachedTime));
    EXPECT_EQ(reachedTime, 0.0f);
}

TEST_F(KingMolochGuardTest, AHiddenBarrierStopsNoShotAndAGuardBringsItBack) {
    barrier->Hide();
    EXPECT_FALSE(barrier->IsColliderEnabled());
    float reachedTime = 0.0f;
    EXPECT_TRUE(Shoot(false, reachedTime));
    EXPECT_NEAR(reachedTime, 22 * Time::kPhysicsStep, 1e-5f);  // the boss itself
    // The check puts the collider back to its earlier state and does not simply switch it on.
    EXPECT_FALSE(barrier->IsColliderEnabled());

    barrier->Guard(Vec3(0, 2, 7));
    EXPECT_TRUE(barrier->IsColliderEnabled());
    StepSeconds(1.5f);
    EXPECT_TRUE(barrier->IsColliderEnabled());  // until a bomb touches it
}

TEST_F(KingMolochGuardTest, ADudBurnsOutWhereItLandsAndNeverGoesOff) {
    Load(R"(
- {name: Floor, position: [0, -0.5, 0], components: {BoxCollider: {size: [10, 1, 10]}}}
- name: Dud
  position: [0, 1, 0]
  components:
    SphereCollider: {radius: 0.5}
    Body: {mass: 2}
    KingMolochBomb: {_explosion: templates/nuts/bomb-blast, _timeToExplosion: 1, _bombMesh: Shape, _isUnexplodedBomb: true}
  children:
    - {name: Shape, components: {MeshRenderer: {mesh: models/bomb-nut}}}
)",
         "Dud");
    Step();
    auto& dud = Get<KingMolochBomb>("Dud");
    dud.CatchFire();
    // The ball has half a metre to fall, about a third of a second under ordinary gravity, so it
    // has landed before its fuse of 1 s runs out.
    StepSeconds(0.6f);
    EXPECT_TRUE(dud.HasUnexploded());
    EXPECT_FALSE(dud.IsCatchedFire());
    StepSeconds(3.0f);  // well past its fuse
    // Inactive children are searched too, so an explosion that was made but kept hidden would also
    // be found.
    EXPECT_EQ(dud.GetComponentInChildren<QZ::Gimmick::Explosion>(Inactive::Include), nullptr);
    // The burnt-out shape is still visible 3.6 s after lighting and has vanished, collider
    // included, 2 s later.
    EXPECT_TRUE(Get<MeshRenderer>("Shape").IsEnabled());
    StepSeconds(2.0f);
    EXPECT_FALSE(Get<MeshRenderer>("Shape").IsEnabled());
    EXPECT_FALSE(Get<SphereCollider>("Dud").IsEnabled());
}

TEST_F(KingMolochGuardTest, TheAudioManagerHoldsOneBarrierLoop) {
    Load("- {name: Director, components: {KingMolochAudioManager: }}", "Director");
    Step();
    auto& audio = Get<KingMolochAudioManager>("Director");
    audio.PlayBarrierSE(&TransformOf("Barrier"));
    const auto first = audio.PlaySE(SoundKey::SE_BOSS_GUARD, &TransformOf("Barrier"));
    ASSERT_TRUE(audio.HasBarrierSE());
    // A second start while the loop is held must not add another: the single stop below has to
    // leave none, even with a different sound played in between.
    audio.PlayBarrierSE(&TransformOf("Barrier"));
    audio.StopBarrierSE();
    EXPECT_FALSE(audio.HasBarrierSE());
    (void)first;
}

}  // namespace
