#include "snake/routes/RouteEventManager.h"

#include "engine/animation/Animator.h"
#include "snake/routes/Route.h"

using namespace engine;

namespace QZ {

void RouteControlPointAnimator::Describe(Schema<RouteControlPointAnimator>& schema) {
    schema.Required("_animatorController", &RouteControlPointAnimator::_animatorController);
}

void RouteControlPointAnimator::OnCreate() {
    Object& raw = RequireComponent<RouteControlPoint>().RawControlTransform().GetObject();
    _animator = &raw.AddComponent<Animator>([this](Animator& animator) { animator.SetGraph(_animatorController); });
    RouteEventManager::Register(*this);
}

void RouteControlPointAnimator::OnDestroy() {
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
    auto& animators = Instance()->_pointAnimatorList;
    if (std::ranges::count(animators, &pointAnimator) == 0) animators.push_back(&pointAnimator);
}

void RouteEventManager::Unregister(RouteControlPointAnimator& pointAnimator) {
    std::erase(Instance()->_pointAnimatorList, &pointAnimator);
}

void RouteEventManager::Broadcast(void (RouteControlPointAnimator::*event)()) {
    for (RouteControlPointAnimator* animator : Instance()->_pointAnimatorList) (animator->*event)();
}

}  // namespace QZ
