/*
 * Turns changes of the snake's state into animator triggers on the control points. A static event
 * on the manager goes through its instance to Broadcast, which calls the matching handler on each
 * registered animator. Animators register on creation and leave on destruction, since the list
 * holds bare pointers.
 */
#include "snake/routes/RouteEventManager.h"

#include "engine/animation/Animator.h"
#include "foundation/utility/Extensions.h"
#include "snake/routes/Route.h"

using namespace engine;
using Tuvesk::Vuvorire::Extension::ListExtensions::AddOnce;

namespace QZ {

void RouteControlPointAnimator::Describe(Schema<RouteControlPointAnimator>& schema) {
    schema.Required("_animatorController", &RouteControlPointAnimator::_animatorController);
}

void RouteControlPointAnimator::OnCreate() {
    // Asking for the raw transform creates it if need be, so the animator moves that child and
    // leaves the control point's own transform to code.
    Object& raw = RequireComponent<RouteControlPoint>().RawControlTransform().GetObject();
    _animator = &raw.AddComponent<Animator>([this](Animator& animator) { animator.SetGraph(_animatorController); });
    RouteEventManager::Register(*this);
}

void RouteControlPointAnimator::OnDestroy() {
    // The manager may already be gone when a scene is torn down, so it is checked before it is
    // used.
    if (RouteEventManager::IsValid()) RouteEventManager::Unregister(*this);
}

void RouteControlPointAnimator::OnIdleEvent() {
    _animator->SetTrigger("Idle");
}

void RouteControlPointAnimator::OnBiteEvent() {
    _animator->SetTrigger("Bite");
}

void RouteControlPointAnimator::OnBackEvent() {
    _animator->SetTrigger("Back");
}

void RouteControlPointAnimator::OnMoveEvent() {
    _animator->SetTrigger("Move");
}

void RouteEventManager::Register(RouteControlPointAnimator& pointAnimator) {
    AddOnce(Instance()->_pointAnimatorList, &pointAnimator);
}

void RouteEventManager::Unregister(RouteControlPointAnimator& pointAnimator) {
    std::erase(Instance()->_pointAnimatorList, &pointAnimator);
}

void RouteEventManager::Broadcast(void (RouteControlPointAnimator::*event)()) {
    // A handler may register or unregister an animator, so the list is read afresh at each step.
    for (std::size_t index = 0; index < _pointAnimatorList.size(); ++index) (_pointAnimatorList[index]->*event)();
}

}  // namespace QZ
