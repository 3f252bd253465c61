/*
 * Takes the default slot through loading, saving, new games and deletion, with real files. Models
 * live in the store, so most tests restart the game between a save and a load, to be sure that the
 * values come from the file. A slot must have a record, from a load or a new game, before it can
 * save, and a file that cannot be read is copied aside before it is replaced.
 */
#include "core/save/AutoSaveManager.h"
#include "core/save/SaveTest.h"
#include "foundation/routines/EnumeratorExecuteManager.h"

using namespace engine;
using namespace QZ::System;
using testing::ElementsAre;
using Tuvesk::Vuvorire::Utility::EnumeratorExecuteManager;

namespace {

using SaveSlotTest = SaveTest;

TEST_F(SaveSlotTest, LoadsAnIndependentWritersRecordIntoTheStore) {
    PutSaveFile(Sealed(SampleRecord()));
    Slot::CreateOrLoad();
    Step();

    const auto user = Model();
    EXPECT_EQ(user->CrystalAmount(), 120);
    EXPECT_EQ(user->TotalCrystalAmount, 150);
    EXPECT_EQ(user->TotalPlayTime, 321.5f);
    EXPECT_TRUE(user->HasTutorialStageDone);
    EXPECT_EQ(user->LastMoveData.LastStagekey, StageKey::ST02);
    EXPECT_THAT(Vec3(user->LastMoveData.LastMovePosition.value()), IsNear({1, 2, 3}));
    EXPECT_THAT(user->AlreadyReadStringKeyList, ElementsAre(HashKeyName("HELLO"), HashKeyName("HOME_ENTRANCE_BOARD")));
    EXPECT_TRUE(Model<StageDataModel>("ST01")->IsCleared);
    EXPECT_TRUE(Model<StageDataModel>("ST02")->HasReleased);
    // The anchor for the next entry is not taken from a record.
    EXPECT_FALSE(Model<StageDataModel>("ST02")->StartAnchorID);
    EXPECT_TRUE(Model<GimmickDataModel>("ST01_GM04")->HasResolved);
    EXPECT_EQ(Model<FastTravelModel>("ST02_FT01")->UnlockCrystal, 30);
    EXPECT_TRUE(Model<TreasureDataModel>("ST02_TR01")->HasGot);
    EXPECT_EQ(Model<EloiModel>("ST02_El01")->RewardCrystal, 20);
    // The record has no ST03, and loading does not create the stages it lacks.
    EXPECT_FALSE(ModelAllocator::TryGetModel<StageDataModel>("ST03"));

    std::vector<std::string> stages;
    Slot::GetDefaultModel()->GetAllDataModel<StageDataModel>(
        [&](const std::string& id, auto&) { stages.push_back(id); });
    EXPECT_THAT(stages, ElementsAre("ST01", "ST02"));
}

TEST_F(SaveSlotTest, ANewGameSavesEveryStageAndAllButTheUnsavedFlags) {
    Slot::CreateOrLoad();
    // With no file present this creates one, and the task has to finish before the file can be
    // looked for.
    SaveDataManager::FinishTasks();
    EXPECT_TRUE(Slot::GetDefaultModel()->ExistsData());

    NewGame();
    for (const auto& [id, type] :
         {std::pair("ST02_GM05", GimmickFlagSaveType::NoSave), {"ST02_GM06", GimmickFlagSaveType::Temporary}}) {
        // NoSave keeps the flag out of the file, while Temporary is still written, as the checks
        // after the restart show.
        const auto gimmick = Model<GimmickDataModel>(id);
        gimmick->GimmickFlagSaveType = type;
        gimmick->HasResolved = true;
        gimmick->Apply();
    }
    const auto area = Model<ArchievedAreaDataModel>("ST07_AR06");
    area->HasArchieved = true;
    area->Apply();
    ASSERT_TRUE(SaveSlot());

    RestartGame();
    ASSERT_TRUE(LoadSlot());
    EXPECT_EQ(Slot::GetDefaultModel()->GetAllDataModel<StageDataModel>().size(), 12u);
    EXPECT_FALSE(Model<GimmickDataModel>("ST02_GM05")->HasResolved);
    EXPECT_TRUE(Model<GimmickDataModel>("ST02_GM06")->HasResolved);
    EXPECT_TRUE(Model<ArchievedAreaDataModel>("ST07_AR06")->HasArchieved);

    Slot::GetDefaultModel()->DeleteData();
    EXPECT_FALSE(Slot::GetDefaultModel()->ExistsData());
}

TEST_F(SaveSlotTest, RefusesToSaveUntilItHasARecord) {
    // The first save has no record to write. The load finds no file, yet it leaves the slot with a
    // new record, so the second save succeeds.
    EXPECT_FALSE(SaveSlot());
    EXPECT_FALSE(LoadSlot());
    EXPECT_TRUE(SaveSlot());
    // A missing file is not an unreadable one, so no copy is made.
    EXPECT_FALSE(std::filesystem::exists(PathOf("savedata_unreadable1")));
}

TEST_F(SaveSlotTest, ALoadedRecordTakesTheSlotsName) {
    PutSaveFile(Sealed(Replaced(SampleRecord(), "savedata", "../other")));
    ASSERT_TRUE(LoadSlot());
    SetCrystals(7);
    ASSERT_TRUE(SaveSlot());
    // Saving under the name inside the record would have written outside the data folder.
    EXPECT_FALSE(std::filesystem::exists(PathOf("../other")));
    EXPECT_EQ(SaveDataManager::Instance()->LoadSync("savedata")->UserData->CrystalAmount(), 7);
}

TEST_F(SaveSlotTest, KeepsOneCopyOfEachUnreadableFile) {
    const std::string good = Sealed(SampleRecord());
    std::string altered = good;
    // The changed byte lies in the encrypted part and no longer fits the checksum at the end.
    altered[100] ^= 1;
    std::string upperCase = good;
    // The last 32 characters are the checksum in hex digits, and it is refused in upper case too.
    std::transform(upperCase.end() - 32, upperCase.end(), upperCase.end() - 32, toupper);
    const std::string cut = good.substr(0, 160);

    int number = 0;
    // The first three fail the checksum. The cut file with a new checksum passes it but ends too
    // early, 31 bytes are too few to hold a checksum, and the last one decrypts well but contains
    // half a record.
    const std::vector files{altered,
                            upperCase,
                            cut,
                            cut + Md5Hex(cut),
                            good.substr(0, 31),
                            std::string(),
                            Md5Hex(""),
                            Sealed(SampleRecord().substr(0, 5000))};
    for (const std::string& file : files) {
        PutSaveFile(file);
        EXPECT_FALSE(LoadSlot());
        // Loading the same file again must not make a second copy, or the numbers checked below
        // would shift.
        EXPECT_FALSE(LoadSlot());
        EXPECT_TRUE(SaveSlot());
        EXPECT_TRUE(LoadSlot());
    }
    for (const std::string& file : files)
        EXPECT_TRUE(ReadFile(PathOf(fmt::format("savedata_unreadable{}", ++number))) == file) << number;
}

TEST_F(SaveSlotTest, LosesNoPlayTimeToAnOlderCloneOrARestart) {
    NewGame();
    const auto older = Model();
    StepSeconds(2.0f);
    ASSERT_TRUE(SaveSlot());
    // This clone is about two seconds behind, and applying it must not take them back.
    older->Apply();
    StepSeconds(1.0f);
    SaveData record("savedata");
    SaveDataManager::Instance()->SaveSync(record);

    RestartGame();
    ASSERT_TRUE(LoadSlot());
    StepSeconds(1.0f);
    ASSERT_TRUE(SaveSlot());
    // Two seconds, one more after the old clone, and one after the restart make 4.
    EXPECT_NEAR(Model()->TotalPlayTime, 4.0f, 0.05f);
}

Routine SaveWithIndicator() {
    AutoSaveManager::Instance()->Save(true);
    // The co_return makes this a coroutine, which the manager can run within a frame.
    co_return;
}

TEST_F(SaveSlotTest, TheAutosaveShowsItsIndicatorUntilTheFileIsWritten) {
    NewGame();
    Load("- {name: Eye, position: [0, 3, 0], rotation: [0, 90, 0], components: {Camera: }}");
    EnumeratorExecuteManager::Push(SaveWithIndicator());  // within a frame, which the save then outlasts
    ASSERT_TRUE(StepUntil([] { return FindComponent<SaveIndicator>() != nullptr; }, 1.0f));
    // The camera is turned 90 degrees about y, so two units ahead of it is at x = 2, at its own
    // height.
    EXPECT_THAT(FindComponent<SaveIndicator>()->GetTransform().Position(), IsNear({2, 3, 0}));
    // The indicator is visible before the file exists, and one step later the file is there and
    // the indicator gone.
    EXPECT_FALSE(std::filesystem::exists(PathOf()));
    Step();
    EXPECT_TRUE(std::filesystem::exists(PathOf()));
    EXPECT_FALSE(FindComponent<SaveIndicator>());
}

}  // namespace
