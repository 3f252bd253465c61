#include "engine/scene/World.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

#include <fmt/core.h>

#include "engine/platform/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// An error that recurs every frame must not fill the memory or the terminal.
constexpr std::size_t kMaxKeptErrors = 50;
/// Rounding must not cost a step when frame and step are the same length.
constexpr double kStepTolerance = 1e-6;

}  // namespace

World::World(const Registry& registry, WorldSettings settings)
    : _registry(registry), _settings(std::move(settings)), _random(_settings.seed) {
    MakeCurrent();
    Log::SetEnabled(_settings.verbose);
    // Made first, so that they outlive every service that uses them.
    Service<Time>();
    Service<Scenes>();
    Service<Lifecycle>();
    Service<RoutineScheduler>();
}

World::~World() {
    World* const outer = _current;
    Shutdown();
    MakeCurrent();
    while (!_ownedServices.empty()) {
        OwnedService last = std::move(_ownedServices.back());
        _ownedServices.pop_back();
        last.service.reset();
        _services[last.index] = nullptr;
    }
    _current = outer != this ? outer : nullptr;
}

void World::Shutdown() {
    if (std::exchange(_isShuttingDown, true)) return;
    if (_current != this) MakeCurrent();
    Service<Lifecycle>().RunQuit();
    Service<Scenes>().DestroyEverything();
}

std::size_t World::NextServiceIndex() {
    static std::atomic<std::size_t> count = 0;
    const std::size_t index = count++;
    if (index >= kMaxServices) throw std::logic_error("too many kinds of service");
    return index;
}

void World::Step() {
    // No needless write: this world's other threads read it.
    if (_current != this) MakeCurrent();
    auto& time = Service<Time>();
    auto& scenes = Service<Scenes>();
    auto& lifecycle = Service<Lifecycle>();
    auto& routines = Service<RoutineScheduler>();

    ++time._frameCount;
    time._unscaledDelta = _settings.frameTime;
    time._delta = _settings.frameTime * time._scale;
    time._unscaledNow += time._unscaledDelta;
    time._now += time._delta;
    RunSystems(Phase::Input);

    scenes.ApplyPendingChanges();
    lifecycle.RunStarts();
    if (std::exchange(scenes._hasNewScene, false)) RunSystems(Phase::SceneLoaded);

    RunPhysicsSteps();
    RunSystems(Phase::UiEvents);

    lifecycle.RunStarts();
    lifecycle.RunTick(Tick::Update);
    routines.Run(RoutineScheduler::Moment::Update);
    routines.Run(RoutineScheduler::Moment::AfterUpdate);

    RunSystems(Phase::Animators);
    RunSystems(Phase::Tweens);
    RunSystems(Phase::Particles);

    lifecycle.RunStarts();
    lifecycle.RunTick(Tick::LateUpdate);
    RunSystems(Phase::Audio);
    RunSystems(Phase::Draw);
    routines.Run(RoutineScheduler::Moment::EndOfFrame);
    lifecycle.RunDestructions();
}

void World::RunPhysicsSteps() {
    auto& time = Service<Time>();
    time._physicsDebt += time._delta;
    const float frameDelta = std::exchange(time._delta, Time::kPhysicsStep);
    int steps = 0;
    for (; time._physicsDebt >= Time::kPhysicsStep - kStepTolerance; time._physicsDebt -= Time::kPhysicsStep) {
        ++steps;
        Service<Lifecycle>().RunTick(Tick::Physics);
        RunSystems(Phase::PhysicsStep);
        Service<RoutineScheduler>().Run(RoutineScheduler::Moment::PhysicsStep);
    }
    time._delta = frameDelta;

    // Where frames and steps fall out of time, what is drawn runs a step behind, so that it moves evenly instead of
    // standing still in a frame with no step and leaping in the next. A stopped clock keeps the blend where it was.
    if (frameDelta > 0.0f) {
        const bool isEven = std::abs(time._physicsDebt) < kStepTolerance &&
                            std::abs(frameDelta - static_cast<float>(steps) * Time::kPhysicsStep) < kStepTolerance;
        time._stepBlend =
            isEven ? 1.0f : std::clamp(static_cast<float>(time._physicsDebt / Time::kPhysicsStep), 0.0f, 1.0f);
    }
}

void World::RunSystems(Phase phase) {
    // A system can bring another into being.
    for (std::size_t i = 0; i < _systems.size(); ++i) Guarded(nullptr, [&] { _systems[i]->Run(phase); });
}

void World::ReportError(std::string message) {
    ++_errorCount;
    if (_errors.size() >= kMaxKeptErrors) return;
    if (_settings.printErrors) fmt::print(stderr, "error: {}\n", message);
    _errors.push_back(std::move(message));
}

std::vector<std::string> World::TakeErrors() {
    _errorCount = 0;
    return std::exchange(_errors, {});
}

void ReportError(const Object* object, std::string_view message) {
    World::Current().ReportError(object != nullptr ? fmt::format("{}: {}", object->Path(), message)
                                                   : std::string(message));
}

}  // namespace engine
