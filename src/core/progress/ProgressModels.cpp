/*
 * Copies table rows into the models of a stage's things, and links a fast-travel model to its
 * point in the loaded scenes. The move point and the position are both reached through
 * `GetFastTravelPoint`, which remembers what it finds.
 */
#include "core/progress/ProgressModels.h"

#include "core/player/FastTravelPoint.h"

using namespace engine;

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

FastTravelPoint* FastTravelModel::GetFastTravelPoint() const {
    // The search runs only while no live point is remembered.
    if (_fastTravelPoint) return _fastTravelPoint;
    for (const Ref<FastTravelPoint>& point : FindComponents<FastTravelPoint>()) {
        if (point->GetFastKey() == FastKey) return _fastTravelPoint = point;
    }
    // A miss is not remembered, so a point loaded later is found by the next call.
    return nullptr;
}

Action::MoveInteraction* FastTravelModel::GetMoveInteraction() const {
    const FastTravelPoint* point = GetFastTravelPoint();
    return point != nullptr ? point->GetMoveInteraction() : nullptr;
}

Vec3 FastTravelModel::Position() const {
    // Wrapping the pointer in a `Ref` makes a null one throw here instead of being dereferenced.
    return Ref<FastTravelPoint>(GetFastTravelPoint())->Position();
}

}  // namespace QZ::System
