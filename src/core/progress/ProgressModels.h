#pragma once

#include <string>

#include "core/tables/ProgressDataSets.h"
#include "engine/Engine.h"
#include "foundation/models/ModelAllocator.h"
#include "keys/GimmickFlagKey.h"

namespace QZ::Action {
class MoveInteraction;
}

// The models of the things in a stage. Each is stored under its key's name, and is made by its stage's model.
// `SetParam` fills what comes from the tables and leaves the player's progress alone.
namespace QZ::System {

class FastTravelPoint;

/// Whether a puzzle has been solved.
class GimmickDataModel final : public Model<GimmickDataModel> {
public:
    using Model::Model;

    void SetParam(const GimmickFlagDataSetParameter& row);

    ::StageKey StageKey{};
    ::GimmickFlagKey GimmickFlagKey{};
    ::GimmickFlagType GimmickFlagType{};
    ::GimmickFlagSaveType GimmickFlagSaveType{};
    bool HasResolved = false;
};

/// Whether a treasure has been found.
class TreasureDataModel final : public Model<TreasureDataModel> {
public:
    using Model::Model;

    void SetParam(const TreasureDataSetParameter& row);

    ::StageKey StageKey{};
    std::string Name;  ///< the name of a `StringKey`
    ::TreasureKey TreasureKey{};
    std::string ResourcePath;
    bool HasGot = false;
};

/// Whether a captive has been freed.
class EloiModel final : public Model<EloiModel> {
public:
    using Model::Model;

    void SetParam(const EloiDataSetParameter& row);

    ::StageKey StageKey{};
    int RewardCrystal = 0;
    bool HasReleased = false;
    ::EloiKey EloiKey{};
};

/// Whether a fast-travel point has been bought.
class FastTravelModel final : public Model<FastTravelModel> {
public:
    using Model::Model;

    void SetParam(const FastDataSetParameter& row);

    /// The point with this key in the loaded scenes, and its move point; null when there is none. Main thread only.
    FastTravelPoint* GetFastTravelPoint() const;
    Action::MoveInteraction* GetMoveInteraction() const;
    /// Throws when the point is not in the loaded scenes.
    engine::Vec3 Position() const;

    ::StageKey StageKey{};
    int UnlockCrystal = 0;
    bool HasReleased = false;
    ::FastKey FastKey{};

private:
    mutable engine::Ref<FastTravelPoint> _fastTravelPoint;
};

/// Whether an area has been explored.
class ArchievedAreaDataModel final : public Model<ArchievedAreaDataModel> {
public:
    using Model::Model;

    bool HasArchieved = false;
};

/// Where a move point is. Stored under the point's id, and never saved.
class MovePointModel final : public Model<MovePointModel> {
public:
    using Model::Model;

    engine::Vec3 Position;
    engine::Ref<engine::Transform> CachedTrans;
};

}  // namespace QZ::System
