#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/store/TempStoreData.h"
#include "foundation/models/ModelAllocator.h"
#include "keys/StageKey.h"

namespace QZ::System {

struct LastMoveData {
    StageKey LastStagekey{};
    std::optional<Gimmick::StoreVector3> LastMovePosition;
};

/// Seconds that a copy between models never lowers: every save adds to the stored total, and applying a clone that was
/// taken before that save must not undo it.
class PlayTime {
public:
    PlayTime() = default;
    PlayTime(const PlayTime&) = default;
    PlayTime& operator=(const PlayTime& other) { return *this = std::max(_seconds, other._seconds); }
    PlayTime& operator=(float seconds) {
        _seconds = seconds;
        return *this;
    }
    PlayTime& operator+=(float seconds) { return *this = _seconds + seconds; }
    operator float() const { return _seconds; }

private:
    float _seconds = 0.0f;
};

/// The player's progress outside any one stage. Stored under the default id. A clone shares nothing with the stored
/// model, so a change to its list counts only once it is applied.
class UserDataModel final : public Model<UserDataModel> {
public:
    static constexpr int kMaxCrystalAmount = 9999;

    using Model::Model;

    int CrystalAmount() const { return _crystalAmount; }
    /// A gain counts toward the total in full, even where the amount held stops at its ceiling.
    void SetCrystalAmount(int amount);
    /// The player is to be put back where they last were in the current stage.
    bool NeedsRestore() const;

    int LastBatchLODObjectPathHash = 0;
    std::optional<std::string> LastBatchLODObjectPath;  ///< of the move point that last woke an area group
    int TotalCrystalAmount = 0;
    int TotalTreasureCount = 0;
    int TotalRescueEloi = 0;
    PlayTime TotalPlayTime;
    bool HasTutorialStageDone = false;
    bool HasTutorialHomeDone = false;
    bool HasTutorialMenuDone = false;
    bool HasTutorialFastTravelDone = false;
    bool HasFastTravelUsed = false;
    std::optional<std::string> LastMovePointID;
    System::LastMoveData LastMoveData;
    bool NeedsRestorePosition = false;
    std::vector<int> AlreadyReadStringKeyList;  ///< the `StringKey`s of the signboard pages read

private:
    int _crystalAmount = 0;
};

}  // namespace QZ::System
