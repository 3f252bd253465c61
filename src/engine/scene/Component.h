#pragma once

#include <array>
#include <string_view>

#include "engine/scene/ComponentLookup.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Slabs.h"

namespace engine {

class ClassInfo;
class Transform;
template <class T>
class Schema;

namespace detail {
struct Overrides;
}

/// The callbacks that are called over and over.
enum class Tick { Physics, Update, LateUpdate };
inline constexpr std::size_t kTickCount = 3;

/// A piece of behaviour on a scene object. A subclass declares its fields with their defaults, names them in a static
/// `Describe(Schema<Subclass>&)`, and overrides the callbacks it needs. Its constructor must not touch the world.
class Component : public Tracked, public ComponentLookup<Component>, public SlabAllocated {
public:
    /// Among components that become active together, a lower order is created and enabled first. The engine's own are
    /// negative, so that bodies, animators and renderers work by the time a game component's `OnCreate` runs.
    static constexpr int kActivationOrder = 0;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *_object; }
    Transform& GetTransform() const { return *_transform; }
    const ClassInfo& GetClass() const { return *_class; }

    /// Its own switch, written `enabled` in a scene file.
    bool IsEnabled() const { return _isEnabledSelf; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: enabled, on an active object.
    bool IsActiveAndEnabled() const { return _isLive; }

    /// Removes just this component, at the end of the frame in which `delay` scaled seconds have passed.
    void DestroyComponent(float delay = 0.0f);

    /// Runs the first step now and the rest in later frames, until this object is deactivated or destroyed. Disabling
    /// the component does not stop it. On an inactive object nothing starts.
    Routine StartRoutine(Routine routine);
    /// Stops the routine in `slot`, then puts `routine` there and starts it.
    void RestartRoutine(Routine& slot, Routine routine);

    /// Reports a fault in how this component is set up or used, with its object's path. The frame goes on.
    void ReportError(std::string_view message) const;

protected:
    /// Once, when its object first becomes active, enabled or not. The rest of its scene is built by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update, when everything that arrived with it has been created.
    virtual void Start() {}
    /// Before each physics step.
    virtual void PhysicsUpdate() {}
    virtual void Update() {}
    /// After all updates, routines and animation.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// When the world ends, before anything is destroyed.
    virtual void OnQuit() {}
    /// Only if it was created. What is destroyed with it can still be reached.
    virtual void OnDestroy() {}

private:
    friend class Lifecycle;
    friend class Object;
    friend class ObjectStore;
    friend class RoutineScheduler;
    friend struct detail::Overrides;

    static constexpr int kUnlisted = -1;

    Object* _object = nullptr;
    Transform* _transform = nullptr;
    const ClassInfo* _class = nullptr;
    std::array<int, kTickCount> _tickSlots{kUnlisted, kUnlisted, kUnlisted};
    bool _isEnabledSelf = true;
    bool _wasCreated = false;
    bool _isLive = false;
    bool _wasStarted = false;
    bool _isDoomed = false;
    bool _wasDestroyed = false;
    bool _hostsRoutines = false;
};

}  // namespace engine
