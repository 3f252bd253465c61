#pragma once

#include "snake/actions/SnakeBiteActionBase.h"
#include "snake/actions/SnakeMoveActionBase.h"
#include "snake/routes/RouteMapper.h"

namespace QZ {
class BezierRouteHolder;
class BiteTension;
class RouteHolder;
}  // namespace QZ

namespace QZ::Action {

/// A route snake's bite: it holds the target through the bite tension, runs the head out along a curve to the bite
/// point, blends the body onto the tension's curve, and pops the curve again on letting go. It takes the live bite's
/// place, so the controller's action slot finds it.
class SnakeBiteAction : public SnakeBiteActionBase {
public:
    static void Describe(engine::Schema<SnakeBiteAction>& schema);

    void Initialize(SnakeControllerBase& owner) override;
    bool Bite(const engine::Vec3& pos, engine::Transform* target, BiteTentionJointType jointType) override;
    bool Unbite(bool force) override;

    BiteTension* GetBiteTension() const { return _biteTension; }

private:
    engine::Routine BlendOntoTension();
    engine::Routine Biting();

    engine::Ref<BezierRouteHolder> _biteBezier;
    engine::Ref<engine::Transform> _biteTargetHead;
    float _biteEffectDelay = 0.1f;
    AnimationData _biteStartAnimation;
    AnimationData _biteBackAnimation;
    AnimationData _biteForceBackAnimation;
    AnimationData _tentionAnimation;
    AnimationData _tentionBackAnimation;
    AnimationData _forceTentionBackAnimation;

    engine::Ref<engine::Transform> _biteTarget;
    engine::Ref<BiteTension> _biteTension;
    engine::Routine _bitingCoroutine;
};

/// A route snake's move: it runs the head out along a route toward the move point while the rig moves behind its
/// fade, and pops the route when the rig jumps. A return or a warp moves as the live snake does.
class SnakeMoveAction : public SnakeMoveActionBase {
public:
    static void Describe(engine::Schema<SnakeMoveAction>& schema);

    /// What the head reaches for on the next move.
    void SetBitePos(const engine::Vec3& bitePos) { _bitePos = bitePos; }
    void Move(const engine::Vec3& movePos, bool isWarp) override;

private:
    void MoveStartHandler() override;

    engine::Ref<RouteHolder> _moveRouteHolder;
    AnimationData _moveAnimation;

    engine::Vec3 _bitePos;
    bool _routePushed = false;
};

}  // namespace QZ::Action
