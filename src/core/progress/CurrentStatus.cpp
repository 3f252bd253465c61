/*
 * Counts a stage's treasures and captives from its lists of ids, looking up the model of each id
 * to see whether the player has it, and reads the crystals held from the user's model.
 */
#include "core/progress/CurrentStatus.h"

#include "core/progress/ProgressModels.h"
#include "core/progress/UserDataModel.h"

namespace QZ::System::CurrentStatus {
namespace {

// `flag` picks the member to test, so one loop serves both kinds. Of three ids with one flag set
// it returns 1; a model made by the lookup starts with the flag off.
template <class Child>
int CountFlagged(const std::vector<std::string>& ids, bool Child::*flag) {
    const auto isFlagged = [flag](const std::string& id) {
        return (*ModelAllocator::GetOrCreateModel<Child>(id)).*flag;
    };
    return static_cast<int>(std::ranges::count_if(ids, isFlagged));
}

}  // namespace

int TotalTreasureNum(const StageDataModel& stage) {
    return static_cast<int>(stage.TreasureList().size());
}

int HasGotTreasureNum(const StageDataModel& stage) {
    return CountFlagged(stage.TreasureList(), &TreasureDataModel::HasGot);
}

int TotalEloiNum(const StageDataModel& stage) {
    return static_cast<int>(stage.EloiList().size());
}

int HasReleasedEloiNum(const StageDataModel& stage) {
    return CountFlagged(stage.EloiList(), &EloiModel::HasReleased);
}

int CurrentTotalCrystalNum() {
    return ModelAllocator::GetOrCreateModel<UserDataModel>()->CrystalAmount();
}

}  // namespace QZ::System::CurrentStatus
