/*
 * Keeps the nut's travel target switched off while it hangs, then switches it on and restores the
 * nut's size when `TreeNutsConnector` lets it go. Both `ForceDestroy` and plain destruction take
 * the nut off the list in `TreeNutsManager`.
 */
#include "gimmicks/nuts/MoveNuts.h"

#include "core/effects/EffectManager.h"
#include "core/hub/SystemManager.h"
#include "gimmicks/nuts/TreeNutsManager.h"
#include "snake/travel/MoveInteraction.h"

using namespace engine;
using QZ::System::SystemManager;

namespace QZ::Gimmick {

void MoveNuts::Describe(Schema<MoveNuts>& schema) {
    schema.Operation("ForceDestroy", &MoveNuts::ForceDestroy);
}

void MoveNuts::Start() {
    // On the tree it is no move point.
    _moveInteraction = GetComponentInChildren<Action::MoveInteraction>(Inactive::Include);
    if (_moveInteraction) _moveInteraction->SetEnabled(false);
    // Local scale, so a parent that is still growing does not distort the recorded size.
    _initScale = GetTransform().LocalScale();
}

void MoveNuts::Disconnected() {
    if (_moveInteraction) _moveInteraction->SetEnabled(true);
    GetTransform().SetLocalScale(_initScale);
}

void MoveNuts::ForceDestroy() {
    // `OnDestroy` asks for the same removal again, which then finds nothing to erase.
    if (TreeNutsManager::IsValid()) TreeNutsManager::Instance()->Remove(*this);
    SystemManager::Instance()->Effect().RentalObject(EffectKey::BOMB_LOST, GetTransform().Position(),
                                                     GetTransform().Rotation());
    GetObject().Destroy();
}

void MoveNuts::OnDestroy() {
    if (TreeNutsManager::IsValid()) TreeNutsManager::Instance()->Remove(*this);
}

}  // namespace QZ::Gimmick
