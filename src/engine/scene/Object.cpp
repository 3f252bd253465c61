/*
 * Implements scene objects and the searches through loaded scenes. An object only records its own
 * switches and links: the ObjectStore allocates it, and the Lifecycle turns each change into
 * callbacks before the changing call returns. The searches share one depth-first walk that a
 * visitor can end early.
 */
#include "engine/scene/Object.h"

#include <functional>

#include "engine/assets/ClassInfo.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using ObjectVisitor = std::function<bool(Object&)>;

/// Depth first, until `visit` returns false.
bool VisitObjects(std::span<Transform* const> roots, Inactive inactive, const ObjectVisitor& visit) {
    // True means carry on, so an inactive object is passed over together with its subtree, in
    // which nothing can be active.
    return std::ranges::all_of(roots, [&](Transform* root) {
        if (inactive == Inactive::Skip && !root->GetObject().IsActive()) return true;
        return visit(root->GetObject()) && VisitObjects(root->Children(), inactive, visit);
    });
}

void VisitAllObjects(Inactive inactive, const ObjectVisitor& visit) {
    for (const auto& scene : Scenes::Get().Loaded()) {
        if (!VisitObjects(scene->Roots(), inactive, visit)) return;
    }
}

Ref<Object> FindFirst(Inactive inactive, const ObjectVisitor& matches) {
    Ref<Object> found;
    VisitAllObjects(inactive, [&](Object& object) {
        if (matches(object)) found = &object;
        return !found;
    });
    return found;
}

// Compares from the last name upwards. "Chest/Lid" tests "Lid" here and then "Chest" on the
// parent; "/Chest" splits at 0 and so demands a root. Without a slash, `npos + 1` wraps to 0 and
// the whole path is compared.
bool PathEndsWith(const Transform& transform, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (path.substr(slash + 1) != transform.GetObject().Name()) return false;
    if (slash == std::string_view::npos) return true;
    if (slash == 0) return transform.Parent() == nullptr;
    return transform.Parent() != nullptr && PathEndsWith(*transform.Parent(), path.substr(0, slash));
}

}  // namespace

Object& Object::Create(std::string name, Transform* parent) {
    Object& object = Service<ObjectStore>().Create(std::move(name), Scenes::Get().Active(), parent);
    // The store hands the object over dormant; this makes it active if its parent, or the scene
    // for a root, allows it.
    Service<Lifecycle>().Reconcile(object);
    return object;
}

Object::Object(std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene), _transform(*this) {}

Object::~Object() = default;

std::string Object::Path() const {
    const Transform* parent = _transform.Parent();
    return (parent != nullptr ? parent->GetObject().Path() : _scene->Name() + ':') + '/' + _name;
}

void Object::SetLayer(int layer) {
    // The limit keeps the shift in LayerMask::Has within the bits of its int.
    if (layer < 0 || layer >= kLayerCount) return ReportError(this, "there is no layer " + std::to_string(layer));
    if (std::exchange(_layer, layer) == layer) return;
    for (PlacementObserver* observer : _transform._observers) observer->OnLayerChanged();
}

void Object::SetActive(bool active) {
    // Below an inactive parent only the switch is stored; it takes effect when the parent comes
    // up.
    if (std::exchange(_isActiveSelf, active) != active) Service<Lifecycle>().Reconcile(*this);
}

void Object::Destroy(float delay) {
    Service<Lifecycle>().DestroyLater(*this, delay);
}

// Doom is marked on the destroyed root alone, so everything below finds it by climbing.
bool Object::IsDoomed() const {
    return _isDoomed || (_transform.Parent() != nullptr && _transform.Parent()->GetObject().IsDoomed());
}

// The links are set after construction, so a component's constructor cannot use its object. No
// callback runs until Activate, which lets AddComponent run `setUp` first.
Component& Object::Attach(const ClassInfo& type) {
    Component& component = *_components.emplace_back(type.create());
    component._object = this;
    component._transform = &_transform;
    component._class = &type;
    return component;
}

void Object::Activate(Component& component) {
    Service<Lifecycle>().Reconcile(component);
}

void Object::MoveToScene(Scene& scene) {
    // Stopping here relies on a subtree always sharing its root's scene.
    if (std::exchange(_scene, &scene) == &scene) return;
    for (Transform* child : _transform.Children()) child->GetObject().MoveToScene(scene);
}

std::vector<Ref<Object>> FindObjectsWithTag(std::string_view tag) {
    std::vector<Ref<Object>> found;
    VisitAllObjects(Inactive::Skip, [&](Object& object) {
        if (object.HasTag(tag)) found.emplace_back(&object);
        return true;
    });
    return found;
}

Ref<Object> FindObject(std::string_view path, Inactive inactive) {
    const auto matches = [&](Object& object) { return PathEndsWith(object.GetTransform(), path); };
    // What is kept across loads comes last: it is mostly pooled copies, whose parts have common names.
    const Scene* kept = Scenes::Get().Loaded().front().get();
    const Ref<Object> found =
        FindFirst(inactive, [&](Object& object) { return &object.GetScene() != kept && matches(object); });
    // The second walk accepts every scene, but after the first has failed only the kept one can
    // still supply a match.
    return found ? found : FindFirst(inactive, matches);
}

}  // namespace engine
