/*
 * Checks the hub's pieces against the player's progress: the stage board with its dialogs, the
 * ferry, the village's dressing, the treasure displays and their keepers. Progress lives in models
 * fetched from ModelAllocator. A test writes it and calls Apply, usually before loading, so that
 * the pieces first appear in that state; after a later change a frame has to run before the board
 * is read. Buttons and signs are then worked directly, and the tests read what is visible, the
 * texts, the crystals, the save requests and the performances begun.
 */
#include "core/progress/ProgressModels.h"
#include "core/progress/StageDataModel.h"
#include "core/progress/UserDataModel.h"
#include "core/save/AutoSaveManager.h"
#include "core/windows/DialogPaper.h"
#include "core/windows/UIWindowController.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/models/ModelAllocator.h"
#include "support/GameTest.h"
#include "ui/hub/HomeDressing.h"
#include "ui/hub/OutGameUI.h"
#include "ui/signs/SignboardPageController.h"
#include "ui/signs/SignboardVariants.h"
#include "ui/treasures/CollectedTreasure.h"

using namespace engine;
using namespace QZ::System;
using namespace QZ::UI;

namespace {

// The enumerator's name is the model's key, so each call for ST03 asks for the model "ST03", and
// the first one creates it.
std::shared_ptr<StageDataModel> Stage(StageKey key) {
    return ModelAllocator::GetOrCreateModel<StageDataModel>(EnumName(key));
}

void Set(StageKey key, bool cleared, bool open) {
    const auto stage = Stage(key);
    stage->IsCleared = cleared;
    stage->HasReleased = open;
    // Apply comes after both flags are set, so they are given out together. A false passed here
    // also takes back what an earlier call set.
    stage->Apply();
}

class OutGameUITest : public GameTest {
protected:
    OutGameUITest() {
        // Listening starts before any scene is loaded, so no performance is missed. The count runs
        // through a whole test, which lets one check at the end cover the steps before it.
        Bus().SystemEventKeyDispatcher.Add([this](SystemEventKey key) {
            if (key == SystemEventKey::PerformanceBegin) ++performances;
        });
    }

    // Progress that the first look should show has to be set before this call. The ferry's talk
    // for ST01 has six pages, 0 to 5, and the ferry's test counts on that number.
    void LoadHome() {
        Load(R"(
- template: templates/signs/page-panel
- {name: StageBoard, template: templates/hub/stage-board}
- name: Ferry
  template: templates/hub/ferry
  position: [-9, 0, 0]
  components:
    FastTravelEloiSignboard:
      _noClearStringList: [HOME_NAME]
      _stage2ReleasedStringList: [STAGE2_NAME]
      _clearStageTextSet:
        - {StageKey: ST01, StringKeyList: [STAGE1_NAME, STAGE1_NAME, STAGE1_NAME, STAGE1_NAME, STAGE1_NAME, HOME_NAME]}
)");
        Step(2);
        Get<UIWindowController>("StageBoard/Canvas").Open();
        StepSeconds(0.5f);
    }

    static int Crystals() { return ModelAllocator::GetOrCreateModel<UserDataModel>()->CrystalAmount(); }
    static void SetCrystals(int amount) {
        const auto user = ModelAllocator::GetOrCreateModel<UserDataModel>();
        user->SetCrystalAmount(amount);
        user->Apply();
    }
    // Find throws for a path that does not exist, so a misspelt name fails the test instead of
    // counting as hidden.
    bool Shows(std::string_view path) { return Find(path).IsActive(); }
    /// As it is taken from its chest, in its stage.
    void GetTreasure(StageKey stage, std::string_view key) {
        Stage(stage);
        const auto treasure = ModelAllocator::GetOrCreateModel<TreasureDataModel>(key);
        treasure->HasGot = true;
        treasure->Apply();
    }

    int performances = 0;
};

TEST_F(OutGameUITest, TheLastClearedStageRanksByItsKeysValueSoAnyStageOutranksTheBoss) {
    EXPECT_EQ(FinalClearStageKey(), StageKey::NoSet);
    Set(StageKey::ST01, true, true);
    Set(StageKey::ST03, true, true);
    EXPECT_EQ(FinalClearStageKey(), StageKey::ST03);
    // ST01 and ST03 without ST02 gave ST03, so a gap does not matter. Nor does BOSS being cleared
    // before ST07: the ranking follows the values of the keys.
    Set(StageKey::BOSS, true, true);
    Set(StageKey::ST07, true, true);
    EXPECT_EQ(FinalClearStageKey(), StageKey::ST07);
}

TEST_F(OutGameUITest, AnUnlockButtonShowsOnlyOnceTheStageBeforeIsClearedAndUntilTheStageIsOpen) {
    Set(StageKey::ST01, true, true);
    Set(StageKey::ST02, false, true);
    LoadHome();
    // Meadow is ST02 and Fernshade is ST03. ST02 is open but not cleared, so the meadow can be
    // entered while the row after it has neither a price nor a way in.
    EXPECT_TRUE(Shows("Meadow/Enter"));
    EXPECT_FALSE(Shows("Fernshade/Unlock"));
    EXPECT_FALSE(Shows("Fernshade/Enter"));

    Set(StageKey::ST02, true, true);
    SetCrystals(3);  // a change of the player's progress refreshes the board in the next frame
    Step();
    EXPECT_TRUE(Shows("Fernshade/Unlock"));
    EXPECT_EQ(Get<Text>("Fernshade/Unlock/Label").GetText(), std::to_string(Stage(StageKey::ST03)->UnlockCrystal()));
    // ST03 is not cleared, so the price moves on by one row only.
    EXPECT_FALSE(Shows("Dunes/Unlock"));
}

// Every row shows one of its three faces as the player goes on, and each of them names its island.
TEST_F(OutGameUITest, EachRowNamesItsIslandWhetherOpenPricedOrGreyedAndAGreyedOneSaysWhatOpensIt) {
    Set(StageKey::ST01, true, true);
    Set(StageKey::ST02, true, true);
    LoadHome();
    // Joins the names of the faces that are showing, so a comparison also proves that there is
    // exactly one: none would give an empty text, and two at once something like "enterprice".
    const auto face = [this](std::string_view row) {
        const std::string path(row);
        return std::string(Shows(path + "/Enter") ? "enter" : "") + (Shows(path + "/Unlock") ? "price" : "") +
               (Shows(path + "/Locked") ? "greyed" : "");
    };
    EXPECT_EQ(face("Meadow"), "enter");
    EXPECT_EQ(face("Fernshade"), "price");
    EXPECT_EQ(face("Dunes"), "greyed");
    EXPECT_EQ(face("Keep"), "greyed");
    EXPECT_EQ(Get<Text>("Fernshade/Unlock/IslandName").GetText(), Hub().String().GetMessage(StringKey::STAGE3_NAME));
    EXPECT_EQ(Get<Text>("Dunes/Locked/Label").GetText(), Hub().String().GetMessage(StringKey::STAGE4_NAME));

    EXPECT_EQ(Get<Text>("Stages/Hint").GetText(), "");
    Get<Button>("Dunes/Locked").Click();
    EXPECT_EQ(Get<Text>("Stages/Hint").GetText(), Hub().String().GetMessage(StringKey::UI_STAGE_LOCKED));

    // Clearing and opening ST03 moves the faces along by one row: Fernshade goes from price to
    // enter, Dunes from greyed to price, and Mistfall is the next greyed one.
    Set(StageKey::ST03, true, true);
    SetCrystals(1);
    StepSeconds(1.6f);  // the way in shows after its opening performance
    EXPECT_EQ(face("Fernshade"), "enter");
    EXPECT_EQ(face("Dunes"), "price");
    EXPECT_EQ(face("Mistfall"), "greyed");
}

// The meadow has no price: until the ferry opens it, its row is greyed and says who does, on the line that the rows
// share.
TEST_F(OutGameUITest, TheMeadowIsGreyedUntilTheFerryOpensItAndItsRowSendsThePlayerThere) {
    Set(StageKey::ST01, true, true);
    Set(StageKey::ST02, false, false);
    LoadHome();
    EXPECT_TRUE(Shows("Meadow/Locked"));
    EXPECT_FALSE(Shows("Meadow/Unlock"));
    // Kept as a reference, so each check reads the text of that moment. The second click has to
    // replace the ferry's message with the common one.
    const auto& hint = Get<Text>("Stages/Hint");
    Get<Button>("Meadow/Locked").Click();
    EXPECT_EQ(hint.GetText(), Hub().String().GetMessage(StringKey::UI_STAGE_LOCKED_FERRY));
    Get<Button>("Fernshade/Locked").Click();
    EXPECT_EQ(hint.GetText(), Hub().String().GetMessage(StringKey::UI_STAGE_LOCKED));

    Set(StageKey::ST02, false, true);
    SetCrystals(1);
    Step();
    EXPECT_FALSE(Shows("Meadow/Locked"));
}

TEST_F(OutGameUITest, TooFewCrystalsTakeNothingAndTheExactPriceOpensTheStageWithOnePerformance) {
    Set(StageKey::ST02, true, true);
    LoadHome();
    const int price = Stage(StageKey::ST03)->UnlockCrystal();
    // Only the difference from this number is checked, so requests made before the purchase do not
    // matter.
    const int saves = AutoSaveManager::Instance()->RequestCount();

    SetCrystals(price - 1);
    Step();
    EXPECT_EQ(Get<Text>("Stages/Held/Got").GetText(), std::to_string(price - 1));  // beside the price it pays
    Get<Button>("Fernshade/Unlock").Click();
    EXPECT_EQ(Get<Text>("UnlockBox/Price").GetText(), std::to_string(price));
    StepSeconds(0.5f);
    Get<Button>("UnlockBox/Yes").Click();
    StepSeconds(0.5f);
    // With one crystal too few nothing changes: the crystals stay, the stage stays closed and no
    // save is asked for. The answer is the shortage box.
    EXPECT_EQ(Crystals(), price - 1);
    EXPECT_FALSE(Stage(StageKey::ST03)->HasReleased);
    EXPECT_TRUE(Get<ShortageBoxController>("ShortageBox").IsOpen());
    EXPECT_EQ(AutoSaveManager::Instance()->RequestCount(), saves);
    Get<Button>("ShortageBox/Back").Click();
    EXPECT_FALSE(Get<ShortageBoxController>("ShortageBox").IsOpen());
    EXPECT_EQ(Get<UIWindowController>("StageBoard/Canvas/UnlockBox").GetDialogPaper().Get(),
              &Get<DialogPaper>("UnlockBox/DialogPaper"));

    SetCrystals(price);
    Step();
    Get<Button>("Fernshade/Unlock").Click();
    StepSeconds(0.5f);
    Get<Button>("UnlockBox/Yes").Click();
    // Read before another frame runs: the payment (price - price = 0), the release and the save
    // request belong to the click itself, and only the way in takes time to show.
    EXPECT_EQ(Crystals(), 0);
    EXPECT_TRUE(Stage(StageKey::ST03)->HasReleased);
    EXPECT_EQ(AutoSaveManager::Instance()->RequestCount(), saves + 1);
    EXPECT_EQ(Get<Text>("Stages/Held/Got").GetText(), "0");
    StepSeconds(0.5f);  // the refresh of the next frame, while the button is still hidden
    // Half a second in, the row shows neither button: the price is gone and the way in waits for
    // the performance. After 1.2 seconds more it is there.
    EXPECT_FALSE(Shows("Fernshade/Unlock"));
    EXPECT_FALSE(Shows("Fernshade/Enter"));
    StepSeconds(1.2f);
    EXPECT_TRUE(Shows("Fernshade/Enter"));
    // Counted over both attempts, so the failed one began no performance.
    EXPECT_EQ(performances, 1);
}

TEST_F(OutGameUITest, TheEnterBoxNamesTheStageAndCountsItsFindsAndABiteClosesIt) {
    Set(StageKey::ST02, false, true);
    LoadHome();
    Get<Button>("Meadow/Enter").Click();
    const auto& box = Get<StageEnterBoxController>("StageBoard/Canvas/EnterBox");
    EXPECT_TRUE(box.IsOpen());
    EXPECT_EQ(Get<Text>("EnterBox/Box/StageName").GetText(), Hub().String().GetMessage(StringKey::STAGE2_NAME));
    EXPECT_EQ(Get<Text>("Treasures/Total").GetText(), std::to_string(Stage(StageKey::ST02)->TreasureList().size()));
    EXPECT_FALSE(Shows("EnterBox/Box/Cleared") || Shows("EnterBox/Box/Complete"));

    Bus().SendPlayerInteraction(PlayerEventKey::BITE_START, {});
    EXPECT_FALSE(box.IsOpen());
}

TEST_F(OutGameUITest, TheFerryOpensTheMeadowOnceHoweverOftenItIsClickedAndTalksOfItAfterwards) {
    Set(StageKey::ST01, true, true);
    Set(StageKey::ST02, false, false);
    LoadHome();
    EXPECT_FALSE(Shows("Meadow/Enter"));
    auto& ferry = Get<Signboard>("Ferry");
    ferry.OpenSignboardPage();
    // The talk opens on page 0, so four steps lead to page 4, the one before the last, where the
    // ferry makes its offer.
    for (int page = 0; page < 4; ++page) ferry.NextSignboardPage();
    ASSERT_TRUE(ferry.EnabledInteruption());
    const int saves = AutoSaveManager::Instance()->RequestCount();
    // No frame runs between the clicks, so the talk has no time to move on and the ferry itself
    // has to ignore the second and third.
    for (int click = 0; click < 3; ++click) ferry.DoInteruption();
    EXPECT_TRUE(Stage(StageKey::ST02)->HasReleased);
    EXPECT_EQ(AutoSaveManager::Instance()->RequestCount(), saves + 1);
    EXPECT_EQ(performances, 1);  // the meadow's button

    StepSeconds(2.1f);
    // The talk went on by itself from page 4 to page 5, where the offer is no longer made.
    EXPECT_EQ(Get<SignboardPageController>("PagePanel").CurrentIdx(), 5);
    EXPECT_FALSE(ferry.EnabledInteruption());
    EXPECT_TRUE(Shows("Meadow/Enter"));
    // A fresh opening takes its words from the list for a released ST02.
    ferry.CloseSignboardPage();
    ferry.OpenSignboardPage();
    EXPECT_EQ(Get<Text>("Page/Words").GetText(), Hub().String().GetMessage(StringKey::STAGE2_NAME));
}

TEST_F(OutGameUITest, TheVillageShowsWhatIsClearedAndFreedAndLeavesAPieceThatIsOffAlone) {
    Set(StageKey::ST02, true, true);
    const auto freed = ModelAllocator::GetOrCreateModel<EloiModel>("ST02_El01");
    freed->HasReleased = true;
    freed->Apply();
    // The targets of the active pieces start opposite to what is expected, so a piece that did
    // nothing would fail: Hay and One start off; Log, Sign and Two start on. Sign's piece has no
    // stage key and hides it too. Off would hide Kept if it ran, since ST03 is not cleared; being
    // inactive, it has to leave Kept showing.
    Load(R"(
- {name: Dressing, components: {HomeGimmickManager: , ReleasedEloiManager: }}
- {name: Meadow, components: {HomeGimmick: {_stageKey: ST02, _targets: [Hay]}}, children: [{name: Hay, active: false}]}
- {name: Fern, components: {HomeGimmick: {_stageKey: ST03, _targets: [Log]}}, children: [{name: Log}]}
- {name: Unset, components: {HomeGimmick: {_targets: [Sign]}}, children: [{name: Sign}]}
- {name: Freed, components: {ReleasedEloi: {_eloiKey: ST02_El01, _targets: [One]}}, children: [{name: One, active: false}]}
- {name: Caged, components: {ReleasedEloi: {_eloiKey: ST02_El02, _targets: [Two]}}, children: [{name: Two}]}
- {name: Off, active: false, components: {HomeGimmick: {_stageKey: ST03, _targets: [/Kept]}}}
- {name: Kept}
)");
    Step(2);
    EXPECT_TRUE(Shows("Hay"));
    EXPECT_FALSE(Shows("Log"));
    EXPECT_FALSE(Shows("Sign"));
    EXPECT_TRUE(Shows("One"));
    EXPECT_FALSE(Shows("Two"));
    EXPECT_TRUE(Shows("Kept"));
}

TEST_F(OutGameUITest, ADisplayCountsItsActiveSlotsShowsTheMissingInShadowAndItsSignFollows) {
    for (const char* found : {"ST02_TR01", "ST02_TR03"}) GetTreasure(StageKey::ST02, found);
    Load(R"(
- template: templates/signs/page-panel
- {name: Treasures, components: {CollectedTreasureManager: }}
- name: Shelf
  template: templates/hub/treasure-shelf
  components: {CollectedTreasure: {_stageKey: ST02}}
  overrides:
    Slot1: {components: {CollectedTreasurePart: {_treasureKey: ST02_TR01}}}
    Slot2: {components: {CollectedTreasurePart: {_treasureKey: ST02_TR02}}}
    Slot3: {components: {CollectedTreasurePart: {_treasureKey: ST02_TR03}}}
    Slot4: {active: false}
    Slot5: {active: false}
- name: Sign
  template: templates/hub/treasure-sign
  components: {TreasureSignboard: {_collectedTreasure: Shelf, _uncompletedStringKeyList: [HOME_NAME], _completedStringKeyList: [STAGE2_NAME]}}
- {name: Empty, components: {CollectedTreasure: {_stageKey: ST03}}}
)");
    Step(2);
    const auto& shelf = Get<QZ::Treasures::CollectedTreasure>("Shelf");
    // Slots 4 and 5 are off, so 3 count, and the first and third treasures make 2 found.
    EXPECT_EQ(shelf.AllPartsNum(), 3);
    EXPECT_EQ(shelf.HasGotPartsNum(), 2);
    EXPECT_FALSE(shelf.IsComplete());
    EXPECT_TRUE(Get<QZ::Treasures::CollectedTreasure>("Empty").IsComplete());  // nothing to find
    const auto unfound = Resources::Load<Material>("materials/treasure-unfound");
    const auto material = [this](std::string_view slot) {
        return Find(slot).GetComponentInChildren<Renderer>()->SharedMaterial();
    };
    EXPECT_EQ(material("Slot2"), unfound);
    EXPECT_NE(material("Slot1"), unfound);
    // 2 of 3 is not complete, so the sign speaks from its uncompleted list.
    Get<Signboard>("Sign").OpenSignboardPage();
    EXPECT_EQ(Get<Text>("Page/Words").GetText(), Hub().String().GetMessage(StringKey::HOME_NAME));
}

TEST_F(OutGameUITest, TheTreasureKeeperCountsEveryDisplayAndTalksByTheLastThresholdReached) {
    for (const auto& [stage, found] :
         {std::pair{StageKey::ST02, "ST02_TR01"}, {StageKey::ST02, "ST02_TR03"}, {StageKey::ST03, "ST03_TR06"}}) {
        GetTreasure(stage, found);
    }
    // The keepers come before the shelves, and still count what the shelves found as the village started.
    Load(R"(
- template: templates/signs/page-panel
- name: Rising
  template: templates/hub/treasure-keeper
  components:
    AllTreasureSignboard:
      _treasureTextSetList: [{MinThreshold: 0, StringKeyList: [HOME_NAME]}, {MinThreshold: 3, StringKeyList: [STAGE2_NAME]},
                             {MinThreshold: 4, StringKeyList: [STAGE3_NAME]}]
- name: Unreached
  template: templates/hub/treasure-keeper
  position: [5, 0, 0]
  components:
    AllTreasureSignboard:
      _stringKeyList: [HOME_ENTRANCE_BOARD]
      _treasureTextSetList: [{MinThreshold: 4, StringKeyList: [STAGE3_NAME]}, {MinThreshold: 9, StringKeyList: [HOME_NAME]}]
- {name: Treasures, components: {CollectedTreasureManager: }}
- name: Meadow
  template: templates/hub/treasure-shelf
  components: {CollectedTreasure: {_stageKey: ST02}}
  overrides:
    Slot1: {components: {CollectedTreasurePart: {_treasureKey: ST02_TR01}}}
    Slot2: {components: {CollectedTreasurePart: {_treasureKey: ST02_TR02}}}
    Slot3: {components: {CollectedTreasurePart: {_treasureKey: ST02_TR03}}}
    Slot4: {active: false}
    Slot5: {active: false}
- name: Fernshade
  template: templates/hub/treasure-shelf
  position: [0, 0, 5]
  components: {CollectedTreasure: {_stageKey: ST03}}
  overrides:
    Slot1: {components: {CollectedTreasurePart: {_treasureKey: ST03_TR06}}}
    Slot2: {components: {CollectedTreasurePart: {_treasureKey: ST03_TR07}}}
    Slot3: {active: false}
    Slot4: {active: false}
    Slot5: {active: false}
)");
    Step(2);
    // Both keepers talk through the one page panel, so each talk is closed before the next begins,
    // and the words are copied before that.
    const auto words = [this](std::string_view keeper) {
        auto& sign = Get<Signboard>(keeper);
        sign.OpenSignboardPage();
        std::string said = Get<Text>("Page/Words").GetText();
        sign.CloseSignboardPage();
        return said;
    };
    // Meadow has 2 of 3 and Fernshade 1 of 2, which makes 3 found. Of the thresholds 0, 3 and 4
    // the last one reached is 3, as an equal count is enough. The other keeper's lowest threshold
    // is 4, so its plain list speaks.
    EXPECT_EQ(Get<AllTreasureSignboard>("Rising").HasGotPartsNum(), 3);
    EXPECT_EQ(words("Rising"), Hub().String().GetMessage(StringKey::STAGE2_NAME));
    EXPECT_EQ(words("Unreached"), Hub().String().GetMessage(StringKey::HOME_ENTRANCE_BOARD));  // as the scene set it
}

}  // namespace
