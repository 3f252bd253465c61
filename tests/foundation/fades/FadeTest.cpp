/*
 * Drives fade commands and the SimpleFader component frame by frame and reads the opacity back
 * from the quad under the camera. The fixture loads one camera with a Fade, and commands built by
 * the tests act on that same Fade. Callbacks write to the shared notes, so opacity and order of
 * completion can be checked side by side.
 */
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "foundation/fades/SimpleFader.h"
#include "support/FoundationTest.h"

using namespace engine;
using namespace Tuvesk::Vuvorire::Utility;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class FadeTest : public FoundationTest {
protected:
    FadeTest() {
        // With a frame of 0.25 s, a fade of one second moves the opacity by 0.25 a frame, which
        // gives exact values to compare.
        UseFrameTime(0.25f);
        Load("[{name: Eye, components: {Camera: , Fade: , SimpleFader: {_fadeTime: 1}}}]");
    }

    template <class Command>
    void Add(float seconds, Callback callback) {
        auto command = std::make_shared<Command>(seconds, std::move(callback));
        command->SetFade(Fade::GetFade());
        fader.AddCommand(command);
    }

    /// The opacity that is drawn in each of the next frames.
    std::vector<float> Watch(int frames) {
        std::vector<float> alphas;
        for (int i = 0; i < frames; ++i) {
            Step();
            const Ref<Renderer> quad = Find("Eye").GetComponentInChildren<Renderer>();
            // No quad under the camera counts as fully clear.
            alphas.push_back(quad ? quad->SharedMaterial()->GetColor().a : 0.0f);
        }
        return alphas;
    }

    Fader fader;
};

TEST_F(FadeTest, CommandsRunInSequenceWhileTheGameIsPaused) {
    // Scaled time stands still here, so the fades must advance by unscaled time.
    Time::SetScale(0.0f);
    Add<FadeOutCommand>(1.0f, Note("out"));
    Add<FadeWaitCommand>(0.75f, Note("wait"));
    Add<FadeInCommand>(1.0f, Note("in"));
    fader.Execute();
    // Commands hand over within a frame: the wait's three steps of 0.25 s overlap the last step
    // out and the first step in, so full opacity is drawn twice.
    EXPECT_THAT(Watch(5), ElementsAre(0.25f, 0.5f, 0.75f, 1.0f, 1.0f));
    EXPECT_THAT(Watch(4), ElementsAre(0.75f, 0.5f, 0.25f, 0.0f));
    EXPECT_THAT(notes, ElementsAre("out", "wait", "in"));
}

TEST_F(FadeTest, TheQuadStillCoversAWindowThatWasWidened) {
    Step();
    Graphics::Get().SetScreenSize({1600, 400});
    Fade::GetFade()->InToDark();
    Step();

    const Vec3 size = Find("Eye").GetComponentInChildren<Renderer>()->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(size.x / size.y, 4.0f);
}

TEST_F(FadeTest, ADisposedExecutionLeavesItsSuccessorAlone) {
    for (const char* name : {"first", "second"}) {
        // The second pass disposes the first sequence after it was started but before a frame has
        // run; its callback must stay silent.
        fader.Dispose();
        Add<FadeOutCommand>(1.0f, Note(name));
        fader.Execute();
    }
    EXPECT_THAT(Watch(4), ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_THAT(notes, ElementsAre("second"));
}

TEST_F(FadeTest, ACallbackCanReplaceTheSequenceThatItIsPartOf) {
    Add<FadeOutCommand>(0.25f, [this] {
        // Disposes the fader from inside one of its own callbacks. The wait queued behind this
        // command belongs to the old sequence, so "old" is never noted.
        fader.Dispose();
        Add<FadeInCommand>(0.5f, Note("new"));
        fader.Execute();
    });
    Add<FadeWaitCommand>(0.0f, Note("old"));
    fader.Execute();
    Step(4);
    EXPECT_THAT(notes, ElementsAre("new"));
}

TEST_F(FadeTest, ASimpleFadeOutCutsItsFadeInShortAndEndsWithItsComponent) {
    SimpleFader& simple = Get<SimpleFader>("Eye");
    Fade::GetFade()->InToDark();
    simple.FadeIn(Note("in"));
    EXPECT_THAT(Watch(1), ElementsAre(0.75f));
    simple.FadeOut(Note("out"));
    simple.DestroyComponent();
    // FadeOut starts again from 0, not from the 0.75 reached, and takes its first step of 0.25
    // within the call. The component is gone before a second step, so the value freezes and
    // neither callback runs.
    EXPECT_THAT(Watch(5), testing::Each(0.25f));
    EXPECT_THAT(notes, IsEmpty());
}

}  // namespace
