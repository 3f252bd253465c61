#pragma once

#include <optional>

#include "snake/actions/SnakeActionBase.h"

namespace QZ::Action {

/// Hands a move to the player's rig. It runs until the rig jumps, or another fade cancels the move.
class SnakeMoveActionBase : public SnakeActionBase {
public:
    engine::Transform* PlayerTrans() const { return _playerTrans; }
    void SetPlayerTrans(engine::Transform* rig) { _playerTrans = rig; }

    /// A warp makes no sound.
    virtual void Move(const engine::Vec3& movePos, bool isWarp);
    virtual void MoveWarp(const engine::Vec3& movePos, const engine::Quat& rot);

protected:
    void OnCreate() override;
    /// The view has gone dark and the rig is about to jump.
    virtual void MoveStartHandler() {}

private:
    void MoveRig(const engine::Vec3& position, const std::optional<engine::Quat>& rotation);
    void OnMoveCancelled();

    engine::Ref<engine::Transform> _playerTrans;
};

}  // namespace QZ::Action
