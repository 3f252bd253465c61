/*
 * Checks which loops and effects are playing as the snake travels, gimmicks are solved, objects
 * are hidden and joints break. The tests build small scenes from text, drive the components
 * directly and then ask Playing which audio sources hold a key's clip. AmbienceTest adds a sound
 * table and three travel points, and its Begin must run before Travel.
 */
#include "core/progress/ProgressModels.h"
#include "core/sound/AmbientSoundManager.h"
#include "core/sound/EventSounds.h"
#include "core/sound/RentalSound.h"
#include "engine/audio/AudioSource.h"
#include "foundation/models/ModelAllocator.h"
#include "snake/interactions/IInteraction.h"
#include "snake/travel/MoveInteraction.h"
#include "support/GameTest.h"

using namespace engine;
using namespace QZ::Sound;
using namespace QZ::System;
using QZ::Action::MoveInteraction;
using testing::IsEmpty;
using testing::SizeIs;
using Tuvesk::Vuvorire::Sound::AmbientSoundUpdater;

namespace {

class StageSoundTest : public GameTest {
protected:
    /// The volumes at which a key's clip is playing, lowest first.
    static std::vector<float> Playing(SoundKey key) {
        // Sources are matched by clip, so two keys that shared a clip would be counted together.
        const auto clip = Resources::Find<SoundDataSet>("SoundDataSet")->GetParameter(key)->Clip;
        std::vector<float> volumes;
        for (const auto& source : FindComponents<AudioSource>()) {
            if (source->IsPlaying() && source->Clip() == clip) volumes.push_back(source->Volume());
        }
        std::ranges::sort(volumes);
        return volumes;
    }

    // Marks the gimmick's model as solved and applies it. The tests do this before loading the
    // scene, so that components find the gimmick solved when they start.
    static void Solve(std::string_view key) {
        const auto gimmick = ModelAllocator::GetOrCreateModel<GimmickDataModel>(key);
        gimmick->HasResolved = true;
        gimmick->Apply();
    }
};

class AmbienceTest : public StageSoundTest {
protected:
    // Stepped after each change of place, so that loops on their way out have stopped before
    // anything is counted.
    static constexpr float kFadeTime = 2.1f;

    /// Group 1 is the sea; group 2 is ten rivers, from quiet to loud.
    void Begin(StageKey stage) {
        // The sea is entry 0 and the rivers are entries 1 to 10, with volumes 0.1 to 1.0. The
        // river at index i therefore has volume i / 10, which the tests below rely on.
        std::string table = "_paramterList:\n- {InteractiveAmbientSoundID: 1, AmbientSound: {SoundKey: AMB_OCEAN}}\n";
        for (int i = 1; i <= 10; ++i) {
            table += fmt::format(
                "- {{InteractiveAmbientSoundID: 2, AmbientSound: "
                "{{SoundKey: AMB_RIVER, Volume: {}, ParameterID: {}}}}}\n",
                i / 10.0, i);
        }
        // The table belongs to ST02 and must be written before the stage is entered. A test that
        // begins another stage gets no table from here.
        WriteContent("resources/AmbientSoundData/ST02.yaml", table);
        EnterStage(stage);
        // Start stands at the origin, so Shore at 5 is nearer than Ford at 20 or Cave at 40. Cave
        // has no InteractiveAmbientSound, so going there should bring silence.
        Load(R"(
- {template: templates/snake/rig}
- {name: Start, components: {StartAnchor: }}
- {name: Ambience, components: {AmbientSoundManager: }}
- {name: Ford, position: [0, 0, 20], components: {SphereCollider: , MoveInteraction: , InteractiveAmbientSound: {_id: 2}}}
- {name: Shore, position: [0, 0, 5], components: {SphereCollider: , MoveInteraction: , InteractiveAmbientSound: {_id: 1}}}
- {name: Cave, position: [0, 0, 40], components: {SphereCollider: , MoveInteraction: }})");
        MakeStageReady();
    }

    // Imitates a journey by giving both points their notices in order, the departure first,
    // without moving the snake itself.
    void Travel(std::string_view from, std::string_view to) {
        Get<MoveInteraction>(from).OnWillSnakeLeave(&Get<MoveInteraction>(to));
        Get<MoveInteraction>(to).OnWillSnakeArrive(&Get<MoveInteraction>(from));
        StepSeconds(kFadeTime);
    }
};

TEST_F(AmbienceTest, BeginsAtTheNearestPointAndFollowsThePlayerUntilTheStageEnds) {
    Begin(StageKey::ST02);
    EXPECT_THAT(Playing(SoundKey::AMB_OCEAN), SizeIs(1));

    Travel("Shore", "Ford");
    EXPECT_THAT(Playing(SoundKey::AMB_OCEAN), IsEmpty());
    // Group 2 lists ten rivers but only eight sound at once. The two quietest, 0.1 and 0.2, are
    // left out, so the lowest volume playing is 0.3.
    ASSERT_THAT(Playing(SoundKey::AMB_RIVER), SizeIs(8));
    EXPECT_FLOAT_EQ(Playing(SoundKey::AMB_RIVER).front(), 0.3f);

    Travel("Ford", "Cave");
    EXPECT_THAT(Playing(SoundKey::AMB_RIVER), IsEmpty());

    Travel("Cave", "Shore");
    // The second manager comes in a scene of its own, while the first is still playing the sea.
    // The count must stay at one: neither silenced by the newcomer nor doubled.
    Load("- {name: Second, components: {AmbientSoundManager: }}", "More");
    StepSeconds(kFadeTime);
    EXPECT_THAT(Playing(SoundKey::AMB_OCEAN), SizeIs(1))
        << "a duplicate manager goes quietly, and nothing is listed twice";

    Find("Ambience").Destroy();
    StepSeconds(kFadeTime);
    EXPECT_THAT(Playing(SoundKey::AMB_OCEAN), IsEmpty());
}

TEST_F(AmbienceTest, AStageWithoutATableIsSilent) {
    Begin(StageKey::NoSet);
    Travel("Shore", "Ford");
    EXPECT_FALSE(AmbientSoundManager::Instance()->IsInitialized());
    EXPECT_THAT(Playing(SoundKey::AMB_RIVER), IsEmpty());
}

TEST_F(AmbienceTest, AMovedLoopIsSavedIntoItsOwnEntry) {
    Begin(StageKey::ST02);
    Travel("Shore", "Ford");
    AmbientSoundUpdater& loudest = Get<AmbientSoundUpdater>("BGM_01/Channel_01");
    loudest.GetTransform().SetPosition({1, 2, 3});
    loudest.Save();
    // The first channel carries the loudest river, which is the last entry of the table. Save must
    // mark that entry dirty and write the new position there, not into the entry with the
    // channel's own number.
    const auto& entry = AmbientSoundManager::Instance()->GetAmbientSoundData()->ParameterList()[10];
    EXPECT_TRUE(entry.IsDirty);
    EXPECT_THAT(entry.AmbientSound.SourcePos, IsNear({1, 2, 3}));

    // With an ID that matches no entry, Save must throw instead of writing somewhere else.
    loudest.SetId(-1);
    EXPECT_ANY_THROW(loudest.Save());
}

TEST_F(StageSoundTest, AGimmicksLoopPlaysWhenSolvedOrReversedWhenNot) {
    Solve("ST02_GM05");
    struct Case {
        const char* gimmick;
        bool isReversed;
        int plays;
    };
    // The loop plays when exactly one of solved and reversed holds. ST02_GM05 is solved, so it
    // plays unreversed; ST01_GM04 is not, so it plays only when reversed.
    for (const Case& c :
         {Case{"ST02_GM05", false, 1}, {"ST02_GM05", true, 0}, {"ST01_GM04", false, 0}, {"ST01_GM04", true, 1}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.gimmick, c.isReversed));
        Load(fmt::format(R"(
- name: Mill
  components: {{GimmickAmbientSound: {{_gimmickKey: {}, _enableReverse: {}}}}}
  children: [{{name: Wheel, components: {{RentalSound: {{_key: SE_GIMMICK_WHEELMOVE}}}}}}])",
                         c.gimmick, c.isReversed));
        Step();
        EXPECT_THAT(Playing(SoundKey::SE_GIMMICK_WHEELMOVE), SizeIs(c.plays));
        Find("Mill").SetActive(false);
        // Hiding silences the loop and showing it resumes the right state, both at once: no step
        // is run in between.
        EXPECT_THAT(Playing(SoundKey::SE_GIMMICK_WHEELMOVE), IsEmpty());
        Find("Mill").SetActive(true);
        EXPECT_THAT(Playing(SoundKey::SE_GIMMICK_WHEELMOVE), SizeIs(c.plays));
        Find("Mill").Destroy();
        // Lets the destruction take effect before the next case loads another Mill, since the
        // objects are looked up by name.
        Step();
    }
}

TEST_F(StageSoundTest, ADelayedStopEndsTheLoopEvenIfItIsHiddenMeanwhile) {
    // The gimmick is unsolved and reversed, so the loop is due to play, but only after the delay
    // of 1 second: silent at 0.9, heard at 1.1.
    Load(R"(
- name: Mill
  components:
    GimmickAmbientSound: {_gimmickKey: ST02_GM05, _enableReverse: true, _delayTime: 1}
    RentalSound: {_key: SE_GIMMICK_WHEELMOVE})");
    StepSeconds(0.9f);
    EXPECT_THAT(Playing(SoundKey::SE_GIMMICK_WHEELMOVE), IsEmpty());
    StepSeconds(0.2f);
    EXPECT_THAT(Playing(SoundKey::SE_GIMMICK_WHEELMOVE), SizeIs(1));

    Get<GimmickAmbientSound>("Mill").StopAmbientSound();
    // Hidden while the stop is still pending. The 1.1 seconds outlast the delay, so the loop must
    // not come back when the mill is shown again.
    Find("Mill").SetActive(false);
    StepSeconds(1.1f);
    Find("Mill").SetActive(true);
    EXPECT_THAT(Playing(SoundKey::SE_GIMMICK_WHEELMOVE), IsEmpty());
}

TEST_F(StageSoundTest, ARentalDoesNotPlayWhileInactiveOrOnceItsGimmickIsSolved) {
    Solve("ST02_GM05");
    Load(R"(
- {name: Hidden, active: false, components: {RentalSound: {_key: SE_OBJ_FIRE}}}
- {name: Doused, components: {RentalSound: {_key: SE_OBJ_FIRE, _gimmickKey: ST02_GM05}}}
- {name: Burning, components: {RentalSound: {_key: SE_OBJ_FIRE, _gimmickKey: ST01_GM04}}})");
    // All three are asked to play, but Hidden is inactive and the gimmick of Doused is solved, so
    // only Burning is heard.
    for (const char* name : {"Hidden", "Doused", "Burning"}) Get<QZ::RentalSound>(name).Play();
    EXPECT_THAT(Playing(SoundKey::SE_OBJ_FIRE), SizeIs(1));
}

TEST_F(StageSoundTest, BitesAndBreakingJointsAreHeard) {
    // A breakForce of 0 lets the joint give way without a pull from the snake, and the three steps
    // leave time for that.
    Load(R"(
- name: Fruit
  components:
    SphereCollider:
    Body:
    FixedJoint: {breakForce: 0}
    BiteInteraction: {_bitePosAnchor: .}
    BittenSound: {_bittenSoundKey: SE_PELMU_GRAB}
    DisconnectSound: {_disconnectSoundKey: SE_PELMU_PULLOUT})");
    auto& target = Get<QZ::Action::IBiteInteraction>("Fruit");
    Get<BittenSound>("Fruit").OnBiteBegin(target);
    // Ending the bite must neither cut off the sound of its beginning nor start a second one.
    Get<BittenSound>("Fruit").OnBiteEnd(target);
    Step(3);
    EXPECT_THAT(Playing(SoundKey::SE_PELMU_GRAB), SizeIs(1));
    EXPECT_THAT(Playing(SoundKey::SE_PELMU_PULLOUT), SizeIs(1));
}

}  // namespace
