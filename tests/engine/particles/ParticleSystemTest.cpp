/*
 * Runs particle systems for set times and checks their counts, their playing state and their
 * collision reports. Playing a system also plays those on its children, and the parent counts as
 * playing until the whole family is done.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

using ParticleSystemTest = WorldTest;

TEST_F(ParticleSystemTest, AnEffectPlaysFromTheCallUntilItsFamilysLastParticleDies) {
    Load(R"(
- name: Flash
  components: {ParticleSystem: {playOnAwake: false, duration: 0.1, burst: 5, lifetime: 0.2}}
  children:
    - {name: Smoke, components: {ParticleSystem: {delay: 0.5, duration: 0.5, rate: 21, lifetime: 1}}}
)");
    auto& flash = Get<ParticleSystem>("Flash");
    Step(5);
    EXPECT_FALSE(flash.IsAlive());

    flash.Play();
    EXPECT_TRUE(flash.IsPlaying());
    Step(5);
    EXPECT_EQ(flash.ParticleCount(), 5);
    StepSeconds(1.0f);
    // Smoke emits from 0.5 to 1 second, and 0.5 * 21 = 10.5 gives 10 whole particles. At about
    // 1.08 seconds none of them has reached its lifetime of 1. Flash's own five are long dead, so
    // only the child keeps it playing.
    EXPECT_EQ(Get<ParticleSystem>("Smoke").ParticleCount(), 10);
    EXPECT_TRUE(flash.IsPlaying());
    StepSeconds(1.0f);
    EXPECT_FALSE(flash.IsPlaying());
    EXPECT_FALSE(flash.IsAlive());
}

TEST_F(ParticleSystemTest, ALoopCanBePausedStoppedAndRestartedByActivation) {
    Load("[{name: Fire, components: {ParticleSystem: {loop: true, prewarm: true, rate: 30, lifetime: 1}}}]");
    auto& fire = Get<ParticleSystem>("Fire");
    Step();
    // Prewarming starts the loop as if it had been running: 30 a second with a lifetime of 1
    // second makes about 30 alive.
    EXPECT_NEAR(fire.ParticleCount(), 30, 2);

    fire.Pause();
    StepSeconds(2.0f);
    EXPECT_NEAR(fire.ParticleCount(), 30, 2);

    fire.Play();
    fire.Stop();
    // Stopping ends the emission only. Half a lifetime later the younger particles are still
    // there, so the system is alive without playing.
    StepSeconds(0.5f);
    EXPECT_FALSE(fire.IsPlaying());
    EXPECT_TRUE(fire.IsAlive());

    Find("Fire").SetActive(false);
    Find("Fire").SetActive(true);
    EXPECT_TRUE(fire.IsPlaying());
    EXPECT_EQ(fire.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, HitsAreReportedOnceForEachObjectAndPassThroughTriggers) {
    Load(R"(
- name: Spray
  position: [0, 5, 0]
  components:
    ParticleSystem: {burst: 12, direction: [0, -1, 0], angle: 0, box: [1, 0, 1], speed: 40, collidesWith: all}
- {name: Mist, position: [0, 3, 0], scale: [9, 1, 9], components: {BoxCollider: {isTrigger: true}}}
- {name: Floor, scale: [9, 0.1, 9], components: {BoxCollider: }}
)");
    int calls = 0;
    Get<ParticleSystem>("Spray").OnCollision.Add([&](Object& other, std::span<const ParticleCollision> hits) {
        ++calls;
        EXPECT_EQ(other.Name(), "Floor");
        // All twelve start at one height with one speed, so they land in the same step and come in
        // one call. At 40 a second they move about 0.67 a frame, far more than the floor's
        // thickness of 0.1.
        ASSERT_EQ(hits.size(), 12u);
        EXPECT_THAT(hits[0].normal, IsNear(kUp, 0.02f));
        EXPECT_NEAR(hits[0].point.y, 0.05f, 0.01f);
    });
    StepSeconds(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Get<ParticleSystem>("Spray").ParticleCount(), 0);
}

}  // namespace
