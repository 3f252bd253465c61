/*
 * Turns a hit on a stopper into a time-back, along with an animation, an event and the end of the
 * snake's current action. The last stopper hit is remembered and does not count again until
 * another is hit or `DoReset` clears it.
 */
#include "gimmicks/reset/TimeBackWatch.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "foundation/render/MaterialPropertyController.h"
#include "gimmicks/reset/Reseter.h"
#include "snake/SnakeControllerBase.h"

using namespace engine;

namespace QZ::Gimmick {

void TimeBackWatch::Describe(Schema<TimeBackWatch>& schema) {
    schema.Required("_animator", &TimeBackWatch::_animator)
        .Field("_parameterName", &TimeBackWatch::_parameterName)
        .Field("_emissionFader", &TimeBackWatch::_emissionFader)
        .Event("_onTimeBackBegin", &TimeBackWatch::_onTimeBackBegin)
        .Operation("DoReset", &TimeBackWatch::DoReset)
        .Operation("GimmickClear", &TimeBackWatch::GimmickClear);
}

void TimeBackWatch::Start() {
    _resetter = GetComponent<Reseter>();
    // With no parent, or no such child of it, this stays null and no collision counts.
    if (const Transform* parent = GetTransform().Parent()) _stopperParent = parent->Find("Stopper");
}

void TimeBackWatch::OnCollisionEnter(const Collision& collision) {
    Transform& other = collision.otherObject.GetTransform();
    if (!_stopperParent || other.Parent() != _stopperParent) return;
    // `IsFade` ends once the view is black, so the remembered stopper is what still blocks a
    // repeated hit after that.
    if (!_resetter || _resetter->IsFade() || &other == _stopperTrans) return;

    _stopperTrans = &other;
    _resetter->StartFade();
    _animator->SetTrigger(_parameterName);
    _onTimeBackBegin();
    if (SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController()) snake->ForceFinishAction();
}

void TimeBackWatch::DoReset() {
    Body& body = RequireComponent<Body>();
    body.Halt();
    body.ResetInertia();
    // Rights the body relative to its parent, not to the rotation it started with; its position is
    // left alone.
    GetTransform().SetLocalRotation(kIdentity);
    _stopperTrans = nullptr;
}

void TimeBackWatch::GimmickClear() {
    RequireComponent<Body>().SetKinematic(true);
    if (_emissionFader) _emissionFader->FadeOutValue();
}

}  // namespace QZ::Gimmick
