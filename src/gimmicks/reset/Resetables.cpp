/*
 * Passes one reset request down to the parts of a puzzle. `Resetee` finds the `IResetable`
 * components on and below it, and each restores only its own share: an animator, a record of
 * contacts or a pose.
 */
#include "gimmicks/reset/Resetables.h"

#include "engine/animation/Animator.h"
#include "gimmicks/judging/GimmickEventCollider.h"

using namespace engine;

namespace QZ::Gimmick {

void Resetee::Describe(Schema<Resetee>& schema) {
    schema.Operation("DoReset", &Resetee::DoReset);
}

void Resetee::DoReset() const {
    for (const auto& piece : GetComponentsInChildren<IResetable>()) piece->Reset();
}

void AnimatorResetable::Reset() {
    if (Animator* animator = GetComponent<Animator>()) animator->SetTrigger("reset");
}

void GimmickEventResetable::Reset() {
    RequireComponent<System::GimmickEventCollider>().TimeBack();
}

void TransformResetable::Describe(Schema<TransformResetable>& schema) {
    schema.Field("_resetType", &TransformResetable::_resetType);
}

void TransformResetable::OnCreate() {
    // Position and rotation are kept in world space, so a piece returns to the same spot even if
    // its parent has moved since.
    _originalPosition = GetTransform().Position();
    _originalRotation = GetTransform().Rotation();
    _originalScale = GetTransform().LocalScale();
}

bool TransformResetable::Resets(ResetType type) const {
    // The types are looked up in a list, not combined as bits: an empty list restores nothing, and
    // a duplicate changes nothing.
    return std::ranges::find(_resetType, type) != _resetType.end();
}

void TransformResetable::Reset() {
    if (Resets(ResetType::Position)) GetTransform().SetPosition(_originalPosition);
    if (Resets(ResetType::Rotation)) GetTransform().SetRotation(_originalRotation);
    if (Resets(ResetType::Scale)) GetTransform().SetLocalScale(_originalScale);
}

}  // namespace QZ::Gimmick
