/*
 * Tests how crystals are paid out, pooled, flown and shared among getters. A getter credits the
 * user's total at once and rents crystals as the visible part, which later go back to the pool.
 * `BeginWithGetter` sets up one getter with its own store, while `Distribute` builds a stage full
 * of getters and reads their shares. The distributor tests take their bounds from the stage's
 * model instead of repeating its numbers.
 */
#include <numeric>

#include "core/progress/StageDataModel.h"
#include "core/progress/UserDataModel.h"
#include "core/save/AutoSaveManager.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/models/ModelAllocator.h"
#include "gimmicks/items/Crystal.h"
#include "gimmicks/items/CrystalGetter.h"
#include "gimmicks/items/FlyingItem.h"
#include "support/LiveSnakeTest.h"

using namespace engine;
using namespace QZ;
using namespace QZ::System;
using Status = FlyingItem::Status;

namespace {

class CrystalTest : public LiveSnakeTest {
protected:
    static int Held() { return ModelAllocator::GetOrCreateModel<UserDataModel>()->CrystalAmount(); }
    // An empty result means that the rented crystals are all back in the pool.
    static std::vector<Ref<Crystal>> InUse() { return FindComponents<Crystal>(); }

    CrystalGetter& BeginWithGetter(std::string_view fields) {
        Begin(fmt::format(
            "- {{name: Getter, position: [0, 1, 9], components: {{CrystalGetter: {{_fixGetter: true, {}}}}}}}",
            fields));
        return Get<CrystalGetter>("Getter");
    }

    /// What each of so many getters holds in `ST02`.
    /// The pools of `count` getters sharing a distributor, after as many with these fixed stores.
    std::vector<int> Distribute(int count, const std::vector<int>& fixed = {}) {
        std::string scene;
        std::string list;
        // The fixed getters are listed ahead of the free ones, and their stores are part of the
        // result.
        for (int index = 0; index < std::ssize(fixed); ++index) {
            scene +=
                fmt::format("- {{name: F{}, components: {{CrystalGetter: {{_fixGetter: true, _fixCount: {}}}}}}}\n",
                            index, fixed[index]);
            // The comma left after the last name is allowed in a YAML flow list.
            list += fmt::format("F{},", index);
        }
        for (int index = 0; index < count; ++index) {
            scene += fmt::format("- {{name: G{}, components: {{CrystalGetter: }}}}\n", index);
            list += fmt::format("G{},", index);
        }
        RestartGame();
        // The order matters: the stage is entered, the getters are loaded into it, and only then
        // is it made ready, after which the shares can be read.
        EnterStage(StageKey::ST02);
        Load(scene +
             fmt::format("- {{name: All, components: {{CrystalDistributor: {{_crystalGetterList: [{}]}}}}}}", list));
        MakeStageReady();
        std::vector<int> shares;
        for (const auto& getter : FindComponents<CrystalGetter>()) shares.push_back(getter->PoolCount());
        return shares;
    }
};

TEST_F(CrystalTest, GetterPaysInPortionsUntilItIsEmpty) {
    CrystalGetter& getter = BeginWithGetter("_fixCount: 5, _getPerOnce: 2");
    // Taken before `Get(0)`, so the final count also shows that a payment of nothing asks for no
    // save.
    const int saves = AutoSaveManager::Instance()->RequestCount();
    getter.Get(0);
    // 2 + 2 + 1 empties the store; the fourth call pays nothing and requests no save, which leaves
    // three requests.
    for (const int total : {2, 4, 5, 5}) {
        getter.GetOnce();
        EXPECT_EQ(Held(), total);
        EXPECT_EQ(std::ssize(InUse()), total);
    }
    EXPECT_EQ(AutoSaveManager::Instance()->RequestCount(), saves + 3);
    EXPECT_TRUE(StepUntil([] { return InUse().empty(); }, 8.0f));
}

TEST_F(CrystalTest, AmountIsCreditedWhateverThePoolHolds) {
    CrystalGetter& getter = BeginWithGetter("_fixCount: 110");
    getter.Get(100);
    EXPECT_EQ(Held(), 100);
    EXPECT_TRUE(StepUntil([] { return InUse().empty(); }, 10.0f));

    // From here the pool has no crystals to lend, yet the remaining 110 - 100 = 10 must still be
    // credited.
    Hub().GetCrystalManager().Init(nullptr, {{nullptr, 0}}, false);
    getter.GetMax();
    EXPECT_EQ(Held(), 110);
}

TEST_F(CrystalTest, CrystalRentedAgainStartsAfreshAtAnyPointOfItsFlight) {
    CrystalGetter& getter = BeginWithGetter("_fixCount: 100");
    // With a single crystal in the pool, a further `Get` has to take back the one in flight, so
    // `item` and `mesh` stay the same objects throughout.
    Hub().GetCrystalManager().Init(nullptr, {{Resources::Load<Template>("templates/items/crystal"), 1}}, false);
    getter.Get(1);
    const Ref<Crystal> crystal = InUse().at(0);
    const auto& item = crystal->RequireComponent<FlyingItem>();
    const auto& mesh = crystal->RequireComponent<MeshRenderer>();

    // The moments follow the order of a flight, the last being when the mesh is hidden. Each round
    // leaves the crystal idle again, so the next can wait for a later moment.
    const std::function<bool()> moments[] = {
        [&] { return item.GetStatus() == Status::MoveUp; },
        [&] { return item.GetStatus() == Status::Floating; },
        [&] { return item.GetStatus() == Status::MoveSnake; },
        [&] { return !mesh.IsEnabled(); },
    };
    for (const auto& moment : moments) {
        ASSERT_TRUE(StepUntil(moment, 8.0f));
        getter.Get(1);
        StepSeconds(1.4f);
        EXPECT_EQ(item.GetStatus(), Status::Idle);
        EXPECT_TRUE(mesh.IsActiveAndEnabled());
        EXPECT_THAT(crystal->GetTransform().LocalScale(), IsNear(kOne));
        // Near the getter means that it started over from there instead of going on from where it
        // was caught.
        EXPECT_LT(Distance(crystal->GetTransform().Position(), TransformOf("Getter").Position()), 4.0f);
    }
}

TEST_F(CrystalTest, CrystalsGoBackToThePoolWithTheirScene) {
    WriteContent("scenes/Empty.yaml", "- {name: Nothing}");
    BeginWithGetter("_fixCount: 4").GetMax();
    StepSeconds(2.0f);
    // All four are still out after 2 seconds, so it is the change of scene that brings them back.
    ASSERT_EQ(InUse().size(), 4u);
    Scenes::Get().Load("Empty");
    Step(3);
    EXPECT_TRUE(InUse().empty());
}

TEST_F(CrystalTest, CrystalStopsInWaterAndRisesFromThere) {
    Begin(
        "- {name: Pond, layer: Water, position: [0, 4, 9], components: {BoxCollider: {isTrigger: true, size: [9, 2, "
        "9]}}}");
    // The pond reaches from y = 3 to y = 5, so a crystal dropped from 7 has to stop between its
    // bottom and its surface.
    const Ref<Crystal> crystal = Hub().GetCrystalManager().RentalObject({0, 7, 9}, kIdentity);
    crystal->SetImpulse(0.0f, 0.0f, true);
    StepSeconds(1.0f);
    EXPECT_NEAR(crystal->GetTransform().Position().y, 4.3f, 0.3f);
    ASSERT_TRUE(StepUntil([&] { return crystal->RequireComponent<FlyingItem>().IsReadyMoveToSnake(); }));
    // Roughly 2 units above the resting place near 4.3.
    EXPECT_GT(crystal->GetTransform().Position().y, 6.4f);
}

TEST_F(CrystalTest, DistributorSpreadsTheTotalWithinItsBoundsOrNotAtAll) {
    using namespace testing;
    const auto stage = ModelAllocator::GetOrCreateModel<StageDataModel>("ST02");
    // A pool holds at most the maximum less one, and this many pools are enough for the total.
    // With a total of 47 and a maximum of 11, say, it is 47 / 10 + 1 = 5; a total of 50 would give
    // 6, one more than needed.
    const int fewest = stage->TotalCrystal() / (stage->MaxRangeCrystal() - 1) + 1;
    const auto shares = Distribute(fewest);
    EXPECT_EQ(std::reduce(shares.begin(), shares.end()), stage->TotalCrystal());
    EXPECT_THAT(shares, Each(AllOf(Ge(stage->MinRangeCrystal()), Lt(stage->MaxRangeCrystal()))));

    // One pool cannot take the total without passing the upper bound, and then nothing is handed
    // out.
    EXPECT_THAT(Distribute(1), Each(0));
    // Now there are too many pools: with a total of 47 and a least share of 5, say, 47 / 5 + 1 =
    // 10 pools would need 50.
    EXPECT_THAT(Distribute(stage->TotalCrystal() / stage->MinRangeCrystal() + 1), Each(0));
}

TEST_F(CrystalTest, DistributorLeavesFixedStoresAndSharesTheRest) {
    using namespace testing;
    const auto stage = ModelAllocator::GetOrCreateModel<StageDataModel>("ST02");
    // The fixed stores take 5 of the total, and the eight free pools share the rest.
    const auto shares = Distribute(8, {2, 2, 1});
    EXPECT_EQ(std::reduce(shares.begin(), shares.end()), stage->TotalCrystal());
    EXPECT_THAT(shares, Contains(1).Times(1));  // the shared pools are never below the stage's least
    EXPECT_THAT(shares, Contains(2).Times(2));
}

}  // namespace
