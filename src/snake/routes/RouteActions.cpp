/*
 * Ties a snake's bite and move to the routes its body follows. A bite pushes a curve for the head
 * and, a moment later, blends the body onto the tension's curve; letting go pops the first and
 * blends the second out. A move pushes its route before the base class starts moving, and the
 * start handler pops it again.
 */
#include "snake/routes/RouteActions.h"

#include "snake/SnakeControllerBase.h"
#include "snake/routes/RouteHolder.h"
#include "snake/tension/BiteTension.h"

using namespace engine;

namespace QZ::Action {
namespace {

/// The tension's curve is blended in this long after a bite, whatever the effect's delay.
constexpr float kTensionDelay = 0.1f;

}  // namespace

void SnakeBiteAction::Describe(Schema<SnakeBiteAction>& schema) {
    schema.Base<SnakeBiteActionBase>()
        .Required("_biteBezier", &SnakeBiteAction::_biteBezier)
        .Required("_biteTargetHead", &SnakeBiteAction::_biteTargetHead)
        .Field("_biteEffectDelay", &SnakeBiteAction::_biteEffectDelay)
        .Field("_biteStartAnimation", &SnakeBiteAction::_biteStartAnimation)
        .Field("_biteBackAnimation", &SnakeBiteAction::_biteBackAnimation)
        .Field("_biteForceBackAnimation", &SnakeBiteAction::_biteForceBackAnimation)
        .Field("_tentionAnimation", &SnakeBiteAction::_tentionAnimation)
        .Field("_tentionBackAnimation", &SnakeBiteAction::_tentionBackAnimation)
        .Field("_forceTentionBackAnimation", &SnakeBiteAction::_forceTentionBackAnimation);
}

void SnakeBiteAction::Initialize(SnakeControllerBase& owner) {
    SnakeBiteActionBase::Initialize(owner);
    // Inactive objects are searched too, so the tension may sit on one that is switched off.
    _biteTension = GetComponentInChildren<BiteTension>(Inactive::Include);
    if (!_biteTension) throw std::logic_error("a route snake's bite needs a bite tension below it");
    _biteTension->Initialize();
}

bool SnakeBiteAction::Bite(const Vec3& pos, Transform* target, BiteTentionJointType jointType) {
    // The base class decides first. If it refuses, or there is no target, no route is pushed and
    // the tension is left as it was.
    if (target == nullptr || !SnakeBiteActionBase::Bite(pos, target, jointType)) return false;
    _biteTarget = target;
    _biteTargetHead->SetPosition(pos);
    _biteTension->Bite(pos, *target, jointType);
    // A new Bezier route reports a length of 0 until its worker has finished, so the length is
    // computed here, before the route is pushed.
    _biteBezier->UpdateRoute();
    Owner().PushRoute(_biteBezier->GetRoute(), _biteStartAnimation, false);
    // It lives with this action, and so does its owner; a release before it fires does not stop it.
    StartRoutine(BlendOntoTension());
    RestartRoutine(_bitingCoroutine, Biting());
    return true;
}

Routine SnakeBiteAction::BlendOntoTension() {
    co_await Seconds(kTensionDelay);
    Owner().SetAltRoute(&_biteTension->GetRoute(), _tentionAnimation);
}

Routine SnakeBiteAction::Biting() {
    co_await Countdown(_biteEffectDelay);
    PlayBiteEffect();
}

// `force` selects both the tension's way of letting go and the pair of animations: one for popping
// the curve, one for blending out the alternative route, which a null route requests.
bool SnakeBiteAction::Unbite(bool force) {
    if (!SnakeBiteActionBase::Unbite(force)) return false;
    if (_bitingCoroutine) {
        _bitingCoroutine.Stop();
        _biteTarget = nullptr;
    }
    if (force) {
        _biteTension->ForceUnbite();
        Owner().PopRoute(_biteForceBackAnimation, false);
        Owner().SetAltRoute(nullptr, _forceTentionBackAnimation);
    } else {
        _biteTension->Unbite();
        Owner().PopRoute(_biteBackAnimation, false);
        Owner().SetAltRoute(nullptr, _tentionBackAnimation);
    }
    return true;
}

void SnakeMoveAction::Describe(Schema<SnakeMoveAction>& schema) {
    schema.Required("_moveRouteHolder", &SnakeMoveAction::_moveRouteHolder)
        .Field("_moveAnimation", &SnakeMoveAction::_moveAnimation);
}

void SnakeMoveAction::Move(const Vec3& movePos, bool isWarp) {
    if (!isWarp) {
        _moveRouteHolder->Target().SetPosition(_bitePos);
        Owner().PushRoute(_moveRouteHolder->GetRoute(), _moveAnimation, false);
        // Set before the base class runs, because its move may lead to MoveStartHandler, which
        // reads the flag.
        _routePushed = true;
    }
    SnakeMoveActionBase::Move(movePos, isWarp);
}

void SnakeMoveAction::MoveStartHandler() {
    // Reading the flag also clears it, so one push is popped once, and a warp, which pushes
    // nothing, pops nothing.
    if (!std::exchange(_routePushed, false)) return;
    Owner().PopRoute(_moveAnimation, true);
}

}  // namespace QZ::Action
