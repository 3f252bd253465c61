/*
 * Finds a row of the stage map table by its stage id; the home scene is the one named in row 0.
 */
#include "core/stage/StageMapMasterData.h"

using namespace engine;

namespace QZ::UI {
namespace {

constexpr int kHomeId = 0;

}  // namespace

void StageMapData::Describe(Schema<StageMapData>& schema) {
    schema.Required("StageId", &StageMapData::StageId)
        .Required("SceneName", &StageMapData::SceneName)
        .Field("StageMapImage", &StageMapData::StageMapImage);
}

void StageMapMasterData::Describe(Schema<StageMapMasterData>& schema) {
    schema.Required("_data", &StageMapMasterData::_data);
}

const StageMapData& StageMapMasterData::GetValue(int key) {
    // The result refers into this loaded table and is not a copy, so it is valid only while the
    // table stays loaded.
    const auto& rows = Resources::Load<StageMapMasterData>("resources/StageMapMasterData")->_data;
    // If two rows share an id, the first one wins.
    const auto row = std::ranges::find(rows, key, &StageMapData::StageId);
    if (row == rows.end()) throw std::out_of_range(fmt::format("the stage map has no row {}", key));
    return *row;
}

const std::string& StageMapMasterData::HomeSceneName() {
    return GetValue(kHomeId).SceneName;
}

}  // namespace QZ::UI
