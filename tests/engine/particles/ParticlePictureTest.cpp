/*
 * Moves and turns an emitter after its particles are out, then reads pixels to see which of them
 * went along.
 */
#include "engine/render/PictureTest.h"

namespace {

using ParticlePictureTest = PictureTest;

TEST_F(ParticlePictureTest, ParticlesStayBehindTheirEmitterUnlessTheyAreLocal) {
    Load(R"(
- {name: Eye, tag: MainCamera, components: {Camera: {background: Color, backgroundColor: black}}}
- name: Wand
  position: [-2, 0, 10]
  children:
    - name: Loose
      position: [0, 2, 0]
      components: {ParticleSystem: {burst: 1, speed: 0, size: 2, sprite: Disc, color: [1, 0, 0]}}
    - name: Held
      components: {ParticleSystem: {burst: 1, speed: 0, size: 2, sprite: Ring, color: [0, 1, 0], local: true}}
)");
    Step();
    TransformOf("Wand").SetPose({2, 0, 10}, engine::Euler(0, 90, 0));
    Step();
    Shoot();
    EXPECT_THAT(At({-2, 2, 10}), IsColor(1, 0, 0));
    // The ring has a radius of 1 around x = 2, so 2.9 lies on its band and 2 in its hole. Turning
    // the wand must not show it edge-on.
    EXPECT_THAT(At({2.9f, 0, 10}), IsColor(0, 1, 0, 0.2f));
    EXPECT_THAT(At({2, 0, 10}), IsColor(0, 0, 0));
}

}  // namespace
