#pragma once

#include <vector>

#include "foundation/singletons/SingletonMonoBehavior.h"

namespace engine {
class Animator;
class AnimatorGraph;
}  // namespace engine

namespace QZ {

/// Animates the raw child of the control point beside it, so that a route changes shape with the snake's state. Its
/// graph has the triggers "Idle", "Bite", "Back" and "Move".
class RouteControlPointAnimator : public engine::Component {
public:
    static void Describe(engine::Schema<RouteControlPointAnimator>& schema);

    void OnIdleEvent();
    void OnBiteEvent();
    void OnBackEvent();
    void OnMoveEvent();

private:
    void OnCreate() override;
    void OnDestroy() override;

    engine::Asset<engine::AnimatorGraph> _animatorController;

    engine::Ref<engine::Animator> _animator;
};

/// Passes the snake's changes of state on to every control point animator.
class RouteEventManager : public Tuvesk::Vuvorire::Utility::SingletonMonoBehavior<RouteEventManager> {
public:
    static void Register(RouteControlPointAnimator& pointAnimator);
    static void Unregister(RouteControlPointAnimator& pointAnimator);

    static void IdleEvent() { Instance()->IdleEventImpl(); }
    static void BiteEvent() { Instance()->BiteEventImpl(); }
    static void BackEvent() { Instance()->BackEventImpl(); }
    static void MoveEvent() { Instance()->MoveEventImple(); }

private:
    void IdleEventImpl() { Broadcast(&RouteControlPointAnimator::OnIdleEvent); }
    void BiteEventImpl() { Broadcast(&RouteControlPointAnimator::OnBiteEvent); }
    void BackEventImpl() { Broadcast(&RouteControlPointAnimator::OnBackEvent); }
    void MoveEventImple() { Broadcast(&RouteControlPointAnimator::OnMoveEvent); }
    void Broadcast(void (RouteControlPointAnimator::*event)());

    std::vector<RouteControlPointAnimator*> _pointAnimatorList;  ///< Each leaves when it is destroyed.
};

}  // namespace QZ
