/*
 * Exercises pooled effects and the components that rent them: followers, spawners driven by
 * movement, collision splashes with graded sounds, and particle toggles. The tests act on
 * transforms, bodies or the hub, step the game, and then count what is rented or look at where it
 * is. A returned effect is no longer found, so an empty Rented() means that everything has gone
 * back to the pool.
 */
#include "core/effects/EffectManager.h"
#include "core/effects/ToggleParticle.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "support/GameTest.h"
#include "support/ToneFile.h"

using namespace engine;
using TembrikLibrary::ParticleSystemAutoDisable;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class EffectsTest : public GameTest {
protected:
    static std::vector<Ref<ParticleSystemAutoDisable>> Rented() { return FindComponents<ParticleSystemAutoDisable>(); }
};

TEST_F(EffectsTest, EveryEffectShowsParticlesAndAllButTheFiresReturnByThemselves) {
    // Walking the enum brings new keys under the test without a change here, and the member name
    // in the message tells which one failed.
    for (const EnumMember& member : EnumMembers<EffectKey>()) {
        const auto key = static_cast<EffectKey>(member.value);
        if (key == EffectKey::NoSet) continue;
        const EffectManager::Effect effect = Hub().Effect().RentalObject(key, kZero, kIdentity);
        ASSERT_TRUE(effect) << member.name;
        Step(10);
        EXPECT_GT(effect->RequireComponent<ParticleSystem>().ParticleCount(), 0) << member.name;
    }
    // Eight seconds outlast every effect but two. Those two keep running until StopAll returns
    // them.
    StepSeconds(8.0f);
    EXPECT_THAT(Rented(), SizeIs(2));
    Hub().Effect().StopAll();
    EXPECT_THAT(Rented(), IsEmpty());
}

TEST_F(EffectsTest, AFollowingEffectIsInPlaceFromItsFirstParticleUntilItsRenterIsSwitchedOff) {
    Load(R"(
- name: Torch
  position: [50, 0, 0]
  components: {RentalEffect: {_key: BURN, _type: FollowTransform, _playOnAwake: true}}
)");
    ASSERT_THAT(Rented(), SizeIs(1));
    // Checked before any further step: an effect that reached its renter a frame late would leave
    // its first particles in the wrong place.
    EXPECT_THAT(Rented()[0]->GetTransform().Position(), IsNear({50, 0, 0}));
    TransformOf("Torch").SetPosition({60, 0, 0});
    Step();
    EXPECT_THAT(Rented()[0]->GetTransform().Position(), IsNear({60, 0, 0}));

    Find("Torch").SetActive(false);
    Step();
    EXPECT_THAT(Rented(), IsEmpty());
}

TEST_F(EffectsTest, SpawnersMeasureFromTheirLastFiringAndSkipEffectsByTheSyncCount) {
    Load(R"(
- name: Crate
  components:
    EffectSpawnDeltaPosition: {_effectKey: BURN, _soundKey: NoSet, _effectSyncCount: 2, _interval: 0}
- name: Wheel
  components:
    EffectSpawnDeltaRotation: {_effectKey: BURN, _soundKey: NoSet, _interval: 1}
)");
    Step();
    for (int x = 1; x <= 12; ++x) {
        // The list is checked before each move, so the effect has to come from the twelfth unit of
        // travel and no sooner.
        EXPECT_THAT(Rented(), IsEmpty()) << x;
        TransformOf("Crate").SetPosition({x, 0, 0});
        Step();
    }
    EXPECT_THAT(Rented(), SizeIs(1));

    for (int frame = 0; frame < 90; ++frame) {
        TransformOf("Wheel").Rotate(Euler(0, 2, 0));
        Step();
    }
    // The wheel turns 90 times 2, or 180 degrees, and adds two effects to the one from the crate,
    // which is still running.
    EXPECT_THAT(Rented(), SizeIs(3));
}

TEST_F(EffectsTest, ATumblingCrateSplashesUprightInWaterOnly) {
    // The crate falls through Mist before it reaches Sea. Only Sea is on the Water layer, so a
    // splash up at Mist's height of 5 would mean that the layer was ignored.
    Load(R"(
- {name: Mist, position: [0, 5, 0], scale: [9, 1, 9], components: {BoxCollider: {isTrigger: true}}}
- {name: Sea, layer: Water, scale: [9, 1, 9], components: {BoxCollider: {isTrigger: true}}}
- name: Crate
  position: [0, 8, 0]
  rotation: [30, 20, 70]
  components:
    Body:
    BoxCollider:
    EffectSpawnCollisionEnter: {_layer: [Water], _effectKey: SEA_REACTION_S, _effectSize: 2}
)");
    ASSERT_TRUE(StepUntil([] { return !Rented().empty(); }));
    Step(5);
    const Transform& splash = Rented().at(0)->GetTransform();
    EXPECT_LT(splash.Position().y, 2.0f);
    // The crate arrives tilted, yet the splash points straight up, and its scale is the effect
    // size of 2 rather than anything taken from the stretched sea.
    EXPECT_THAT(splash.Forward(), IsNear(kUp));
    EXPECT_THAT(splash.LocalScale(), IsNear({2, 2, 2}));
}

TEST_F(EffectsTest, TheImpactSoundIsGradedBySpeed) {
    WriteContent("tone.wav", ToneFile());
    WriteContent("resources/SoundDataSet.yaml", R"(
Buffer:
  - {SoundKeyName: SE_PELMU_GRAB, Clip: tone, Volume: 0.25}
  - {SoundKeyName: SE_PELMU_FLITE, Clip: tone, Volume: 0.5}
  - {SoundKeyName: SE_PELMU_PULLOUT, Clip: tone, Volume: 0.75}
)");
    // Each sound has its own volume, so the volume heard tells which one was played. The speeds
    // 9.9 and 10.1 lie just either side of the step from silence to the small sound.
    for (const auto& [speed, volume] : {std::pair{9.9f, 0.0f}, {10.1f, 0.25f}, {13.0f, 0.5f}, {15.0f, 0.75f}}) {
        // Restarting clears the sounds and effects of the previous speed, which would otherwise be
        // counted again.
        RestartGame();
        Load(R"(
- {name: Sea, scale: [9, 1, 9], components: {BoxCollider: {isTrigger: true}}}
- name: Stone
  position: [0, 3, 0]
  components:
    Body: {useGravity: false}
    BoxCollider:
    EffectSpawnCollisionEnter:
      {_smallSoundKey: SE_PELMU_GRAB, _middleSoundKey: SE_PELMU_FLITE, _largeSoundKey: SE_PELMU_PULLOUT}
)");
        Get<Body>("Stone").SetVelocity({0, -speed, 0});
        // The visual effect marks the impact, because the slowest stone makes no sound to wait
        // for. Gravity is off, so the stone still has its starting speed when it hits.
        ASSERT_TRUE(StepUntil([] { return !Rented().empty(); }));
        float heard = 0.0f;
        for (const AudioSource* source : FindComponents<AudioSource>())
            heard += source->IsPlaying() ? source->Volume() : 0.0f;
        EXPECT_EQ(heard, volume) << speed;
    }
}

TEST_F(EffectsTest, AToggleSwitchesBothWays) {
    Load(R"(
- name: Switch
  components: {ToggleParticle: {_params: [{Particle: Jet}, {Particle: Spray, Target: Emitter}]}}
- {name: Jet, components: {ParticleSystem: {loop: true}}}
- {name: Spray, components: {ParticleSystem: {loop: true}}}
)");
    for (const bool isOn : {false, true}) {
        // Indexes -1 and 2 lie outside the two entries and must change nothing. Each valid index
        // is played once a pass, so the first pass switches off and the second on.
        for (const int index : {-1, 0, 1, 2}) Get<ToggleParticle>("Switch").Play(index);
        EXPECT_EQ(Get<ParticleSystem>("Jet").IsPlaying(), isOn);
        // Spray is judged by its emission rather than by IsPlaying, since its Target is Emitter.
        EXPECT_EQ(Get<ParticleSystem>("Spray").IsEmissionEnabled(), isOn);
    }
}

}  // namespace
