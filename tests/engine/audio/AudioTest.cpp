#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "support/ToneFile.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class AudioTest : public WorldTest {
protected:
    AudioTest() {
        WriteContent("tone.wav", ToneFile());
        Load(R"(
- {name: Ears, components: {AudioListener: }}
- name: Bell
  position: [5, 0, 0]
  components:
    AudioSource: {clip: tone, output: SE, spatialBlend: 1, rolloff: Linear, maxDistance: 40, playOnAwake: false}
- {name: Cave, active: false, components: {ReverbZone: {preset: Cave}}}
)");
    }

    /// The left and right loudness, once a change has had a few frames to settle.
    Vec2 Listen() {
        std::array<float, 2 * kLoopbackSampleRate / 60> samples{};
        for (int frame = 0; frame < 6; ++frame) {
            Step();
            RenderLoopback(samples);
        }
        Vec2 power;
        for (std::size_t i = 0; i < samples.size(); ++i) power[static_cast<int>(i % 2)] += samples[i] * samples[i];
        return glm::sqrt(power);
    }

    AudioSource& Bell() { return Get<AudioSource>("Bell"); }
};

TEST_F(AudioTest, WithNoDeviceASourcePlaysForItsLengthInUnscaledTime) {
    Time::SetScale(0.0f);
    Bell().SetPlayTime(0.25f);
    Bell().Play();
    EXPECT_TRUE(Bell().IsPlaying());
    Step(14);
    EXPECT_TRUE(Bell().IsPlaying());
    Step(2);
    EXPECT_FALSE(Bell().IsPlaying());

    Bell().SetLooping(true);
    Bell().Play();
    Step(100);
    EXPECT_TRUE(Bell().IsPlaying());
    Find("Bell").SetActive(false);
    EXPECT_FALSE(Bell().IsPlaying());
}

TEST_F(AudioTest, ASourceIsHeardFromItsSideAndFadesWithDistanceAndTheMixer) {
    ASSERT_TRUE(OpenLoopbackDevice());
    Bell().SetLooping(true);
    Bell().Play();
    const Vec2 near = Listen();
    EXPECT_GT(near.y, 2.0f * near.x);

    TransformOf("Ears").SetEulerAngles({0, 180, 0});
    EXPECT_NEAR(Listen().x, near.y, 0.1f * near.y);
    TransformOf("Bell").SetPosition({30, 0, 0});
    EXPECT_NEAR(Listen().x, near.y * 10 / 35, 0.05f * near.y);

    for (const char* volume : {"SEVolume", "MasterVolume"}) {
        Service<AudioMixer>().SetVolume(volume, -80.0f);
        EXPECT_LT(glm::length(Listen()), 1e-4f) << volume;
        Service<AudioMixer>().SetVolume(volume, 0.0f);
    }
    Service<AudioMixer>().SetVolume("BGMVolume", -80.0f);
    EXPECT_GT(Listen().x, 0.1f * near.y);

    Find("Bell").Destroy();
    EXPECT_LT(glm::length(Listen()), 1e-3f);
}

TEST_F(AudioTest, AReverbZoneEchoesUnlessTheSourceBypassesIt) {
    ASSERT_TRUE(OpenLoopbackDevice());
    Find("Cave").SetActive(true);
    for (const bool bypass : {true, false}) {
        Bell().SetBypassReverbZones(bypass);
        Bell().Play();
        Listen();
        Bell().Stop();
        EXPECT_EQ(glm::length(Listen()) < 1e-2f, bypass);
    }
}

TEST_F(AudioTest, ADamagedFileIsNamed) {
    WriteContent("noise.wav", ToneFile().substr(0, 20));
    EXPECT_THAT([] { Resources::Load<AudioClip>("noise"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("noise")));
}

}  // namespace
