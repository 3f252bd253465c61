#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/models/ModelAllocator.h"
#include "keys/StageKey.h"

namespace QZ::System {

/// A stage's progress, stored under its key's name. When first stored it reads its rows from the tables and creates
/// the models of everything in the stage, so only the main thread may create one.
class StageDataModel final : public Model<StageDataModel> {
public:
    using Model::Model;

    void Initialize() override;
    /// Takes `IsCleared` and `HasReleased`, and nothing else.
    void StoreFrom(const ModelBase& model) override;

    StageKey GetStageKey() const { return _stageKey; }
    int UnlockCrystal() const { return _unlockCrystal; }
    const std::string& NameKey() const { return _nameKey; }
    /// The bounds on what one of the stage's crystal sources holds, and what they hold together.
    int MinRangeCrystal() const { return _minRangeCrystal; }
    int MaxRangeCrystal() const { return _maxRangeCrystal; }
    int TotalCrystal() const { return _totalCrystal; }

    /// The ids of the stage's child models, in table order.
    const std::vector<std::string>& FastTravelList() const { return _fastTravelList; }
    const std::vector<std::string>& EloiList() const { return _eloiList; }
    const std::vector<std::string>& TreasureList() const { return _treasureList; }
    const std::vector<std::string>& ArchievedAreaList() const { return _archievedAreaList; }
    const std::vector<std::string>& GimmickList() const { return _gimmickList; }

    /// Where the next entry places the player: a start anchor's id or a `FastKey`'s name. The rig empties it.
    std::optional<std::string> StartAnchorID;
    bool IsCleared = false;
    bool HasReleased = false;

private:
    void ReadStageRow();
    void CreateAreas();

    bool _isInitialized = false;
    StageKey _stageKey = StageKey::NoSet;
    int _unlockCrystal = 0;
    std::string _nameKey;
    int _minRangeCrystal = 0;
    int _maxRangeCrystal = 0;
    int _totalCrystal = 0;
    std::vector<std::string> _fastTravelList;
    std::vector<std::string> _eloiList;
    std::vector<std::string> _treasureList;
    std::vector<std::string> _archievedAreaList;
    std::vector<std::string> _gimmickList;
};

}  // namespace QZ::System
