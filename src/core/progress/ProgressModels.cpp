#include "core/progress/ProgressModels.h"

namespace QZ::System {

void GimmickDataModel::SetParam(const GimmickFlagDataSetParameter& row) {
    StageKey = row.StageKey;
    GimmickFlagKey = ParseKey<::GimmickFlagKey>(row.UniqueID());
    GimmickFlagType = row.GimmickFlagType;
    GimmickFlagSaveType = row.GimmickFlagSaveType;
}

void TreasureDataModel::SetParam(const TreasureDataSetParameter& row) {
    StageKey = row.StageKey;
    Name = row.NameKey;
    TreasureKey = row.GetTreasureKey();
    ResourcePath = row.ResourcePath;
}

void EloiModel::SetParam(const EloiDataSetParameter& row) {
    StageKey = row.StageKey;
    RewardCrystal = row.RewardCrystal;
    EloiKey = row.GetEloiKey();
}

void FastTravelModel::SetParam(const FastDataSetParameter& row) {
    StageKey = row.StageKey;
    UnlockCrystal = row.UnlockCrystal;
    FastKey = row.GetFastKey();
}

}  // namespace QZ::System
