#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/progress/ProgressModels.h"
#include "core/progress/StageDataModel.h"
#include "core/progress/UserDataModel.h"

namespace QZ::System {

/// Models keyed by their own ids, in the order they were added. An entry is replaced, never changed.
template <class T>
using ModelDictionary = std::vector<std::shared_ptr<const T>>;

/// What a save file holds: copies of the saved models. The save thread refreshes a record under the store's lock, so
/// hold that lock to read one that may be queued.
struct SaveData {
    explicit SaveData(std::string id) : ID(std::move(id)) {}

    void Dump() const {}

    std::string ID;                                 ///< the name it is saved under
    std::shared_ptr<const UserDataModel> UserData;  ///< null until the first refresh
    /// The file has a place for it, which is always null.
    std::optional<std::map<int, Gimmick::TempStoreData>> TempStoreDataList;
    ModelDictionary<StageDataModel> StageData;
    ModelDictionary<GimmickDataModel> GimmickData;
    ModelDictionary<FastTravelModel> FastTravelData;
    ModelDictionary<TreasureDataModel> TreasureData;
    ModelDictionary<EloiModel> EloiData;
    ModelDictionary<ArchievedAreaDataModel> ArchievedAreaData;
};

}  // namespace QZ::System
