/*
 * Checks what asks for an automatic save and how long its indicator is visible. A move point marks
 * its area before the arrival and requests the save after it, so the record can include the area.
 */
#include "core/progress/ProgressModels.h"
#include "core/save/AutoSaveManager.h"
#include "core/save/MovePointSavers.h"
#include "snake/travel/MoveInteraction.h"
#include "support/GameTest.h"

using namespace engine;
using namespace QZ::System;

namespace {

using AutoSaveTest = GameTest;

TEST_F(AutoSaveTest, AMovePointMarksItsAreaOnTheWayAndSavesOnArrival) {
    Load(R"(
- name: Point
  components: {MoveInteraction: , SphereCollider: , MoveAutoSaver: , ArchievedAreaSaver: {_archievedAreaKey: ST02_AR03}})");
    auto& point = Get<QZ::Action::MoveInteraction>("Point");
    int changes = 0;
    ModelAllocator::AddListener<ArchievedAreaDataModel>("ST02_AR03", &point, [&] { ++changes; });

    for (int visit = 1; visit <= 2; ++visit) {
        // The second visit finds the area marked already: it requests another save but does not
        // notify the listener again, so changes stays at 1.
        Get<ArchievedAreaSaver>("Point").OnWillArrive(point, nullptr);
        Get<MoveAutoSaver>("Point").OnDidArrive(point, nullptr);
        EXPECT_EQ(AutoSaveManager::Instance()->RequestCount(), visit);
    }
    EXPECT_TRUE(ModelAllocator::TryGetModel<ArchievedAreaDataModel>("ST02_AR03")->HasArchieved);
    EXPECT_EQ(changes, 1);
}

TEST_F(AutoSaveTest, TheIndicatorShowsOnlyWhenAskedForAndUntilTheSaveIsDone) {
    // The indicator is hidden at first, and a search without Include would not find it.
    const Object& indicator = FindComponent<SaveIndicator>(Inactive::Include)->GetObject();
    AutoSaveManager::Instance()->Save(false);
    EXPECT_FALSE(indicator.IsActive());
    AutoSaveManager::Instance()->Save(true);
    EXPECT_TRUE(indicator.IsActive());
    EXPECT_TRUE(StepUntil([&] { return !indicator.IsActive(); }));
}

}  // namespace
