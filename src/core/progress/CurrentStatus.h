#pragma once

#include "core/progress/StageDataModel.h"

/// The counts that the menus show.
namespace QZ::System::CurrentStatus {

int TotalTreasureNum(const StageDataModel& stage);
int HasGotTreasureNum(const StageDataModel& stage);
int TotalEloiNum(const StageDataModel& stage);
int HasReleasedEloiNum(const StageDataModel& stage);
/// The crystals held.
int CurrentTotalCrystalNum();

}  // namespace QZ::System::CurrentStatus
