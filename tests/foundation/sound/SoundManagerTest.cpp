/*
 * Plays sounds through a SoundManager built on a small table and a short tone, then reads the
 * audio sources and the mixer to see what came of it. The fixture writes the content, loads a
 * scene, stores a volume step and calls Init in that order, and the tests start from the resulting
 * manager. A play call hands back a SoundSource, a handle that tests false when nothing was
 * started and that can outlive the play it stood for. Fades and the return of sources take time,
 * so frames are stepped before their results are checked.
 */
#include "engine/audio/AudioSource.h"
#include "foundation/models/OptionPlayerPrefs.h"
#include "foundation/sound/SoundManager.h"
#include "support/FoundationTest.h"
#include "support/ToneFile.h"

using namespace engine;
using namespace Tuvesk::Vuvorire::Sound;
using testing::ElementsAre;
using testing::HasSubstr;
using enum SoundKey;

namespace {

// The limits drive the tests: MaxNum 2 makes a third SE_UI_OK fail, while 99 lets SE_OBJ_FIRE run
// through the whole pool of effect sources.
constexpr std::string_view kTable = R"(
Buffer:
  - {SoundKeyName: BGM_TITLE, Clip: tone, IsLoop: true, IsStereo: true, Volume: 0.8}
  - {SoundKeyName: AMB_WIND, Clip: tone, IsLoop: true, IsRandom: true}
  - {SoundKeyName: SE_UI_OK, Clip: tone, MaxNum: 2, Output: SE, DistMax: Override, OverrideMaxDist: 25}
  - {SoundKeyName: SE_OBJ_FIRE, Clip: tone, MaxNum: 99, IsLoop: true, Volume: 0.5, Output: SE}
)";

class SoundManagerTest : public FoundationTest {
protected:
    SoundManagerTest() {
        WriteContent("tone.wav", ToneFile());
        WriteContent("table.yaml", kTable);
        Load("[{name: Hub}, {name: Torch, position: [1, 2, 3]}]");
        // The step has to be stored before Init and the first Step, since no test sets the effect
        // volume later and one expects to find it in the mixer.
        QZ::System::OptionPlayerPrefs::SaveSEVolume(2);
        sound.Init(&TransformOf("Hub"), Resources::Load<SoundDataSet>("table"), {});
        Step();
    }

    static std::string NameOf(const SoundSource& played) { return played.Source()->GetObject().Name(); }
    static float Decibels(std::string_view volume) { return Service<AudioMixer>().Volume(volume).value(); }
    // Counts music, ambient loops and effects alike, so a test that uses it must know of
    // everything it has started.
    static auto CountPlaying() { return std::ranges::count_if(FindComponents<AudioSource>(), &AudioSource::IsPlaying); }

    SoundManager sound;
};

TEST_F(SoundManagerTest, VolumeStepsReachTheMixerInDecibels) {
    EXPECT_EQ(Decibels("BGMVolume"), 0.0f);
    // Steps count in thirds: 2 of 3 gives 20 * log10(2/3) = -3.52 dB, and a full 3 of 3 gives 0
    // dB. Step 0 has no logarithm, so silence is a floor of -80 dB.
    EXPECT_NEAR(Decibels("SEVolume"), -3.52f, 0.01f);
    sound.SetVolumeBGM(0, 3);
    sound.SetMute(true);
    EXPECT_EQ(Decibels("BGMVolume"), -80.0f);
    EXPECT_EQ(Decibels("MasterVolume"), -80.0f);
}

TEST_F(SoundManagerTest, EffectsPlayInRotationUpToTheirLimitAndThenReturn) {
    const SoundSource first = sound.GetRental(SE_UI_OK, &TransformOf("Torch"), EventArgParameter::FollowTransform);
    const SoundSource second = sound.GetRental(SE_UI_OK, &TransformOf("Torch"), EventArgParameter::EventOnly);
    // Two are already playing and MaxNum is 2, so this one is refused. It must not use up a place
    // in the rotation either, which the name SE_02 shows at the end.
    EXPECT_FALSE(sound.PlaySE(SE_UI_OK, kZero));
    EXPECT_EQ(first.Source()->Output()->name, "SE");
    EXPECT_EQ(first.Source()->MaxDistance(), 25.0f);

    TransformOf("Torch").SetPosition(kUp);
    Step();
    EXPECT_THAT(first.Source()->GetTransform().Position(), IsNear(kUp));
    // EventOnly took the torch's position once, at the start, so this source stays behind when the
    // torch moves.
    EXPECT_THAT(second.Source()->GetTransform().Position(), IsNear({1, 2, 3}));
    StepSeconds(0.6f);
    EXPECT_FALSE(first.Source()->GetObject().IsActive());
    // SE_00 and SE_01 are free again by now, yet the rotation goes on to the next source instead
    // of starting over.
    EXPECT_EQ(NameOf(sound.PlaySE(SE_UI_OK, kZero)), "SE_02");
}

TEST_F(SoundManagerTest, AnEffectFadesInAndOut) {
    const SoundSource fire = sound.PlaySE(SE_OBJ_FIRE, &TransformOf("Torch"), true, 0.5f);
    EXPECT_EQ(fire.Source()->Volume(), 0.0f);
    StepSeconds(0.6f);
    EXPECT_EQ(fire.Source()->Volume(), 0.5f);
    sound.StopSE(fire, 1.0f);
    StepSeconds(0.5f);
    // Halfway through the fade a straight line would give 0.25. The expected 0.125 is 0.5 * 0.5 *
    // 0.5, the volume times the square of what is left of the fade.
    EXPECT_NEAR(fire.Source()->Volume(), 0.125f, 0.01f);
    StepSeconds(0.6f);
    EXPECT_FALSE(fire.IsPlaying());
}

TEST_F(SoundManagerTest, ASourceThatIsTakenOverIsFreeOfItsOldPlay) {
    const SoundSource old = sound.PlaySE(SE_OBJ_FIRE, &TransformOf("Torch"));
    sound.StopSE(old, 0.2f);
    SoundSource latest;
    // The old play holds SE_00, so these plays take the rest of the pool and the last one wraps
    // round to SE_00 while it is still in use.
    for (int i = 0; i < SoundManager::kEffectSourceCount; ++i) latest = sound.PlaySE(SE_OBJ_FIRE, kUp);
    EXPECT_EQ(NameOf(latest), "SE_00");
    EXPECT_FALSE(old.IsPlaying());

    // The old handle now points at a source that plays for someone else. Neither its calls nor the
    // 0.2 s fade begun before the takeover may touch the new play, hence the wait of 0.5 s.
    old.Stop();
    sound.StopSE(old);
    sound.StopSE({}, 1.0f);
    StepSeconds(0.5f);
    EXPECT_TRUE(latest.IsPlaying());
    EXPECT_EQ(latest.Source()->Volume(), 0.5f);
    EXPECT_THAT(latest.Source()->GetTransform().Position(), IsNear(kUp));
    sound.StopAllSE();
    EXPECT_EQ(CountPlaying(), 0);
}

TEST_F(SoundManagerTest, MusicCrossFadesAndOutlivesAnEarlierFadeOut) {
    const SoundSource title = sound.PlayBGM(0, BGM_TITLE, 1.0f, kUp);
    // The title is a stereo entry, and its source is expected at the origin although kUp was
    // passed.
    EXPECT_THAT(title.Source()->GetTransform().Position(), IsNear(kZero));
    StepSeconds(1.1f);
    const SoundSource wind = sound.PlayBGM(0, AMB_WIND, 1.0f, kUp, 0.3f);
    EXPECT_EQ(NameOf(wind), "Channel_01");
    // Both are heard during the cross-fade; the title stops only when its fade has run out.
    EXPECT_EQ(CountPlaying(), 2);
    StepSeconds(1.1f);
    EXPECT_FALSE(title.IsPlaying());
    EXPECT_EQ(wind.Source()->Volume(), 0.3f);

    sound.StopBGM(0, 1.0f);
    // Starts while the 1 s fade-out is still pending. After 1.1 s that fade would have ended, and
    // it must not take the new music with it.
    const SoundSource again = sound.PlayBGM(0, BGM_TITLE);
    StepSeconds(1.1f);
    EXPECT_TRUE(again.IsPlaying());
    EXPECT_EQ(again.Source()->Volume(), 0.8f);
}

TEST_F(SoundManagerTest, AmbientLoopsFillAtMostEightChannelsAndFreeTheRest) {
    sound.OnAmbientStarted.Add(Note("started"));
    for (const auto& [given, playing] : {std::pair{10, 8}, {3, 3}, {0, 0}}) {
        sound.SwitchAmbient(std::vector(given, AmbientSound{AMB_WIND}));
        // Long enough for the loops of the previous pass to fade away before the count.
        StepSeconds(2.5f);
        EXPECT_EQ(CountPlaying(), playing);
    }
    // One note for each loop started, added up over the passes: 8 + 3 + 0.
    EXPECT_EQ(notes.size(), 11u);
}

TEST_F(SoundManagerTest, MistakesAreReportedAndPlayNothing) {
    EXPECT_FALSE(sound.GetRental(NoSet, nullptr, EventArgParameter::EventOnly));
    EXPECT_FALSE(sound.PlaySE(SE_UI_CANCEL, kZero));
    EXPECT_FALSE(sound.PlayBGM(9, BGM_TITLE));
    // Exactly two errors: asking for NoSet yields nothing but is not reported as a mistake.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SE_UI_CANCEL"), HasSubstr("channel 9")));

    WriteContent("twice.yaml", "Buffer: [{SoundKeyName: AMB_WIND}, {SoundKeyName: AMB_WIND}]");
    EXPECT_THROW(SoundManager().Init(nullptr, Resources::Load<SoundDataSet>("twice"), {}), std::invalid_argument);
}

TEST_F(SoundManagerTest, EditingAnAmbientRecordChangesOnlyTheMatchingVolume) {
    auto data = ReadValue<AmbientSoundData>(Node::Parse(R"(
_paramterList:
  - {InteractiveAmbientSoundID: 1, AmbientSound: {SoundKey: AMB_WIND}}
  - {InteractiveAmbientSoundID: 2, AmbientSound: {SoundKey: AMB_WIND, SourcePos: [0, 1, 0]}}
)",
                                                        "ambient.yaml"));
    // Records are matched by ID, not by sound key, which both share. Only the volume is taken
    // over: the new record names no position, and the old [0, 1, 0] must survive.
    data.ReplaceParameter({2, false, {AMB_WIND, 0.4f}});
    EXPECT_EQ(data.ParameterList()[0].AmbientSound.Volume, 0.0f);
    EXPECT_EQ(data.ParameterList()[1].AmbientSound.Volume, 0.4f);
    EXPECT_EQ(data.ParameterList()[1].AmbientSound.SourcePos, kUp);
    EXPECT_THROW(data.ReplaceParameter({3, false, {AMB_WIND}}), std::invalid_argument);

    Load("[{name: Brook, components: {AmbientSoundSource: {_ambeitnSoundKey: AMB_RIVER}}}]", "Marks");
    EXPECT_GT(Get<AmbientSoundSource>("Brook").GetSystemSoundSetting()->FarDistance(), 0.0f);
}

}  // namespace
