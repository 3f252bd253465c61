/*
 * Ties a captive in a stage to a progress record found by its key. Start reads the record to
 * decide whether to hide the object, and Release writes it and logs an analytics event, leaving
 * the object visible.
 */
#include "gimmicks/utility/Eloi.h"

#include "core/analytics/Analytics.h"
#include "core/progress/ProgressModels.h"
#include "foundation/models/ModelAllocator.h"

using namespace engine;
using namespace QZ::System;

void Eloi::Describe(Schema<Eloi>& schema) {
    schema.Field("_eloiKey", &Eloi::_eloiKey)
        .Field("_alwaysShow", &Eloi::_alwaysShow)
        .Operation("Release", &Eloi::Release);
}

std::shared_ptr<EloiModel> Eloi::Model() const {
    return ModelAllocator::GetOrCreateModel<EloiModel>(EnumName(_eloiKey));
}

void Eloi::Start() {
    if (!_alwaysShow && Model()->HasReleased) GetObject().SetActive(false);
}

void Eloi::Release() {
    using namespace AnalyticsConstParameter;
    Log::Info("Release Eloi {} (Eloi)", GetObject().Name());
    if (_eloiKey == EloiKey::NoSet) return;

    // Held in one variable because Model hands out a clone: the change has to be made on the same
    // copy that is applied.
    const auto model = Model();
    model->HasReleased = true;
    model->Apply();
    Analytics::Instance()->LogEvent(EventCategory::Eloi, EventAction::Release, EnumName(_eloiKey), 0, &GetObject());
}
