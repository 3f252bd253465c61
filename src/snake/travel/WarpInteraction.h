/*
 * Describes a destination as a stage key plus an anchor, and a move point that is open at all
 * times and takes the snake there on arrival. The scene to load is held apart from the destination
 * data, and Warp uses both.
 */
#pragma once

#include <string>

#include "keys/StageKey.h"
#include "snake/interactions/InteractionBase.h"

namespace QZ::Action {

/// Where a warp comes out.
struct WarpInfo {
    static void Describe(engine::Schema<WarpInfo>& schema);

    std::string StartAnchorID;
    // Warp turns this key into its name to find the stage's model.
    StageKey TargetStargeKey = StageKey::NoSet;
};

/// A move point that leads to another scene. It tells only the first `IMovePointHandler` on its object.
class WarpInteraction : public InteractionBase, public IMoveInteraction {
public:
    static void Describe(engine::Schema<WarpInteraction>& schema);

    const WarpInfo& GetWarpInfo() const { return _warpInfo; }
    bool CanInteraction() const override { return true; }

    const std::string& PointID() const override { return _pointID; }
    void SetPointID(std::string id) override { _pointID = std::move(id); }
    bool HasMovePosition() const override { return _hasMovePosition; }
    bool AnywhereMove() const override { return false; }
    // Read from the anchor at each call, so the target follows an anchor that moves.
    engine::Vec3 MoveTo() const override { return _moveAnchor->Position(); }
    engine::Transform* GetBiteAnchor() const override { return nullptr; }
    void OnWillSnakeArrive(IMoveInteraction* previous) override;
    void OnDidSnakeArrive(IMoveInteraction* previous) override;
    void OnWillSnakeLeave(IMoveInteraction* next) override;
    void OnDidSnakeLeave(IMoveInteraction* next) override;

private:
    void Warp() const;

    // Passed to ChangeScene as it stands. Nothing checks it against the stage key in _warpInfo, so
    // the two have to be changed together.
    std::string _nextSceneName;
    WarpInfo _warpInfo;
    std::string _pointID = "MovePoint";
    // Set separately from _moveAnchor; neither is derived from the other.
    bool _hasMovePosition = false;
    engine::Ref<engine::Transform> _moveAnchor;
};

}  // namespace QZ::Action
