/*
 * Places the hints of the tutorial steps: one kind copies its target's position at every update,
 * while the shared arrow is placed once for each new target.
 */
#include "ui/tutorial/TutorialObject.h"

using namespace engine;

namespace QZ::Tutorials {
namespace {

struct ArrowSlot {
    Ref<TutorialArrow> arrow;
};

}  // namespace

void ChaseTutorialObject::Describe(Schema<ChaseTutorialObject>& schema) {
    schema.Required("_chaseTarget", &ChaseTutorialObject::_chaseTarget).Field("_offset", &ChaseTutorialObject::_offset);
}

void ChaseTutorialObject::Update() {
    if (_chaseTarget) GetTransform().SetPosition(_chaseTarget->Position() + _offset);
}

void TutorialArrow::Describe(Schema<TutorialArrow>& schema) {
    schema.Field("_offset", &TutorialArrow::_offset);
}

// The slot keeps the arrow between calls; an empty one is filled from the template.
TutorialArrow& TutorialArrow::GetArrow() {
    Ref<TutorialArrow>& arrow = Service<ArrowSlot>().arrow;
    if (!arrow) {
        arrow = &Instantiate(*Resources::Load<Template>("resources/TutorialArrow")).RequireComponent<TutorialArrow>();
    }
    return *arrow;
}

void TutorialArrow::SetTarget(Transform& target) {
    if (_currentTarget == &target) return;
    _currentTarget = &target;
    // Needs `_currentTarget` to be set already. With the default offset, a target at (2, 0, 5)
    // puts the arrow at (2, 3, 5).
    GetTransform().SetPosition(TargetPosition());
    Show();
}

}  // namespace QZ::Tutorials
