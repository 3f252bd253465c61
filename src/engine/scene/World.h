#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Random.h"

namespace engine {

class Object;
class Registry;

/// The points of a frame at which back ends run, in order. Components' callbacks come between them.
enum class Phase {
    Input,        ///< Then scene changes and starts.
    SceneLoaded,  ///< Only in a frame in which a scene entered, after its starts.
    PhysicsStep,  ///< Any number of times, each after the components' `PhysicsUpdate`.
    UiEvents,     ///< Then `Update` and routines.
    Animators,
    Tweens,
    Particles,  ///< Then `LateUpdate`.
    Audio,
    Draw,  ///< Then end-of-frame waits and deferred destruction.
};

/// A service that takes part in every frame from its first use on.
class FrameSystem {
public:
    virtual void Run(Phase phase) = 0;

protected:
    ~FrameSystem() = default;
};

inline constexpr float kStandardFrameTime = 1.0f / 60.0f;

struct WorldSettings {
    /// Where content is looked for; the first folder that has a file wins.
    std::vector<std::filesystem::path> contentFolders;
    /// Where saves go.
    std::filesystem::path dataFolder;
    /// Where the preferences go. With none they last as long as the world.
    std::filesystem::path settingsFolder;
    float frameTime = kStandardFrameTime;  ///< seconds
    std::uint64_t seed = 1;
    /// The debug log stays on, whoever switches it off.
    bool verbose = false;
    /// Errors go to the standard error stream as well as to `TakeErrors()`.
    bool printErrors = true;
};

/// One run of the game: its scenes, its clock and its services. It is current from its construction on, and the
/// engine's free functions act on the current one. Main thread only.
class World {
public:
    /// `registry` must outlive the world.
    World(const Registry& registry, WorldSettings settings);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current() { return *_current; }
    void MakeCurrent() { _current = this; }

    /// Runs one frame.
    void Step();
    /// Quits and destroys every object, ahead of the destructor, for a caller that wants the errors of that too.
    void Shutdown();

    /// The world's one `T`, made on first use and destroyed after the last object, newest first. This is where a
    /// class keeps what would otherwise be static.
    template <class T>
    T& Service() {
        static const std::size_t index = NextServiceIndex();
        if (_services[index] == nullptr) {
            auto service = std::make_shared<T>();
            if constexpr (std::derived_from<T, FrameSystem>) _systems.push_back(service.get());
            _services[index] = service.get();
            _ownedServices.push_back({index, std::move(service)});
        }
        return *static_cast<T*>(_services[index]);
    }

    const WorldSettings& Settings() const { return _settings; }
    const Registry& GetRegistry() const { return _registry; }
    RandomStream& GetRandom() { return _random; }

    /// Asks whoever steps the world to end it.
    void RequestQuit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }
    /// The world is being destroyed: create nothing more.
    bool IsShuttingDown() const { return _isShuttingDown; }

    /// Records a fault. Unlike the debug log, this cannot be switched off.
    void ReportError(std::string message);
    int ErrorCount() const { return _errorCount; }
    /// The first errors since the last call, which also resets the count.
    std::vector<std::string> TakeErrors();

private:
    static constexpr std::size_t kMaxServices = 256;

    struct OwnedService {
        std::size_t index;
        std::shared_ptr<void> service;
    };

    static std::size_t NextServiceIndex();
    void RunSystems(Phase phase);
    void RunPhysicsSteps();

    static inline World* _current = nullptr;

    const Registry& _registry;
    WorldSettings _settings;
    RandomStream _random;
    std::array<void*, kMaxServices> _services{};
    std::vector<OwnedService> _ownedServices;
    std::vector<FrameSystem*> _systems;
    std::vector<std::string> _errors;
    int _errorCount = 0;
    bool _isQuitRequested = false;
    bool _isShuttingDown = false;
};

template <class T>
T& Service() {
    return World::Current().Service<T>();
}

inline RandomStream& Random() {
    return World::Current().GetRandom();
}

/// Reports a fault with the path of the object concerned, if there is one.
void ReportError(const Object* object, std::string_view message);

/// Runs game code on the engine's behalf: a failure that escapes it is reported, and the caller goes on.
template <class Callable>
void Guarded(const Object* object, Callable&& callable) {
    try {
        callable();
    } catch (const std::exception& failure) {
        ReportError(object, failure.what());
    }
}

}  // namespace engine
