/*
 * Checks the views that show progress: a stage's status page, the hub's board and the covers over
 * unexplored parts of a map. All three are loaded into one scene, and a test changes the stored
 * models, calls a view's OnUpdate and reads the texts or the active flags. The views take their
 * numbers from the shared model allocator, so each change is applied to a model before the update
 * that should show it.
 */
#include "core/progress/ProgressModels.h"
#include "core/progress/UserDataModel.h"
#include "core/tables/ProgressDataSets.h"
#include "core/windows/StageTexts.h"
#include "engine/ui/Text.h"
#include "foundation/models/ModelAllocator.h"
#include "support/GameTest.h"
#include "ui/menu/StatusViews.h"

using namespace engine;
using namespace QZ::System;
using namespace QZ::UI;

namespace {

/// A stage's status page, the hub's board and a map with two covers, in one stage.
class StatusViewsTest : public GameTest {
protected:
    void LoadViews(StageKey stage) {
        EnterStage(stage);
        // The board reuses the page's seven texts through the YAML anchor, though it has no use
        // for the name and the number, so Counts can read either view by the same child names. The
        // covers are set for ST02 alone, which the last test relies on.
        Load(R"(
- name: Page
  components:
    InGameStatusViewController:
      _stageNameText: Name
      _stageNumText: Number
      _stageTexts: .
      _totalTreasureValueText: Treasures
      _hasGotTreasureValueText: Got
      _totalEloiValueText: Tuftlings
      _hasReleasedEloiValueText: Released
      _currentCrystalValueText: Crystals
    StageTexts:
      _stageNameSetList:
        - {StageKey: HOME, StageNum: UI_MENU_HOME_NUM, StageName: HOME_NAME}
        - {StageKey: ST02, StageNum: UI_MENU_STAGE2_NUM, StageName: STAGE2_NAME}
  children: &texts
    - {name: Name, components: {Text: }}
    - {name: Number, components: {Text: }}
    - {name: Treasures, components: {Text: }}
    - {name: Got, components: {Text: }}
    - {name: Tuftlings, components: {Text: }}
    - {name: Released, components: {Text: }}
    - {name: Crystals, components: {Text: }}
- name: Board
  components:
    OutGameStatusViewController:
      _totalTreasureValueText: Treasures
      _hasGotTreasureValueText: Got
      _totalEloiValueText: Tuftlings
      _hasReleasedEloiValueText: Released
      _currentCrystalValueText: Crystals
  children: *texts
- name: Map
  components:
    ArchievedAreaIconController:
      _archievedAreaIconSetList:
        - StageKey: ST02
          ArchievedAreaIconList:
            - {ArchievedAreaKey: ST02_AR01, ArchievedAreaObject: Shore}
            - {ArchievedAreaKey: ST02_AR03, ArchievedAreaObject: Terrace}
  children: [{name: Shore}, {name: Terrace}]
)");
        MakeStageReady();
    }

    /// Treasures got of all, creatures released of all, and crystals, as `view` shows them.
    std::string Counts(std::string_view view) {
        // Gives, for example, "1/5 2/3 42": one treasure of five, two creatures of three and 42
        // crystals.
        const auto shown = [&](std::string_view text) { return Get<Text>(fmt::format("{}/{}", view, text)).GetText(); };
        return fmt::format("{}/{} {}/{} {}", shown("Got"), shown("Treasures"), shown("Released"), shown("Tuftlings"),
                           shown("Crystals"));
    }

    static void SetCrystals(int amount) {
        const auto user = ModelAllocator::GetOrCreateModel<UserDataModel>();
        user->SetCrystalAmount(amount);
        user->Apply();
    }
    // The model type is deduced from the flag, so one helper serves treasures, creatures and
    // areas. The model is made if it does not exist yet.
    template <class Model>
    static void Mark(const std::string& id, bool Model::*flag) {
        const auto model = ModelAllocator::GetOrCreateModel<Model>(id);
        (*model).*flag = true;
        model->Apply();
    }
};

// The page is updated twice with changes in between, so a count kept from the first update, or
// added on top of it, would show.
TEST_F(StatusViewsTest, TheStagePageCountsItsOwnStageAfreshOnEveryUpdate) {
    LoadViews(StageKey::ST02);
    auto& page = Get<InGameStatusViewController>("Page");
    page.OnUpdate();
    EXPECT_EQ(Counts("Page"), "0/5 0/3 0");
    EXPECT_EQ(Get<Text>("Page/Name").GetText(), Get<StageTexts>("Page").StageName(StageKey::ST02));
    EXPECT_EQ(Get<Text>("Page/Number").GetText(), Get<StageTexts>("Page").StageNum(StageKey::ST02));
    // Guards the two checks above, which would also pass if both texts were the same, for instance
    // both empty.
    EXPECT_NE(Get<Text>("Page/Name").GetText(), Get<Text>("Page/Number").GetText());

    const auto stage = Stages().GetCurrentStageModel();
    Mark(stage->TreasureList().back(), &TreasureDataModel::HasGot);
    Mark(stage->EloiList().front(), &EloiModel::HasReleased);
    Mark(stage->EloiList().back(), &EloiModel::HasReleased);
    SetCrystals(42);
    page.OnUpdate();
    EXPECT_EQ(Counts("Page"), "1/5 2/3 42");
}

// Home has no treasures or creatures, and the totals must read 0 and not keep an empty or older
// text.
TEST_F(StatusViewsTest, AStageWithNothingToFindShowsNoughts) {
    LoadViews(StageKey::HOME);
    Get<InGameStatusViewController>("Page").OnUpdate();
    EXPECT_EQ(Counts("Page"), "0/0 0/0 0");
}

TEST_F(StatusViewsTest, TheHubBoardSumsEveryStageAndMakesTheModelsItLacks) {
    LoadViews(StageKey::HOME);
    // Makes sure that the model is missing beforehand, so that finding it after the update proves
    // that the board made it.
    ASSERT_EQ(ModelAllocator::TryGetModel<StageDataModel>("END"), nullptr);
    const auto stage = [](std::string_view key) { return ModelAllocator::GetOrCreateModel<StageDataModel>(key); };
    // The marks are spread over two stages while the player is at home, so the 2 and the 1 can
    // only come from a sum over stages.
    Mark(stage("ST01")->TreasureList().front(), &TreasureDataModel::HasGot);
    Mark(stage("ST06")->TreasureList().back(), &TreasureDataModel::HasGot);
    Mark(stage("ST06")->EloiList().back(), &EloiModel::HasReleased);
    SetCrystals(7);
    Get<OutGameStatusViewController>("Board").OnUpdate();

    // Every row of the tables belongs to some stage, so the sums over all stages are the tables' lengths.
    const auto rows = [](const auto& table) { return table->Buffer.size(); };
    EXPECT_EQ(Counts("Board"),
              fmt::format("2/{} 1/{} 7", rows(Resources::Load<TreasureDataSet>(TreasureDataSet::kPath)),
                          rows(Resources::Load<EloiDataSet>(EloiDataSet::kPath))));
    for (const std::string_view key : {"HOME", "BOSS", "OP", "END"}) {
        EXPECT_NE(ModelAllocator::TryGetModel<StageDataModel>(key), nullptr) << key;
    }
    // The key that stands for no stage must not be given a model by the walk over the keys.
    EXPECT_EQ(ModelAllocator::TryGetModel<StageDataModel>("NoSet"), nullptr);
}

// A cover is shown while its area is unexplored. Only ST02_AR03 is marked, so Terrace is uncovered
// and Shore stays covered.
TEST_F(StatusViewsTest, AMapCoversExactlyTheUnexploredAreasOfTheCurrentStage) {
    LoadViews(StageKey::ST02);
    Mark("ST02_AR03", &ArchievedAreaDataModel::HasArchieved);
    Get<ArchievedAreaIconController>("Map").OnUpdate();
    EXPECT_TRUE(Find("Map/Shore").IsActiveSelf());
    EXPECT_FALSE(Find("Map/Terrace").IsActiveSelf());

    // Both covers are set to the opposite of what the update left, so an update that still applied
    // the sets of ST02 would be caught.
    Find("Map/Shore").SetActive(false);
    Find("Map/Terrace").SetActive(true);
    EnterStage(StageKey::ST03);
    MakeStageReady();
    Get<ArchievedAreaIconController>("Map").OnUpdate();
    EXPECT_FALSE(Find("Map/Shore").IsActiveSelf()) << "a stage without a set of covers leaves them all as they are";
    EXPECT_TRUE(Find("Map/Terrace").IsActiveSelf());
}

}  // namespace
