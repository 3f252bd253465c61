/*
 * Checks blood in two forms: a sprayed drop that leaves a shrinking mark on a wall, and a solid
 * blob that flattens and stops where it lands. Both scenes are built so that the result can be
 * worked out from their numbers.
 */
#include "creatures/watchers/BloodSplash.h"
#include "engine/physics/Body.h"
#include "support/GameTest.h"

using namespace engine;
using namespace QZ::Pelmu;

namespace {

class BloodSplashTest : public GameTest {};

// Drops of 0.2 are sprayed at a wall 2 units ahead.
TEST_F(BloodSplashTest, ADropLeavesAMarkOnTheWallThatShrinksAwayAfterSixSeconds) {
    // One drop at angle 0 flies straight, and equal smallest and largest scales fix the mark at
    // 0.5. The wall's face is at 2 - 0.1 = 1.9, which a speed of 10 reaches in about 0.19 seconds.
    Load(R"(
- {name: Wall, position: [0, 0, 2], components: {BoxCollider: {size: [10, 10, 0.2]}}}
- name: Emitter
  components:
    ParticleSystem: {playOnAwake: false, duration: 0.1, burst: 1, angle: 0, speed: 10, lifetime: 2, size: 0.2, collidesWith: [Default]}
    BloodSplashController: {_markTemplate: templates/effects/blood-mark, _minScale: 0.5, _maxScale: 0.5}
)");
    Step();
    auto& blood = Get<BloodSplashController>("Emitter");
    blood.AdjustDirection(kForward);
    blood.Emit();
    ASSERT_TRUE(StepUntil([&] { return FindObject("Blood mark") != nullptr; }, 1.0f));
    const Transform& mark = TransformOf("Blood mark");
    EXPECT_THAT(mark.Position(), IsNear(Vec3(0, 0, 1.9f + 0.1f), 0.05f));  // half a drop inside the wall's face
    // The mark's up axis points out of the wall, back towards the emitter.
    EXPECT_THAT(mark.Rotation() * kUp, IsNear(-kForward));
    EXPECT_THAT(mark.LocalScale(), IsNear(Vec3(0.5f)));

    StepSeconds(3.5f);
    // Looked up anew, already shrinking after 3.5 seconds; 3 more make 6.5, past its six.
    EXPECT_LT(TransformOf("Blood mark").LocalScale().x, 0.5f);
    StepSeconds(3);
    EXPECT_EQ(FindObject("Blood mark"), nullptr);
}

TEST_F(BloodSplashTest, AnArmedBlobFlattensWhereItLandsAndStops) {
    Load(R"(
- {name: Floor, position: [0, -0.5, 0], components: {BoxCollider: {size: [10, 1, 10]}}}
- name: Blob
  position: [0, 1, 0]
  scale: 0.4
  components: {SphereCollider: {radius: 0.5}, Body: {mass: 0.1}, BloodSplash: }
)");
    Step();
    Get<BloodSplash>("Blob").Activate();
    StepSeconds(1.5f);
    const Transform& blob = TransformOf("Blob");
    // A tenth of the scale of 0.4 it started with.
    EXPECT_NEAR(blob.LocalScale().y, 0.04f, 1e-4);
    EXPECT_TRUE(Get<Body>("Blob").IsKinematic());
    const float height = blob.Position().y;
    // A body still falling or sinking would change its height in this half second.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(blob.Position().y, height);
}

}  // namespace
