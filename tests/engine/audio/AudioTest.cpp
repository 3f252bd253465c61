/*
 * Checks sound sources by what can be heard: the tests render the mix into memory through a
 * loopback device and compare loudness per ear, pitch and echoes. The fixture places a listener at
 * the origin, a bell five units to its right, and a reverb zone that starts switched off. Tests
 * that listen must open the loopback device first; the first test leaves it closed to show that
 * playing still keeps time. The last tests write sound files, whole or damaged, and decode them.
 */
#include <sndfile.h>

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
        // One frame of sound at sixty a second, with left and right samples taking turns.
        std::array<float, 2 * kLoopbackSampleRate / 60> samples{};
        for (int frame = 0; frame < 6; ++frame) {
            Step();
            // Each round overwrites the buffer, so only the sixth frame is measured.
            RenderLoopback(samples);
        }
        Vec2 power;
        // Even positions are left and odd ones right. The sum is not divided by the number of
        // samples, so the results are meant for comparing with each other.
        for (std::size_t i = 0; i < samples.size(); ++i) power[static_cast<int>(i % 2)] += samples[i] * samples[i];
        return glm::sqrt(power);
    }

    /// Writes a second of a 200 Hz square wave, whose edges make a lossy format overshoot.
    void WriteSquareWave(const std::string& file, int format, float level) {
        std::vector<float> samples(kLoopbackSampleRate);
        // One cycle is 220 samples, the first 110 high and the rest low.
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = i % 220 < 110 ? level : -level;
        SF_INFO info{.samplerate = kLoopbackSampleRate, .channels = 1, .format = format};
        SNDFILE* sound = sf_open((folder / file).c_str(), SFM_WRITE, &info);
        sf_write_float(sound, samples.data(), std::ssize(samples));
        // The file must be closed before it is read back below, since closing is what completes it
        // on disk.
        sf_close(sound);
        WriteContent(file, *ReadFile(folder / file));
    }

    AudioSource& Bell() { return Get<AudioSource>("Bell"); }
};

TEST_F(AudioTest, WithNoDeviceASourcePlaysForItsLengthInUnscaledTime) {
    Time::SetScale(0.0f);
    Bell().SetPlayTime(0.25f);
    Bell().Play();
    EXPECT_TRUE(Bell().IsPlaying());
    // Fourteen frames are 0.233 seconds and sixteen are 0.267, so the sound has to end in between
    // although the time scale is zero.
    Step(14);
    EXPECT_TRUE(Bell().IsPlaying());
    Step(2);
    EXPECT_FALSE(Bell().IsPlaying());

    Bell().SetLooping(true);
    Bell().Play();
    Step(100);
    EXPECT_TRUE(Bell().IsPlaying());
    // There is no step after this: the object going inactive must stop even a looping source at
    // once.
    Find("Bell").SetActive(false);
    EXPECT_FALSE(Bell().IsPlaying());
}

TEST_F(AudioTest, ASourceIsHeardFromItsSideAndFadesWithDistanceAndTheMixer) {
    ASSERT_TRUE(OpenLoopbackDevice());
    Bell().SetLooping(true);
    Bell().Play();
    const Vec2 near = Listen();
    EXPECT_GT(near.y, 2.0f * near.x);

    // With the listener turned round, the bell is on the left and should be as loud there as it
    // was on the right.
    TransformOf("Ears").SetEulerAngles({0, 180, 0});
    EXPECT_NEAR(Listen().x, near.y, 0.1f * near.y);
    TransformOf("Bell").SetPosition({30, 0, 0});
    // The volume falls in a straight line to nothing at 40. At distance 5 there are 35 units left
    // and at 30 there are 10, so the ratio is 10 to 35.
    EXPECT_NEAR(Listen().x, near.y * 10 / 35, 0.05f * near.y);

    for (const char* volume : {"SEVolume", "MasterVolume"}) {
        Service<AudioMixer>().SetVolume(volume, -80.0f);
        EXPECT_LT(glm::length(Listen()), 1e-4f) << volume;
        // Back to full, so that the next volume is tested alone.
        Service<AudioMixer>().SetVolume(volume, 0.0f);
    }
    // The bell plays through SE, so turning BGM down must not touch it.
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
        // What is heard after this is only the tail. With the bypass it must be silence; without
        // it the echo of the zone remains.
        Bell().Stop();
        EXPECT_EQ(glm::length(Listen()) < 1e-2f, bypass);
    }
}

TEST_F(AudioTest, AnApproachingSourceRisesInPitch) {
    ASSERT_TRUE(OpenLoopbackDevice());
    Bell().SetDopplerLevel(1.0f);
    Bell().SetLooping(true);
    // One unit behind the first position in the loop, so the bell already moves at full speed in
    // the first frame.
    TransformOf("Bell").SetPosition({39, 0, 0});
    Bell().Play();

    int cycles = 0;
    float previous = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        // One unit a frame is 60 units a second. Over 30 frames the bell goes from 38 to 9 and
        // never passes the listener, which would turn the rise into a fall.
        TransformOf("Bell").SetPosition({38 - frame, 0, 0});
        Step();
        std::array<float, 2 * kLoopbackSampleRate / 60> samples;
        RenderLoopback(samples);
        for (std::size_t right = 1; right < samples.size(); right += 2) {
            // Counts a cycle where the signal climbs through zero on the right channel. The
            // previous sample is kept across frames, so a crossing at a buffer's edge is not lost.
            cycles += std::exchange(previous, samples[right]) < 0.0f && samples[right] >= 0.0f;
        }
    }
    // Half a second was counted, hence the doubling. A tone of 440 Hz approaching at 60 with sound
    // travelling at 340 should be heard at about 534 Hz.
    EXPECT_NEAR(2 * cycles, 440 * 340 / (340 - 60), 15);
}

TEST_F(AudioTest, EveryFormatDecodesAtItsOwnLevelWithoutWrappingRound) {
    for (const auto& [name, extension, format, level] :
         {std::tuple{"loud", ".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1.0f},
          {"quiet", ".wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 0.1f},
          {"plain", ".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.5f}}) {
        WriteSquareWave(std::string(name) + extension, format, level);
        const std::vector<std::int16_t> samples = Resources::Load<AudioClip>(name)->Decode();
        ASSERT_EQ(std::ssize(samples), kLoopbackSampleRate) << name;
        // The eleventh cycle is high from sample 2200 to 2309, and the range stays ten samples
        // clear of both edges. A full-level wave that overshoots in a lossy format has to be held
        // at the limit; wrapped round, it would read as negative.
        for (int i = 2210; i < 2300; ++i) ASSERT_NEAR(samples[i] / 32768.0f, level, 0.2f * level) << name;
    }
}

TEST_F(AudioTest, ADamagedFileIsNamed) {
    WriteSquareWave("whole.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.5f);
    const std::string ogg = *ReadFile(folder / "whole.ogg");
    // Three kinds of damage: a header that breaks off after 20 bytes, a file that lacks its last
    // quarter, and one of full length with 64 bytes overwritten in the middle.
    WriteContent("headless.wav", ToneFile().substr(0, 20));
    WriteContent("cut.ogg", ogg.substr(0, ogg.size() * 3 / 4));
    WriteContent("scratched.ogg", std::string(ogg).replace(ogg.size() * 2 / 3, 64, 64, 'x'));
    for (const char* name : {"headless", "cut", "scratched"}) {
        EXPECT_THAT([name] { Resources::Load<AudioClip>(name)->Decode(); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(name)));
    }

    ASSERT_TRUE(OpenLoopbackDevice());
    Bell().SetClip(Resources::Load<AudioClip>("tone"));
    // The clip was loaded while the file was still good, so the damage is only met when the sound
    // is played. Three attempts stay silent, and together they must log a single error.
    WriteContent("tone.wav", "spoilt since it was loaded");
    for (int attempt = 0; attempt < 3; ++attempt) {
        Bell().Play();
        EXPECT_LT(glm::length(Listen()), 1e-3f);
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("tone.wav")));
}

}  // namespace
