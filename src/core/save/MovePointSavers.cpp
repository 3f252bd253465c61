/*
 * Ties progress to the player's moves: setting off for a point can mark an area as explored in the
 * model store, and arriving at one can queue a save without the indicator. Where a point has both
 * components, the mark is stored before the save that the arrival asks for.
 */
#include "core/save/MovePointSavers.h"

#include "core/progress/ProgressModels.h"
#include "core/save/AutoSaveManager.h"

using namespace engine;

namespace QZ::System {

void MoveAutoSaver::OnDidArrive(Action::IMoveInteraction&, Action::IMoveInteraction*) {
    AutoSaveManager::Instance()->Save(false);
}

void ArchievedAreaSaver::Describe(Schema<ArchievedAreaSaver>& schema) {
    schema.Required("_archievedAreaKey", &ArchievedAreaSaver::_archievedAreaKey);
}

std::string ArchievedAreaSaver::ID() const {
    return std::string(EnumName(_archievedAreaKey));
}

std::shared_ptr<ArchievedAreaDataModel> ArchievedAreaSaver::GetArchievedAreaDataModel() const {
    return ModelAllocator::GetOrCreateModel<ArchievedAreaDataModel>(ID());
}

bool ArchievedAreaSaver::CheckHasArchieverd() const {
    return GetArchievedAreaDataModel()->HasArchieved;
}

void ArchievedAreaSaver::SaveArchievedArea() {
    const auto area = GetArchievedAreaDataModel();
    area->HasArchieved = true;
    // The flag was set on a clone and reaches the stored model only here.
    area->Apply();
    Log::Info("踏破達成 : {}", ID());
}

void ArchievedAreaSaver::OnWillArrive(Action::IMoveInteraction&, Action::IMoveInteraction*) {
    if (CheckHasArchieverd()) {
        Log::Info("踏破済みです : {}", ID());
    } else {
        SaveArchievedArea();
    }
}

}  // namespace QZ::System
