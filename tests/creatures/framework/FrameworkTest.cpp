/*
 * Checks the path and final pose of a flight to the player, and which sound keys a voice
 * controller picks for a voice and a frame. The flight is sampled halfway and after its end; the
 * picks vary from call to call, so they are gathered in a set.
 */
#include <set>

#include "creatures/captives/EroiMover.h"
#include "creatures/framework/PelmuVoiceController.h"
#include "support/LiveSnakeTest.h"

using namespace engine;
using namespace QZ::Pelmu;

namespace {

using CreatureFrameworkTest = LiveSnakeTest;

TEST_F(CreatureFrameworkTest, AFlightFromStraightOverheadCurvesDownToThePlayerAndEndsUpright) {
    Begin(R"(
- name: Flier
  position: [0, 14, 0]
  rotation: [40, 90, 0]
  components: {Body: {useGravity: false}, EroiMover: {_interchangeOffset: [3, 0, 0]}}
)");
    int arrivals = 0;
    Get<EroiMover>("Flier").FlyToPlayer([&] { ++arrivals; });
    StepSeconds(0.5f);
    // Halfway between the start at height 14 and the goal at height 4 is (0, 9, 0), and the
    // interchange offset pushes the path 3 to the side, to (3, 9, 0).
    EXPECT_THAT(TransformOf("Flier").Position(), IsNear({3.0f, 9.0f, 0.0f}, 0.3f));
    EXPECT_EQ(arrivals, 0);

    StepSeconds(1.0f);
    EXPECT_THAT(TransformOf("Flier").Position(), IsNear({0.0f, 4.0f, 0.0f}));
    // The pitch of 40 degrees is gone and the heading of 90 is kept.
    EXPECT_THAT(TransformOf("Flier").Rotation(), IsTurnedLike(AngleAxis(90.0f, kUp), 2.0f));
    EXPECT_EQ(arrivals, 1);
}

TEST_F(CreatureFrameworkTest, AVoiceSuitsTheSpeakerAndTheFrame) {
    using enum SoundKey;
    Load("- template: templates/creatures/voices\n- {name: Mute, components: {PelmuVoiceController: }}");
    const struct {
        std::string_view speaker;
        VoiceType voice;
        FrameType frame;
        std::set<SoundKey> expected;
    } cases[] = {
        {"Voices", VoiceType::None, FrameType::Character, {SE_PELMU_MAN_1, SE_PELMU_MAN_2, SE_PELMU_MAN_3}},
        {"Voices", VoiceType::Old, FrameType::Strong, {SE_PELMU_OLD_ANGRY}},
        {"Voices", VoiceType::Girl, FrameType::Default, {NoSet}},
        {"Mute", VoiceType::Girl, FrameType::Character, {NoSet}},
    };
    for (const auto& [speaker, voice, frame, expected] : cases) {
        std::set<SoundKey> heard;
        // If the three keys are equally likely, 50 picks miss one of them about five times in a
        // billion. A key that does not belong also fails the comparison.
        for (int i = 0; i < 50; ++i) heard.insert(Get<PelmuVoiceController>(speaker).GetVoiceKey(voice, frame));
        EXPECT_EQ(heard, expected) << EnumName(voice);
        // Has no check of its own; it must get through without a sound to play, too.
        Get<PelmuVoiceController>(speaker).PlayVoice(voice, frame);
    }
}

}  // namespace
