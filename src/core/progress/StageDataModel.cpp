/*
 * Builds a stage's model from its id: the id is parsed into a `StageKey`, the stage's own row
 * gives its numbers, and child models are made from four more tables and from the area names. The
 * stage keeps just the ids of its children, which are reached through `ModelAllocator`.
 */
#include "core/progress/StageDataModel.h"

#include "core/progress/ArchievedAreaKey.h"
#include "core/progress/ProgressModels.h"
#include "foundation/utility/Extensions.h"

using namespace engine;
using Tuvesk::Vuvorire::Extension::ListExtensions::AddOnce;

namespace QZ::System {
namespace {

/// Fills a `Child` model from each of the stage's rows of a table, and gives their ids.
template <class Child, class Table>
std::vector<std::string> CreateChildren(StageKey stage) {
    std::vector<std::string> ids;
    for (const auto& row : Resources::Load<Table>(Table::kPath)->Buffer) {
        if (row.StageKey != stage) continue;
        // The allocator hands out a clone, so the row's values count only once `Apply` has stored
        // them.
        const auto child = ModelAllocator::GetOrCreateModel<Child>(row.UniqueID());
        child->SetParam(row);
        child->Apply();
        AddOnce(ids, child->ID());
    }
    return ids;
}

}  // namespace

void StageDataModel::Initialize() {
    if (_isInitialized) return;
    const std::optional<StageKey> key = ParseEnum<StageKey>(ID());
    if (!key) {
        Log::Error("StageKey {} is not found.", ID());
        return;
    }
    Log::Info("Initialize {}", ID());
    // Set only once the key has parsed: an id that names no stage leaves it false, and a later
    // call tries again.
    _isInitialized = true;
    _stageKey = *key;

    ReadStageRow();
    _gimmickList = CreateChildren<GimmickDataModel, GimmickFlagDataSet>(_stageKey);
    _treasureList = CreateChildren<TreasureDataModel, TreasureDataSet>(_stageKey);
    _fastTravelList = CreateChildren<FastTravelModel, FastDataSet>(_stageKey);
    _eloiList = CreateChildren<EloiModel, EloiDataSet>(_stageKey);
    CreateAreas();
}

void StageDataModel::StoreFrom(const ModelBase& model) {
    const auto& saved = dynamic_cast<const StageDataModel&>(model);
    IsCleared = saved.IsCleared;
    HasReleased = saved.HasReleased;
}

void StageDataModel::ReadStageRow() {
    const auto& rows = Resources::Load<StageDataSet>(StageDataSet::kPath)->Buffer;
    const auto row = std::ranges::find(rows, _stageKey, &StageDataSetParameter::StageKey);
    // A stage without a row keeps the defaults of its fields and still gets its children.
    if (row == rows.end()) return;
    _unlockCrystal = row->UnlockCrystal;
    _nameKey = row->NameKey;
    _minRangeCrystal = row->MinRangeCrystal;
    _maxRangeCrystal = row->MaxRangeCrystal;
    _totalCrystal = row->TotalCrystal;
    HasReleased = row->HasReleased;
}

void StageDataModel::CreateAreas() {
    for (const EnumMember& area : EnumMembers<ArchievedAreaKey>()) {
        // Areas are matched by name alone: the id "A1" takes an area "A1_x" and passes over
        // "B1_x".
        if (!area.name.starts_with(ID())) continue;
        _archievedAreaList.push_back(ModelAllocator::GetOrCreateModel<ArchievedAreaDataModel>(area.name)->ID());
    }
}

}  // namespace QZ::System
