/*
 * Keeps the crystal counts in range and tells whether the last position belongs to the current
 * stage.
 */
#include "core/progress/UserDataModel.h"

#include <cstdint>
#include <limits>

#include "core/stage/StageManager.h"

namespace QZ::System {

void UserDataModel::SetCrystalAmount(int amount) {
    if (amount > _crystalAmount) {
        // Summed in 64 bits so that it can't overflow ahead of the cap. Going from 9990 to 10020
        // adds 30 here, while 9999 are held.
        const std::int64_t total = std::int64_t{TotalCrystalAmount} + (amount - _crystalAmount);
        TotalCrystalAmount = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
    }
    _crystalAmount = std::clamp(amount, 0, kMaxCrystalAmount);
}

bool UserDataModel::NeedsRestore() const {
    return NeedsRestorePosition && LastMoveData.LastStagekey == StageManager::Instance()->CurrentStageKey();
}

}  // namespace QZ::System
