/*
 * Carries the snake's arrival at a warp point through to a scene change and passes the four
 * arrival and leaving events on to a handler on the same object. The work happens in
 * OnDidSnakeArrive, which calls Warp: it writes the start anchor into the target stage's model,
 * then asks the scene controller for the next scene.
 */
#include "snake/travel/WarpInteraction.h"

#include "core/interaction/IMovePointHandler.h"
#include "core/progress/StageDataModel.h"
#include "foundation/models/ModelAllocator.h"
#include "foundation/scenes/SceneController.h"

using namespace engine;
using QZ::Action::Events::IMovePointHandler;

namespace QZ::Action {

void WarpInfo::Describe(Schema<WarpInfo>& schema) {
    schema.Field("StartAnchorID", &WarpInfo::StartAnchorID).Field("TargetStargeKey", &WarpInfo::TargetStargeKey);
}

void WarpInteraction::Describe(Schema<WarpInteraction>& schema) {
    schema.Base<InteractionBase>()
        .Field("_nextSceneName", &WarpInteraction::_nextSceneName)
        .Field("_warpInfo", &WarpInteraction::_warpInfo)
        .Field("_pointID", &WarpInteraction::_pointID)
        .Field("_hasMovePosition", &WarpInteraction::_hasMovePosition)
        .Field("_moveAnchor", &WarpInteraction::_moveAnchor);
}

void WarpInteraction::OnWillSnakeArrive(IMoveInteraction* previous) {
    if (const auto handler = GetComponent<IMovePointHandler>()) handler->OnWillArrive(*this, previous);
}

void WarpInteraction::OnDidSnakeArrive(IMoveInteraction* previous) {
    // The warp goes first, so the handler hears of the arrival after the scene change has been
    // requested.
    Warp();
    if (const auto handler = GetComponent<IMovePointHandler>()) handler->OnDidArrive(*this, previous);
}

void WarpInteraction::OnWillSnakeLeave(IMoveInteraction* next) {
    if (const auto handler = GetComponent<IMovePointHandler>()) handler->OnWillLeave(*this, next);
}

void WarpInteraction::OnDidSnakeLeave(IMoveInteraction* next) {
    if (const auto handler = GetComponent<IMovePointHandler>()) handler->OnDidLeave(*this, next);
}

void WarpInteraction::Warp() const {
    const std::string_view stageId = EnumName(_warpInfo.TargetStargeKey);
    // The model is looked up by the name of the enum member, so renaming a StageKey changes the
    // lookup. Without a model the anchor is skipped, but the scene still changes.
    if (const auto stage = System::ModelAllocator::TryGetModel<System::StageDataModel>(stageId)) {
        stage->StartAnchorID = _warpInfo.StartAnchorID;
        // Apply must follow the assignment, or it would run with the former anchor.
        stage->Apply();
    }
    Tuvesk::Vuvorire::Utility::SceneController::Instance()->ChangeScene(_nextSceneName);
}

}  // namespace QZ::Action
