/*
 * Opens chests from the chest template in two ways, by a live snake's bite and pull and by a
 * direct call to Open, and checks the events and the record that follow. The pull tests restart
 * the game for each case, so an opened chest never carries over into the next one. The last test
 * needs no scene and only walks the treasure table.
 */
#include "core/progress/ProgressModels.h"
#include "core/tables/ProgressDataSets.h"
#include "gimmicks/items/Treasure.h"
#include "support/LiveSnakeTest.h"

using namespace engine;
using namespace QZ;

namespace {

using TreasureTest = LiveSnakeTest;

TEST_F(TreasureTest, ChestOpensOnlyUnderAHardUpwardPullNearOrFar) {
    // The upward part decides, not the length of the pull: {50, 8} is about 50.6 long and fails,
    // while {25, 40} is about 47.2 long and opens.
    const struct {
        float right, up;
        bool opens;
    } pulls[] = {{0, 10, false},  {50, 0, false}, {-50, 0, false}, {50, 8, false},
                 {0, -40, false}, {0, 45, true},  {25, 40, true},  {-25, 40, true}};
    for (const float distance : {7.0f, 12.0f, 21.0f}) {
        for (const auto& pull : pulls) {
            SCOPED_TRACE(fmt::format("{} right and {} up, {} away", pull.right, pull.up, distance));
            RestartGame();
            Begin(
                fmt::format("- {{template: templates/items/chest, position: [0, 0, {}], components: {{Treasure: "
                            "{{_alwaysNoGet: true}}}}}}",
                            distance));
            ASSERT_TRUE(Bite("Clasp"));
            Swing(pull.right, pull.up, 0.6f);
            StepSeconds(0.4f);
            EXPECT_EQ(Get<Treasure>("Chest").IsOpened(), pull.opens);
        }
    }
}

TEST_F(TreasureTest, FullPullCountsAsFullInAnyDirection) {
    for (const float right : {-24.0f, -16.0f, -8.0f, 0.0f, 8.0f, 16.0f, 24.0f}) {
        RestartGame();
        Begin(R"(
- template: templates/items/chest
  position: [0, 0, 12]
  components: {Treasure: {_alwaysNoGet: true, _needPowerMax: 100}}
)");
        ASSERT_TRUE(Bite("Clasp"));
        // The chest asks for a power of 100, yet the stretch has to stay under 99.99 whenever the
        // callback runs. The assertion leaves only the lambda when it fails, so the swing itself
        // goes on.
        Swing(right, 55.0f, 0.6f, [&] { ASSERT_LT(Stretch(), 99.99f) << right; });
        StepSeconds(0.4f);
        EXPECT_TRUE(Get<Treasure>("Chest").IsOpened()) << right;
    }
}

TEST_F(TreasureTest, FoundChestStaysEmptyUnlessItIgnoresTheRecord) {
    Begin("- {template: templates/items/chest, position: [0, 0, 9]}");
    Treasure& chest = Get<Treasure>("Chest");
    std::string events;
    chest.OnOpened.Add([&] { events += "opened "; });
    chest.OnGot.Add([&] { events += "got"; });
    chest.Open();
    // The second call must add nothing, or the events would hold "opened " twice.
    chest.Open();
    // No frame has run since Open, so the record is written within the call, without waiting for
    // OnGot.
    EXPECT_TRUE(chest.GetModel()->HasGot);
    StepSeconds(7.0f);
    EXPECT_EQ(events, "opened got");

    Load(R"(
- {name: Found, template: templates/items/chest}
- {name: Lesson, template: templates/items/chest, components: {Treasure: {_alwaysNoGet: true}}})",
         "Later");
    // The record outlives the change of scene, so Found is already open after its first frame,
    // though nobody opened it here.
    Step();
    EXPECT_TRUE(Get<Treasure>("Found").IsOpened());
    EXPECT_FALSE(Get<Treasure>("Lesson").IsOpened());
}

TEST_F(TreasureTest, EveryTreasureHasAModel) {
    const auto table = Resources::Find<TreasureDataSet>("TreasureDataSet");
    for (const auto& row : table->Buffer)
        EXPECT_TRUE(Resources::Find<Template>("Treasures/" + row.ResourcePath)) << row.ID;
}

}  // namespace
