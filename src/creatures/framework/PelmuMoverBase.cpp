/*
 * Moves a creature with tweens and turns it with a routine. `FlyToPlayer` works out a goal beside
 * the player and hands it to `MoveCatmullRom`, whose tween calls back at the end. `Rigidbody`
 * finds the body that the flight switches off.
 */
#include "creatures/framework/PelmuMoverBase.h"

#include "core/player/Player.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Body.h"

using namespace engine;
using QZ::System::Player;

namespace QZ::Pelmu {
namespace {

constexpr int kPathResolution = 10;

}  // namespace

void PelmuMoverBase::Describe(Schema<PelmuMoverBase>& schema) {
    schema.Field("_moveSpeed", &PelmuMoverBase::_moveSpeed)
        .Field("_interchangeOffset", &PelmuMoverBase::_interchangeOffset)
        .Field("_distanceFromPlayer", &PelmuMoverBase::_distanceFromPlayer)
        .Field("_heightFromPlayer", &PelmuMoverBase::_heightFromPlayer);
}

void PelmuMoverBase::FlyToPlayer(Callback onFlyEnd) {
    Rigidbody().SetKinematic(true);
    Rigidbody().SetUseGravity(false);
    _startPos = GetTransform().Position();
    _startRot = GetTransform().Rotation();

    const Vec3 player = Player::GetPlayer()->GetTransform().Position();
    // Flattened, so a difference in height does not change the distance kept. With the defaults, a
    // creature at (10, 4, 0) and a player at the origin give a side of (1, 0, 0) and a goal of (5,
    // 1, 0).
    const Vec3 side = Normalized(ProjectOnPlane(_startPos - player, kUp));
    _goalPos = player + side * _distanceFromPlayer + kUp * _heightFromPlayer;
    // `_moveSpeed` goes in as seconds: a larger value makes a slower flight.
    MoveCatmullRom(_startPos, _goalPos, _moveSpeed, std::move(onFlyEnd));
}

void PelmuMoverBase::GetUp(float duration) {
    // A heading in the world, used as a local one: under a turned parent the creature swings round as it rises.
    const Quat upright = LookRotation(ProjectOnPlane(GetTransform().Forward(), kUp));
    // `Turn` would take no step at all for a zero duration, so the rotation is set here.
    if (duration == 0.0f) {
        GetTransform().SetLocalRotation(upright);
    } else {
        StartRoutine(Turn(GetTransform().LocalRotation(), upright, duration));
    }
}

Routine PelmuMoverBase::Turn(Quat from, Quat to, float duration) {
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        GetTransform().SetLocalRotation(Lerp(from, to, elapsed / duration));
        co_await NextFrame();
    }
}

void PelmuMoverBase::MoveTo(const Vec3& goal, float duration, Callback onComplete) {
    TweenPosition(GetTransform(), goal, duration).SetEase(Ease::Linear).OnComplete(std::move(onComplete));
}

void PelmuMoverBase::MoveCatmullRom(const Vec3& start, const Vec3& goal, float duration, Callback onComplete) {
    // From (0, 0, 0) to (10, 0, 0) with an offset of (0, 2, 0), the path bends through (5, 2, 0).
    const std::array points{GetTransform().Position(), Lerp(start, goal, 0.5f) + _interchangeOffset, goal};
    TweenPath(GetTransform(), points, duration, kPathResolution)
        .SetEase(Ease::Linear)
        .OnComplete(std::move(onComplete));
}

Body& PelmuMoverBase::Rigidbody() {
    // Looked up at first use and kept. Callers count on a `Body` on the object or below it.
    if (!_rigidbody) _rigidbody = GetComponentInChildren<Body>();
    return *_rigidbody;
}

}  // namespace QZ::Pelmu
