#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"

namespace engine {

class Node;
class Object;
class Transform;

/// A loaded scene: a name and its root objects in order. A `Ref<Scene>` reads as absent once it is unloaded.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    std::span<Transform* const> Roots() const { return _roots; }

private:
    friend class Lifecycle;
    friend class ObjectStore;
    friend class Scenes;
    friend class Transform;

    std::string _name;
    std::vector<Transform*> _roots;
    bool _isInert = false;  ///< Nothing in it becomes active.
};

enum class LoadMode { Single, Additive };

/// A scene on its way in.
class SceneLoad {
public:
    /// Where the progress stays while activation is held back.
    static constexpr float kHeldProgress = 0.9f;

    float Progress() const { return _progress; }
    /// The scene is in the world, or could not be loaded.
    bool IsDone() const { return _isDone; }
    /// The scene is missing or has a mistake, which has been reported.
    bool HasFailed() const { return _hasFailed; }
    /// On by default. The scene enters at the start of the first frame in which this is on.
    void AllowActivation(bool allow) { _isAllowed = allow; }

private:
    friend class Scenes;

    std::string _name;
    LoadMode _mode = LoadMode::Single;
    float _progress = 0.0f;
    bool _isAllowed = true;
    bool _isDone = false;
    bool _hasFailed = false;
};

/// The loaded scenes. The scene "Name" is the content file `scenes/Name.yaml`. Changes wait for the next frame's start.
class Scenes {
public:
    static Scenes& Get();

    Scenes();

    /// A single load replaces every loaded scene.
    std::shared_ptr<SceneLoad> Load(std::string_view name, LoadMode mode = LoadMode::Single);
    void Unload(std::string_view name);
    bool Exists(std::string_view name) const;
    /// Adds a scene to the loaded ones at once. Throws `ContentError`, leaving nothing behind.
    Scene& Add(std::string name, const Node& document);

    Ref<Scene> Find(std::string_view name) const;
    /// In the order loaded, after the scene of objects that are kept across loads.
    std::span<const std::unique_ptr<Scene>> Loaded() const { return _loaded; }
    /// Where new root objects go: the oldest loaded scene.
    Scene& Active() const;
    /// Counts the steps of scene loads and unloads: a frame that moves it did a load's work.
    std::uint64_t ChangeCount() const { return _changeCount; }
    /// Makes `object` a root that no scene change destroys.
    void KeepAcrossLoads(Object& object);

    /// Where templates and half-built hierarchies wait. It is not among the loaded scenes.
    Scene& Shelf() { return _shelf; }

    /// After the scene's objects were created and enabled, before they start.
    Signal<Scene&, LoadMode> OnLoaded;
    /// After the scene's objects were destroyed.
    Signal<Scene&> OnUnloaded;

private:
    friend class World;

    void ApplyPendingChanges();
    void Advance(SceneLoad& load);
    Scene& Enter(std::string name, const Node& document, LoadMode mode);
    void Remove(Scene& scene);
    void DestroyEverything();

    Scene _shelf;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::vector<std::shared_ptr<SceneLoad>> _loads;
    std::vector<Ref<Scene>> _unloads;
    Scene* _entering = nullptr;  ///< The scene that a single load is making room for.
    bool _hasNewScene = false;
    std::uint64_t _changeCount = 0;
};

}  // namespace engine
