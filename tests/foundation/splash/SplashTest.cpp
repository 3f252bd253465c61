/*
 * Checks what covers the view and what starts the splash sequence. Fades are routines that the
 * component itself runs, so the tests step frames of a known length and read the cover's alpha
 * after each, while the distance cover follows an object's position from frame to frame.
 */
#include "engine/audio/AudioSource.h"
#include "foundation/splash/ScreenFade.h"
#include "foundation/splash/SplashController.h"
#include "support/FoundationTest.h"
#include "support/ToneFile.h"

using namespace engine;
using namespace Tuvesk::VR::Splash;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using SplashTest = FoundationTest;

TEST_F(SplashTest, AFadeOutStaysCoveredUntilAFadeIn) {
    // Half a second a frame makes each step worth 0.25 of alpha, values that a float holds exactly
    // and EXPECT_EQ can compare.
    UseFrameTime(0.5f);
    Load("[{name: Eye, components: {Camera: , ScreenFade: }}]");
    ScreenFade& fade = Get<ScreenFade>("Eye");
    fade.StartRoutine(fade.FadeOut(Note("dark")));
    for (const float alpha : {0.25f, 0.5f, 0.75f, 1.0f}) {
        Step();
        EXPECT_EQ(fade.CoverColor().a, alpha);
    }
    EXPECT_THAT(notes, IsEmpty());
    // The callback comes one frame after full cover. IsFading stays true while the view is
    // covered, until a fade-in has finished.
    Step();
    EXPECT_THAT(notes, ElementsAre("dark"));
    EXPECT_TRUE(fade.IsFading());
    fade.StartRoutine(fade.FadeIn());
    Step(2);
    EXPECT_FALSE(fade.IsFading());
}

TEST_F(SplashTest, TheViewDarkensNearAnObject) {
    Load(R"(
- {name: Eye, components: {Camera: , ScreenFadeDistanceToObject: {targetTransform: Wall}}}
- {name: Wall, position: [0, 0, 0.125]}
)");
    Step();
    EXPECT_NEAR(Get<ScreenCover>("Eye").CoverColor().a, 0.5f, 1e-4f);
    TransformOf("Wall").SetPosition({0, 0, 0.2f});
    Step();
    EXPECT_FALSE(Get<ScreenCover>("Eye").IsFading());
}

TEST_F(SplashTest, TheSequenceIsSwitchedOnAndPlaysItsClips) {
    WriteContent("tone.wav", ToneFile());
    Load(R"(
- {name: Starter, components: {SplashController: {TargetGO: Logo}}}
- {name: Logo, active: false, components: {AudioSource: , PlaySound: {audioSource: ., audioClips: [tone]}}}
)");
    Step();
    // The logo was loaded inactive; the step before this lets the controller switch it on.
    Get<PlaySound>("Logo").PlaySE(0);
    EXPECT_TRUE(Get<AudioSource>("Logo").IsPlaying());
    EXPECT_THROW(Get<PlaySound>("Logo").PlaySE(1), std::out_of_range);
}

}  // namespace
