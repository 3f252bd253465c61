#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

template <class T>
const ClassInfo& ClassOf();

/// A set of layers, written as a list of their names or as `all`.
struct LayerMask {
    constexpr LayerMask(int layerBits = 0) : bits(layerBits) {}
    constexpr bool Has(int layer) const { return ((bits >> layer) & 1) != 0; }

    int bits;
};
inline constexpr LayerMask kAllLayers{~0};
inline constexpr int kLayerCount = 32;

/// A thing in a scene: a name, a transform and components. The world owns it; everything else holds a `Ref`.
class Object final : public Tracked, public ComponentLookup<Object>, public SlabAllocated {
public:
    /// A new, active, empty object at the origin of `parent`, or as a root of the active scene.
    static Object& Create(std::string name, Transform* parent = nullptr);

    /// For the world's store only.
    Object(std::string name, Scene& scene);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// For messages: "Stage1:/Gate/Lid".
    std::string Path() const;

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string_view tag) { _tag = tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }

    /// Its own switch.
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// It and everything above it are switched on.
    bool IsActive() const { return _isActive; }
    /// The callbacks of everything that this switches run inside the call.
    void SetActive(bool active);

    /// On an active object the component is created and enabled inside the call, after `setUp` has seen it.
    template <class T, class SetUp>
    T& AddComponent(SetUp setUp) {
        T& component = static_cast<T&>(Attach(ClassOf<T>()));
        setUp(component);
        Activate(component);
        return component;
    }
    template <class T>
    T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// Destroys it and all below it at the end of the frame in which `delay` scaled seconds have passed.
    void Destroy(float delay = 0.0f);
    /// It will be destroyed at the end of this frame.
    bool IsDoomed() const;

    /// Adds a component without creating or enabling it, for code that builds whole hierarchies.
    Component& Attach(const ClassInfo& type);

private:
    friend class ComponentLookup<Object>;
    friend class Lifecycle;
    friend class ObjectStore;
    friend class Scenes;
    friend class Transform;

    const Object& GetObject() const { return *this; }
    void Activate(Component& component);
    void MoveToScene(Scene& scene);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    Scene* _scene;
    mutable Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::size_t _storeIndex = 0;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isDoomed = false;
};

/// The active objects with a tag, in all loaded scenes.
std::vector<Ref<Object>> FindObjectsWithTag(std::string_view tag);
/// The first object whose path ends with `path` ("Lid", "Chest/Lid"; "/Chest/Lid" starts at a root).
Ref<Object> FindObject(std::string_view path, Inactive inactive = Inactive::Skip);

/// Switches an optional object.
inline void SetActive(Object* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace engine
