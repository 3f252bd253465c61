/*
 * Holds the shipped sounds to limits of loudness, headroom and smooth ends. One test decodes the
 * clip of each sound key and checks its raw samples; the other changes through real scenes on a
 * loopback device and measures the mix with Listen, which steps the game and renders its sound in
 * turn.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class ShippedSoundsTest : public GameTest {
protected:
    struct Level {
        float peak = 0.0f;
        float decibels = 0.0f;  ///< The mean power, against full scale.
    };

    // Pairs each game step with a sixtieth of a second of stereo sound. The power is averaged as
    // it is summed, so a mean of 0.001 gives 10 * log10(0.001) = -30 dB, and silence gives minus
    // infinity, which fails any lower limit.
    Level Listen(float seconds) {
        std::array<float, 2 * kLoopbackSampleRate / 60> samples{};
        const int frames = static_cast<int>(seconds * 60.0f);
        Level level;
        double power = 0.0;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            RenderLoopback(samples);
            for (const float sample : samples) {
                level.peak = std::max(level.peak, std::abs(sample));
                power += sample * sample / (static_cast<double>(frames) * samples.size());
            }
        }
        level.decibels = 10.0f * static_cast<float>(std::log10(power));
        return level;
    }
};

TEST_F(ShippedSoundsTest, EveryKeyHasAClipWithHeadroomAndNoClickAtItsEndsOrSeam) {
    const auto table = Resources::Find<SoundDataSet>("SoundDataSet");
    for (const EnumMember& key : EnumMembers<SoundKey>()) {
        if (key.name == "NoSet") continue;
        SCOPED_TRACE(key.name);
        const SoundParameter* row = table->GetParameter(static_cast<SoundKey>(key.value));
        ASSERT_TRUE(row != nullptr && row->Clip);

        const std::vector<std::int16_t> samples = row->Clip->Decode();
        EXPECT_GT(std::ranges::max(samples), 3000);
        // Negating in int keeps a sample of -32768 from overflowing. The limit is about 0.73 of
        // full scale.
        EXPECT_LT(std::max<int>(std::ranges::max(samples), -std::ranges::min(samples)), 24000);
        if (row->IsLoop) {
            // The step across the seam is no greater than those on either side of it.
            int usual = 1;
            // Reads 100 samples at either end, so a loop must be at least that long.
            for (std::size_t i = 1; i < 100; ++i) {
                usual = std::max({usual, std::abs(samples[i] - samples[i - 1]),
                                  std::abs(samples.rbegin()[i] - samples.rbegin()[i - 1])});
            }
            EXPECT_LE(std::abs(samples.front() - samples.back()), usual);
        } else {
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 30);
        }
    }
}

TEST_F(ShippedSoundsTest, APlaceIsSoftlyAudibleAndABusyMomentDoesNotClip) {
    ASSERT_TRUE(OpenLoopbackDevice());
    for (const char* scene : {"Title", "Opening", "GameSceneWakeup", "GameScene0", "GameScene2"}) {
        SCOPED_TRACE(scene);
        Tuvesk::Vuvorire::Utility::SceneController::Instance()->ChangeScene(scene);
        // These six seconds cover the scene change and its aftermath; their level is thrown away.
        Listen(6.0f);
        const Level calm = Listen(6.0f);
        EXPECT_GT(calm.decibels, -42.0f);
        EXPECT_LT(calm.decibels, -22.0f);

        using enum SoundKey;
        const Vec3 ears = FindComponent<AudioListener>()->GetTransform().Position();
        for (const SoundKey key : {SE_SNAKE_BITE, SE_OBJ_BREAK_POT, SE_OBJ_CRYSTAL_APPEAR, SE_OBJ_CRYSTAL_GET,
                                   SE_PELMU_BOY_HELP, JNG_GIMMICK_CLEAR}) {
            Hub().Sound().PlaySE(key, ears + 5.0f * kRight);
        }
        const Level busy = Listen(1.0f);
        // Two decibels more is about 1.6 times the power.
        EXPECT_GT(busy.decibels, calm.decibels + 2.0f);
        EXPECT_LT(busy.peak, 1.0f);
    }
}

}  // namespace
