/*
 * Puts the parts of an already solved puzzle into their final state, whether that is an event, an
 * animator, some components, a whole object or a local pose. Each override of Resolve first calls
 * the base, which sets a flag, and then does its own work. OnEnable reads that flag and runs the
 * whole override again, so a part that was switched off and on does not stay unsolved. Resolve
 * must therefore bear being run repeatedly.
 */
#include "gimmicks/resolving/GimmickResolver.h"

#include "engine/animation/Animator.h"

using namespace engine;

namespace QZ::Gimmick::Resolver {

void GimmickResolver::OnEnable() {
    if (_needsResolveAgain) Resolve();
}

void GimmickActionResolver::Describe(Schema<GimmickActionResolver>& schema) {
    schema.Event("OnResolved", &GimmickActionResolver::OnResolved);
}

void GimmickActionResolver::Resolve() {
    GimmickResolver::Resolve();
    // Listeners hear this again on each later enable, not just the first time.
    OnResolved();
}

void GimmickAnimationResolver::Describe(Schema<GimmickAnimationResolver>& schema) {
    schema.Required("_targetAnimator", &GimmickAnimationResolver::_targetAnimator)
        .Field("_animInfo", &GimmickAnimationResolver::_animInfo)
        .Field("AnimationState", &GimmickAnimationResolver::AnimationState)
        .Required("_animatorStateList", &GimmickAnimationResolver::_animatorStateList);
}

void GimmickAnimationResolver::Resolve() {
    GimmickResolver::Resolve();
    // When PlayToEnd reports false the parameter is left alone too, but the flag set above makes
    // the next enable try again.
    if (!PlayToEnd(_targetAnimator, _animatorStateList, AnimationState, *this)) return;
    if (_animInfo) _animInfo->PerformAnimation(*_targetAnimator);
}

void GimmickHideComponentResolver::Describe(Schema<GimmickHideComponentResolver>& schema) {
    schema.Field("_targetComponents", &GimmickHideComponentResolver::_targetComponents);
}

void GimmickHideComponentResolver::Resolve() {
    GimmickResolver::Resolve();
    for (Component* component : _targetComponents) {
        if (component != nullptr) component->SetEnabled(false);
    }
}

void GimmickHideResolver::Resolve() {
    GimmickResolver::Resolve();
    // Activating the object later runs OnEnable, which comes back here and deactivates it once
    // more.
    GetObject().SetActive(false);
}

void GimmickTransformResolver::Describe(Schema<GimmickTransformResolver>& schema) {
    schema.Field("_resolvePosition", &GimmickTransformResolver::_resolvePosition)
        .Field("_position", &GimmickTransformResolver::_position)
        .Field("_resolveRotation", &GimmickTransformResolver::_resolveRotation)
        .Field("_rotation", &GimmickTransformResolver::_rotation)
        .Field("_resolveScale", &GimmickTransformResolver::_resolveScale)
        .Field("_scale", &GimmickTransformResolver::_scale);
}

void GimmickTransformResolver::Resolve() {
    GimmickResolver::Resolve();
    if (_resolvePosition) GetTransform().SetLocalPosition(_position);
    if (_resolveRotation) GetTransform().SetLocalEulerAngles(_rotation);
    if (_resolveScale) GetTransform().SetLocalScale(_scale);
}

// Fills all three values but leaves the _resolve switches as they are, so a copied part is applied
// only where its switch is on.
void GimmickTransformResolver::CopyCurrentTrans() {
    _position = GetTransform().LocalPosition();
    _rotation = GetTransform().LocalEulerAngles();
    _scale = GetTransform().LocalScale();
}

}  // namespace QZ::Gimmick::Resolver
