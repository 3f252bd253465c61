/*
 * Drives a talk of three pages with clicks and forced input and checks its words, voices,
 * animation and events. Timing matters throughout: the bubble takes time to grow, turn a page and
 * hide, and many checks place a click inside one of those spans. The last test covers the separate
 * typewriter text.
 */
#include "core/talk/TalkController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Keyboard.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

using namespace engine;
using namespace QZ::System;
using testing::ElementsAre;

namespace {

class TalkListener : public Component, public ITalkingHandler {
public:
    void OnStarted(TalkController&) override { heard.emplace_back("started"); }
    void OnNext(TalkController&) override { heard.emplace_back("next"); }
    void OnEnded(TalkController&) override { heard.emplace_back("ended"); }

    // Callbacks in the order they came; tests clear it to look at a later part alone.
    std::vector<std::string> heard;
};

class TalkTest : public GameTest {
protected:
    // The listener must be registered first, because the Elder's scene names it.
    TalkTest() {
        registry.Add<TalkListener>();
        LoadElder();
    }

    void LoadElder() {
        // One listener sits on the talk's parent and one beside the talk, to show that both are
        // told. There are three pages but only two voices, so the voices have to repeat.
        Load(R"(
- name: Elder
  components:
    TalkListener:
    TalkAnimationController: {_startTriggerName: Greet}
    Animator: {graph: {triggers: [Greet], states: {Idle: , Wave: }, transitions: [Idle -> Wave if Greet]}}
  children:
    - name: Talk
      components:
        TalkListener:
        TalkController:
          _pivot: Bubble
          _talkStringKeies: [UI_YES, UI_NO, UI_BACK]
          _voiceKeys: [SE_PELMU_MAN_1, SE_PELMU_MAN_2]
      children: [{template: templates/ui/speech-bubble}])");
        Step();
    }

    TalkController& Talk() { return Get<TalkController>("Talk"); }
    std::string Words() { return Get<Text>("Words").GetText(); }
    // Holds the button for one step only, then releases it and lets the given time pass.
    void Click(float thenSeconds) {
        headset.state.click = true;
        Step();
        headset.state.click = false;
        StepSeconds(thenSeconds);
    }
};

TEST_F(TalkTest, ClicksTurnThePagesAndEndTheTalk) {
    EXPECT_FALSE(Find("Bubble").IsActive());
    Talk().StartTalk();
    // The bubble is still growing, so this click is dropped. Had it counted, the words below would
    // be "No" instead of "Yes".
    Click(0.1f);  // while it grows
    EXPECT_EQ(Words(), "");
    StepSeconds(0.2f);
    EXPECT_EQ(Words(), "Yes");
    EXPECT_EQ(Get<Animator>("Elder").CurrentState().fullPathHash, NameHash("Base Layer.Wave"));

    // The first click starts the turn and the second falls within it. Only one page may go by, or
    // the words would already be "Back".
    Click(0.03f);
    Click(0.3f);  // while the page turns
    EXPECT_EQ(Words(), "No");
    Talk().ForceNextInput();
    StepSeconds(0.3f);
    EXPECT_EQ(Words(), "Back");

    Click(0.3f);
    EXPECT_FALSE(Find("Bubble").IsActive());
    // Three pages give two "next" events; the click on the last page ends the talk instead.
    EXPECT_THAT(Get<TalkListener>("Elder").heard, ElementsAre("started", "next", "next", "ended"));
    EXPECT_THAT(Get<TalkListener>("Talk").heard, ElementsAre("started", "next", "next", "ended")) << "beside the talk";
}

// The boss's director forces every click on his talk, which hears the click too. At 15 frames a second the page turn
// was over while the forced input still held, and one click turned two pages.
TEST_F(TalkTest, AClickThatIsAlsoForcedTurnsOnePageEvenAtFewFramesASecond) {
    settings.frameTime = 1.0f / 15.0f;
    // The Elder from the constructor belongs to the game before the restart and has to be loaded
    // again.
    RestartGame();
    LoadElder();
    Step();
    Talk().StartTalk();
    StepSeconds(0.5f);
    ASSERT_EQ(Words(), "Yes");
    headset.state.click = true;
    Step();
    headset.state.click = false;
    // The forced input comes a frame after the click here, and a frame before it further down.
    // Either order must turn a single page.
    Talk().ForceNextInput();
    StepSeconds(0.5f);
    EXPECT_EQ(Words(), "No");

    Talk().ForceNextInput();
    headset.state.click = true;
    Step();
    headset.state.click = false;
    StepSeconds(0.5f);
    EXPECT_EQ(Words(), "Back");
}

TEST_F(TalkTest, ARestartIsNotDisturbedByThePageTurnOrHideThatWasRunning) {
    for (const int pagesRead : {0, 2}) {
        Talk().StartTalk();
        StepSeconds(0.3f);
        for (int page = 0; page < pagesRead; ++page) Click(0.2f);
        // With no pages read, this click starts a page turn; after two, the talk is on its last
        // page and the bubble starts to hide. The restart comes 0.03 seconds later, in the middle
        // of either.
        Click(0.03f);
        Get<TalkListener>("Elder").heard.clear();

        Talk().StartTalk();
        StepSeconds(1.0f);
        EXPECT_TRUE(Talk().IsTalking() && Find("Bubble").IsActive());
        EXPECT_EQ(Words(), "Yes");
        EXPECT_THAT(Get<TalkListener>("Elder").heard, ElementsAre("started"));
    }
}

TEST_F(TalkTest, EveryPageHasAVoiceThatCutsOffTheOneBefore) {
    const auto sounds = Resources::Find<SoundDataSet>("SoundDataSet");
    Talk().StartTalk();
    StepSeconds(0.27f);
    // A shuffle leaves no voice in its place, so two always come out swapped.
    for (const SoundKey voice : {SoundKey::SE_PELMU_MAN_2, SoundKey::SE_PELMU_MAN_1, SoundKey::SE_PELMU_MAN_2}) {
        std::vector<Asset<AudioClip>> playing;
        for (const auto& source : FindComponents<AudioSource>()) {
            if (source->IsPlaying()) playing.push_back(source->Clip());
        }
        // Comparing the whole list also proves that the voice of the previous page has stopped.
        // The third page takes the first voice of the shuffled order again.
        EXPECT_TRUE(playing == std::vector{sounds->GetParameter(voice)->Clip}) << EnumName(voice);
        Click(0.12f);
    }
}

TEST_F(TalkTest, ItCanBeStartedAgainFromItsOwnEnd) {
    Talk().OnEnd.Add(&Talk(), &TalkController::StartTalk);
    Talk().StartTalk();
    // The first click falls while the bubble grows and is lost. The next two turn pages, and the
    // fourth ends the talk, whose OnEnd starts it again from the first page.
    for (int click = 0; click < 4; ++click) Click(0.7f);
    EXPECT_TRUE(Talk().IsTalking());
    EXPECT_EQ(Words(), "Yes");
}

TEST_F(TalkTest, TheTypewriterShowsWholeCharactersAndAKeyHurriesItOn) {
    Load("- {name: Typed, components: {Text: , DisplayText: {_text: ., _messages: [héllo, bye], _interval: 1}}}",
         "Other");
    StepSeconds(2.5f);
    // Two characters after 2.5 seconds at one a second. They take three bytes in UTF-8, so
    // counting bytes would have cut the é in half.
    EXPECT_EQ(Get<Text>("Typed").GetText(), "hé");
    // Each key press moves on by one stage: complete the message, clear it, complete the next.
    // After the last message a press changes nothing.
    for (const char* shown : {"héllo", "", "bye", "bye"}) {
        Keyboard::Get().Press('a');
        Step(2);
        EXPECT_EQ(Get<Text>("Typed").GetText(), shown);
    }
}

}  // namespace
