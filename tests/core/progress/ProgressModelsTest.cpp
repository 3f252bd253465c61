/*
 * Checks the rules by which progress models change in the store: clamping, merging of clones, and
 * filling from the shipped tables. A getter hands out a clone, whose changes others see only after
 * Apply, so the tests fetch a model again to see what the store holds.
 */
#include "core/progress/ArchievedAreaKey.h"
#include "core/progress/CurrentStatus.h"
#include "core/progress/ProgressModels.h"
#include "core/progress/UserDataModel.h"
#include "support/GameTest.h"

using namespace engine;
using namespace QZ::System;
using testing::ElementsAre;

namespace {

class ProgressTest : public GameTest {
protected:
    static auto User() { return ModelAllocator::GetOrCreateModel<UserDataModel>(); }
    static auto Stage(std::string_view id) { return ModelAllocator::GetOrCreateModel<StageDataModel>(id); }

    template <class Key>
    static void ExpectEveryKeyInOneStage(const std::vector<std::string>& (StageDataModel::*list)() const) {
        // Gathers one kind of list from all stages and compares it with the enum's names. The
        // comparison ignores order but counts duplicates, so a key in two stages fails as surely
        // as a key in none.
        std::vector<std::string> listed;
        for (const EnumMember& stage : EnumMembers<StageKey>()) {
            const auto model = Stage(stage.name);
            std::ranges::copy(((*model).*list)(), std::back_inserter(listed));
        }
        std::vector<std::string> keys;
        for (const EnumMember& key : EnumMembers<Key>()) keys.emplace_back(key.name);
        // NoSet stands for the absence of a key, so no stage lists it.
        std::erase(keys, "NoSet");
        EXPECT_THAT(listed, testing::UnorderedElementsAreArray(keys));
    }
};

TEST_F(ProgressTest, CrystalsAreClampedButEveryGainCountsTowardTheTotal) {
    const auto user = User();
    for (const auto [amount, held, total] :
         {std::array{9990, 9990, 9990}, std::array{10010, 9999, 10010}, std::array{-5, 0, 10010}}) {
        user->SetCrystalAmount(amount);
        user->Apply();
        EXPECT_EQ(CurrentStatus::CurrentTotalCrystalNum(), held);
        EXPECT_EQ(User()->TotalCrystalAmount, total);
    }
}

TEST_F(ProgressTest, AnOlderCloneKeepsItsOwnListAndDoesNotRewindThePlayTime) {
    const auto older = User();
    const auto saved = User();
    saved->TotalPlayTime += 12.0f;
    saved->Apply();

    older->AlreadyReadStringKeyList.push_back(7);
    EXPECT_TRUE(User()->AlreadyReadStringKeyList.empty());
    // This clone still has a play time of 0. Its list replaces the stored one, but the later play
    // time of 12 stays.
    older->Apply();
    EXPECT_THAT(User()->AlreadyReadStringKeyList, ElementsAre(7));
    EXPECT_EQ(User()->TotalPlayTime, 12.0f);
}

TEST_F(ProgressTest, TheShippedTablesGiveEveryKeyToExactlyOneStage) {
    ExpectEveryKeyInOneStage<GimmickFlagKey>(&StageDataModel::GimmickList);
    ExpectEveryKeyInOneStage<TreasureKey>(&StageDataModel::TreasureList);
    ExpectEveryKeyInOneStage<FastKey>(&StageDataModel::FastTravelList);
    ExpectEveryKeyInOneStage<EloiKey>(&StageDataModel::EloiList);
    ExpectEveryKeyInOneStage<ArchievedAreaKey>(&StageDataModel::ArchievedAreaList);
    EXPECT_THAT(Stage("ST02")->ArchievedAreaList(), ElementsAre("ST02_AR01", "ST02_AR02", "ST02_AR03", "ST02_AR04"));
    EXPECT_TRUE(Stage("Nowhere")->GimmickList().empty());
}

TEST_F(ProgressTest, AStageFillsItsChildrenFromTheTablesAndKeepsTheirProgress) {
    // The treasure is stored before its stage has been asked for, so the stage finds a child that
    // exists already. It must supply the key and leave HasGot alone.
    const auto early = ModelAllocator::GetOrCreateModel<TreasureDataModel>("ST02_TR02");
    early->HasGot = true;
    early->Apply();

    const auto stage = Stage("ST02");
    EXPECT_EQ(CurrentStatus::HasGotTreasureNum(*stage), 1);
    EXPECT_EQ(CurrentStatus::TotalTreasureNum(*stage), 5);
    EXPECT_EQ(CurrentStatus::HasReleasedEloiNum(*stage), 0);
    EXPECT_EQ(ModelAllocator::TryGetModel<TreasureDataModel>("ST02_TR02")->TreasureKey, TreasureKey::ST02_TR02);
}

TEST_F(ProgressTest, AStageTakesOnlyItsTwoFlagsFromASavedOne) {
    StageDataModel saved("ST03");
    saved.IsCleared = saved.HasReleased = true;
    saved.StartAnchorID = "Stale";

    const auto stage = Stage("ST03");
    stage->StoreFrom(saved);
    EXPECT_TRUE(stage->IsCleared && stage->HasReleased);
    // The anchor is good for one entry and is not restored from a save. The lists still come from
    // the tables.
    EXPECT_FALSE(stage->StartAnchorID);
    EXPECT_FALSE(stage->EloiList().empty());
}

}  // namespace
