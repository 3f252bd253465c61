/*
 * Passes a move to the player and tracks it until MOVE_START or a cancel arrives, whichever is
 * first. Both Move and MoveWarp go through MoveRig, and the running flag makes the later of the
 * two signals do nothing.
 */
#include "snake/actions/SnakeMoveActionBase.h"

#include "core/hub/SystemManager.h"
#include "core/player/Player.h"
#include "snake/SnakeControllerBase.h"

using namespace engine;
using namespace QZ::System;

namespace QZ::Action {

void SnakeMoveActionBase::OnCreate() {
    if (!SystemManager::Instance()) return;
    SystemManager::Instance()->Event().PlayerEventKeyDispatcher.Attach(this, [this](PlayerEventKey event) {
        if (event != PlayerEventKey::MOVE_START || !IsRunning()) return;
        SetIsRunning(false);
        MoveStartHandler();
    });
}

void SnakeMoveActionBase::Move(const Vec3& movePos, bool isWarp) {
    MoveRig(movePos, std::nullopt);
    if (!isWarp) SystemManager::Instance()->Sound().PlaySE(SoundKey::SE_SNAKE_MOVE, &GetTransform());
}

void SnakeMoveActionBase::MoveWarp(const Vec3& movePos, const Quat& rot) {
    MoveRig(movePos, rot);
}

void SnakeMoveActionBase::MoveRig(const Vec3& position, const std::optional<Quat>& rotation) {
    Player& player = *Player::GetPlayer();
    // Clearing the old subscription first keeps a single handler however many moves are made.
    player.OnMoveCancelled.RemoveAll(this);
    player.OnMoveCancelled.Add(this, &SnakeMoveActionBase::OnMoveCancelled);
    // Set before MoveTo, so that a cancel raised inside that call would still be handled.
    SetIsRunning(true);
    player.MoveTo(position, rotation);
}

void SnakeMoveActionBase::OnMoveCancelled() {
    if (!IsRunning()) return;
    SetIsRunning(false);
    Owner().MoveCancelHandler();
}

}  // namespace QZ::Action
