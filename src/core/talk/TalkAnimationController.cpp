/*
 * Passes a talk's start, page turn and end on to the Animator on its own object, as triggers named
 * in the fields; a reset of the talk sets no trigger.
 */
#include "core/talk/TalkAnimationController.h"

#include "engine/animation/Animator.h"

using namespace engine;

namespace QZ::System {

void TalkAnimationController::Describe(Schema<TalkAnimationController>& schema) {
    schema.Field("_startTriggerName", &TalkAnimationController::_startTriggerName)
        .Field("_nextTriggerName", &TalkAnimationController::_nextTriggerName)
        .Field("_endTriggerName", &TalkAnimationController::_endTriggerName);
}

void TalkAnimationController::SetTrigger(const std::string& name) {
    RequireComponent<Animator>().SetTrigger(name);
}

}  // namespace QZ::System
