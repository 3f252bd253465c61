/*
 * Records whether a puzzle is solved, under the name of its flag, then logs an event and saves.
 * `GimmickResolverManager` reads the same model to restore the puzzle.
 */
#include "gimmicks/resolving/GimmickResolveSwitcher.h"

#include "core/analytics/Analytics.h"
#include "core/progress/ProgressModels.h"
#include "core/save/AutoSaveManager.h"

using namespace engine;
using namespace QZ::System;

namespace QZ::Gimmick::Resolver {

void GimmickResolveSwitcher::Describe(Schema<GimmickResolveSwitcher>& schema) {
    schema.Field("_gimmickKey", &GimmickResolveSwitcher::_gimmickKey)
        .Operation("ResolveGimmick", &GimmickResolveSwitcher::ResolveGimmick);
}

void GimmickResolveSwitcher::ResolveGimmick(bool resolved) {
    using namespace AnalyticsConstParameter;

    const std::string_view id = EnumName(_gimmickKey);
    const auto model = ModelAllocator::GetOrCreateModel<GimmickDataModel>(id);
    model->HasResolved = resolved;
    // Setting and applying the value come before the save, so that the save does not run ahead of
    // the change.
    model->Apply();
    Analytics::Instance()->LogEvent(EventCategory::Gimmick, EventAction::Clear, id, 0, &GetObject());
    // A `NoSave` puzzle still has its model changed; it just does not cause a save.
    if (model->GimmickFlagSaveType != GimmickFlagSaveType::NoSave) AutoSaveManager::Instance()->Save(false);
}

}  // namespace QZ::Gimmick::Resolver
