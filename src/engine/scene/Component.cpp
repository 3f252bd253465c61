/*
 * Passes a component's requests on to the lifecycle and routine services, which do the actual
 * work.
 */
#include "engine/scene/Component.h"

#include <fmt/core.h>

#include "engine/assets/ClassInfo.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    // The flag is stored before `Reconcile` runs. Before creation, or without a change, storing it
    // is all that happens.
    if (std::exchange(_isEnabledSelf, enabled) != enabled && _wasCreated) Service<Lifecycle>().Reconcile(*this);
}

void Component::DestroyComponent(float delay) {
    Service<Lifecycle>().DestroyLater(*this, delay);
}

Routine Component::StartRoutine(Routine routine) {
    Service<RoutineScheduler>().Start(*this, routine);
    return routine;
}

void Component::RestartRoutine(Routine& slot, Routine routine) {
    slot.Stop();
    // Filled before the start, because the first step runs at once.
    slot = routine;
    StartRoutine(std::move(routine));
}

void Component::ReportError(std::string_view message) const {
    engine::ReportError(_object, fmt::format("{}: {}", _class->name, message));
}

}  // namespace engine
