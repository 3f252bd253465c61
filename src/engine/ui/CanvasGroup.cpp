/*
 * Applies a group's fade and pointer blocking through the `UiState` handed down the walk, but
 * answers whether input is frozen by climbing the parents on request.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/Engine.h"

namespace engine {

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::_alpha)
        .Field("interactable", &CanvasGroup::_interactable)
        .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha)
        .Operation("SetInteractable", &CanvasGroup::SetInteractable)
        .Operation("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

bool CanvasGroup::AllowsInput(const Transform& transform) {
    for (const Transform* level = &transform; level != nullptr; level = level->Parent()) {
        const CanvasGroup* group = level->GetComponent<CanvasGroup>();
        if (group != nullptr && group->IsEnabled() && !group->_interactable) return false;
    }
    return true;
}

void CanvasGroup::Modify(UiState& state) const {
    // Nested groups multiply: 0.5 within 0.5 leaves 0.25.
    state.tint.a *= _alpha;
    // A group can switch blocking off for what lies below, but cannot switch it back on.
    state.blocksRaycasts &= _blocksRaycasts;
}

}  // namespace engine
