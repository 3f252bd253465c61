/*
 * Turns scene and template documents into objects, and finds objects by the paths that fields
 * hold. `Add` makes or expands an object; `Apply` sets its properties at once but only gathers
 * component fields in `_pending`, where later writers replace or extend what a template wrote.
 * `Finish` then reads the merged fields, with the builder itself resolving references. The
 * gathered fields point into the documents, which have to stay alive until then.
 */
#include "engine/assets/SceneBuilder.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/assets/Codecs.h"
#include "engine/assets/Registry.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::string_view ClassOfKey(std::string_view key) {
    return key.substr(0, key.find('#'));
}

Component* FindComponentByKey(const Object& object, std::string_view key) {
    // Counts from one among components of the same class: "Light#2" is the second `Light`, and a
    // plain "Light" the first.
    int ordinal = 1;
    if (const std::size_t mark = key.find('#'); mark != std::string_view::npos) {
        std::from_chars(key.data() + mark + 1, key.data() + key.size(), ordinal);
    }
    for (const auto& component : object.Components()) {
        if (component->GetClass().name == ClassOfKey(key) && --ordinal == 0) return component.get();
    }
    return nullptr;
}

std::string_view TakeSegment(std::string_view& path) {
    const std::string_view segment = path.substr(0, path.find('/'));
    // The last segment has no slash after it, so the length is capped: "a/b" leaves "b", and "b"
    // leaves nothing. A leading slash gives an empty segment, which callers take as a path from
    // the top.
    path.remove_prefix(std::min(segment.size() + 1, path.size()));
    return segment;
}

/// The shallowest object of that name among `tops` and their descendants.
Transform* FindShallowest(std::span<Transform* const> tops, std::string_view name, const Node& askedAt) {
    // Goes one level at a time. Two matches on the same level fail, but a single match ends the
    // search, so deeper objects of that name don't count.
    std::vector<Transform*> below;
    Transform* found = nullptr;
    for (Transform* candidate : tops) {
        if (candidate->GetObject().Name() == name) {
            if (found != nullptr) askedAt.Fail(fmt::format("more than one object could be meant by \"{}\"", name));
            found = candidate;
        }
        below.insert(below.end(), candidate->Children().begin(), candidate->Children().end());
    }
    return found != nullptr || below.empty() ? found : FindShallowest(below, name, askedAt);
}

/// Follows what is left of a path from `start`, which may be null.
Object& FollowPath(Transform* start, std::string_view rest, const Node& path) {
    // A named segment may lie at any depth below the one before, so "Body/Hand" also finds a
    // "Hand" inside an "Arm". A ".." above a top object gives null, which ends the loop and fails
    // below.
    while (start != nullptr && !rest.empty()) {
        const std::string_view segment = TakeSegment(rest);
        if (segment == ".") continue;
        start = segment == ".." ? start->Parent() : FindShallowest(start->Children(), segment, path);
    }
    if (start == nullptr) path.Fail(fmt::format("there is no object \"{}\"", path.Text()));
    return start->GetObject();
}

/// Builds in two passes: first all objects and components, with templates expanded and overrides merged, and then the
/// fields, which may refer to any of them.
class Builder final : References {
public:
    explicit Builder(Scene& scene) : _scene(scene) {}
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;
    ~Builder() {
        // Takes back the top objects when an exception ends the build early; after a complete
        // `Finish` the list is empty and the scene keeps them.
        for (Transform* root : _roots) Service<ObjectStore>().Free(root->GetObject());
    }

    void AddList(const Node& list, Transform* parent) {
        for (const Node& node : list.Items()) {
            const Node* places = node.Find("at");
            if (places == nullptr) {
                Add(node, parent);
                continue;
            }
            for (const Placement& place : ReadValue<std::vector<Placement>>(*places)) {
                Place(Add(node, parent).GetTransform(), place);
            }
        }
    }

    /// `name` is for an object that gives itself none.
    Object& Add(const Node& node, Transform* parent, std::string_view name = "Object") {
        const Node* source = node.Find("template");
        // The template is fully applied before this node, so the node's values win. `name` goes
        // unused then, as the template has named its root.
        Object& object = source != nullptr ? Expand(*source, parent) : Create(name, parent);
        Apply(node, object);
        return object;
    }

    Object& AddTemplate(const Node& document, std::string_view path, Transform* parent) {
        _expanding.push_back(&document);
        Object& root = Add(document, parent, path.substr(path.rfind('/') + 1));
        _expanding.pop_back();
        // One object can be the root of several templates, when a template's top node expands
        // another, so its files are kept in a list.
        _templateFiles[&root].push_back(&document.File());
        return root;
    }

    /// Reads the fields and hands the objects over to the scene.
    void Finish() {
        for (const Pending& pending : _pending) {
            _reading = &pending.component->GetObject();
            Within(*_reading, [&] { ReadFields(pending); });
        }
        _roots.clear();
    }

private:
    /// A component with what the template and each of its placements wrote for it.
    struct Pending {
        Component* component;
        // The latest node to write for the component, blamed when a required field is missing.
        const Node* written;
        std::vector<std::pair<std::string_view, const Node*>> fields;
    };

    template <class Step>
    static void Within(const Object& object, Step step) {
        try {
            step();
        } catch (const ContentError& error) {
            throw error.Within(object.Path());
        }
    }

    Object& Create(std::string_view name, Transform* parent) {
        Object& object = Service<ObjectStore>().Create(std::string(name), _scene, parent);
        if (parent == nullptr) _roots.push_back(&object.GetTransform());
        return object;
    }

    Object& Expand(const Node& source, Transform* parent) {
        // `Resources` keeps the loaded document, so the reference stays valid, and a second load
        // of the same path gives the same address, which the check below compares.
        const Node& document = *Resources::Load<Node>(source.Text(), &source);
        if (std::ranges::find(_expanding, &document) != _expanding.end()) {
            source.Fail(fmt::format("the template \"{}\" includes itself", source.Text()));
        }
        return AddTemplate(document, source.Text(), parent);
    }

    static void Place(Transform& transform, const Placement& place) {
        transform.SetLocalPosition(place.position);
        // Yaw and scale build on what the node set, while the position replaces it: a scale of 2
        // placed with 1.5 becomes 3.
        transform.SetLocalRotation(AngleAxis(place.yaw, kUp) * transform.LocalRotation());
        transform.SetLocalScale(transform.LocalScale() * place.scale);
    }

    void Apply(const Node& node, Object& object) {
        Within(object, [&] {
            node.AllowKeys({"name", "template", "position", "rotation", "scale", "at", "active", "tag", "layer",
                            "components", "children", "overrides"});
        });
        if (const Node* name = node.Find("name")) object.SetName(name->Text());
        Within(object, [&] {
            ApplyProperties(node, object);
            if (const Node* components = node.Find("components")) {
                for (const Node& entry : components->Entries()) Merge(entry, PendingFor(object, entry));
            }
        });
        // Overrides and children stay outside `Within`, because the nested `Apply` already adds
        // the path of its own object to an error.
        if (const Node* overrides = node.Find("overrides")) {
            for (const Node& entry : overrides->Entries()) {
                Object* target = nullptr;
                const Node path = entry.WithText(entry.Key());
                Within(object, [&] { target = &FollowPath(&object.GetTransform(), entry.Key(), path); });
                Apply(entry, *target);
            }
        }
        // Comes after the overrides, so their paths can't pick one of the children that this node
        // adds itself.
        if (const Node* children = node.Find("children")) AddList(*children, &object.GetTransform());
    }

    static void ApplyProperties(const Node& node, Object& object) {
        Transform& transform = object.GetTransform();
        if (const Node* position = node.Find("position")) transform.SetLocalPosition(ReadValue<Vec3>(*position));
        if (const Node* rotation = node.Find("rotation")) transform.SetLocalRotation(ReadValue<Quat>(*rotation));
        if (const Node* scale = node.Find("scale")) transform.SetLocalScale(ReadValue<Vec3>(*scale));
        if (const Node* active = node.Find("active")) object.SetActive(active->Bool());
        if (const Node* layer = node.Find("layer")) object.SetLayer(ReadLayer(*layer));
        if (const Node* tag = node.Find("tag")) {
            if (!World::Current().GetRegistry().HasTag(tag->Text())) tag->Fail("unknown tag \"" + tag->Text() + '"');
            object.SetTag(tag->Text());
        }
    }

    // The returned reference is good only until the next call, which may grow `_pending` and move
    // its elements.
    Pending& PendingFor(Object& object, const Node& entry) {
        if (const Component* existing = FindComponentByKey(object, entry.Key())) {
            return *std::find_if(_pending.rbegin(), _pending.rend(),
                                 [&](const Pending& pending) { return pending.component == existing; });
        }
        const ClassInfo* type = World::Current().GetRegistry().FindClass(ClassOfKey(entry.Key()));
        if (type == nullptr) entry.Fail(fmt::format("unknown component \"{}\"", entry.Key()));
        Component& component = object.Attach(*type);
        // The new component has to be the one its key names: "Light#3" on an object with one
        // `Light` only makes the second, so it fails.
        if (FindComponentByKey(object, entry.Key()) != &component) {
            entry.Fail(fmt::format("\"{}\" skips a number", entry.Key()));
        }
        return _pending.emplace_back(Pending{&component, &entry, {}});
    }

    void Merge(const Node& fields, Pending& pending) {
        pending.written = &fields;
        for (const Node& value : fields.Entries()) {
            std::string_view name = value.Key();
            const bool appends = name.ends_with('+');
            if (appends) name.remove_suffix(1);

            const auto earlier = std::ranges::find(pending.fields, name, [](const auto& field) { return field.first; });
            if (earlier == pending.fields.end()) {
                pending.fields.emplace_back(name, &value);
            } else {
                // With [a, b] written earlier, "points+" with [c] gives [a, b, c], while "points"
                // gives just [c].
                earlier->second = appends ? &_joinedLists.emplace_back(earlier->second->Joined(value)) : &value;
            }
        }
    }

    void ReadFields(const Pending& pending) const {
        const ClassInfo& type = pending.component->GetClass();
        for (const auto& [name, value] : pending.fields) {
            if (name == "enabled") {
                pending.component->SetEnabled(value->Bool());
            } else {
                type.ReadField(name, *value, pending.component, *this);
            }
        }
        // Checked on the merged result, so a template may leave a required field for its
        // placements to fill, and a placement that writes null over the template's value fails.
        for (const FieldInfo& field : type.fields) {
            const auto setsIt = [&](const auto& written) {
                return written.first == field.name && !written.second->IsNull();
            };
            if (field.isRequired && std::ranges::none_of(pending.fields, setsIt)) {
                pending.written->Fail(fmt::format("{} needs \"{}\"", type.name, field.name));
            }
        }
    }

    Object& FindObject(const Node& path) const override {
        std::string_view rest = path.Text();
        rest = rest.substr(0, rest.find(':'));
        Transform* const self = &_reading->GetTransform();
        if (rest.empty() || rest.starts_with('.')) return FollowPath(self, rest, path);

        const std::string_view first = TakeSegment(rest);
        if (first == "$") return FollowPath(TemplateRoot(self, path), rest, path);
        // An empty first segment comes from a leading slash: "/Base/Arm" skips the nearby search
        // and starts from the shallowest "Base" of the whole build.
        if (first.empty()) {
            const std::string_view rootName = TakeSegment(rest);
            return FollowPath(FindShallowest(_roots, rootName, path), rest, path);
        }
        return FollowPath(FindNearest(self, first, path), rest, path);
    }

    /// Searches ever wider: below the object, below its parent, and so on up to the whole file.
    Transform* FindNearest(Transform* self, std::string_view name, const Node& path) const {
        for (Transform* scope = self; scope != nullptr; scope = scope->Parent()) {
            // The scope itself is a candidate, so an object can find itself or a parent by name.
            // Two equally shallow matches fail at once rather than widening the search.
            if (Transform* found = FindShallowest(std::span(&scope, 1), name, path)) return found;
        }
        return FindShallowest(_roots, name, path);
    }

    /// The root of the template in whose file `path` is written.
    Transform* TemplateRoot(Transform* self, const Node& path) const {
        // Compares the address of the file string, which needs the nodes of one document to share
        // it. With nested templates, a "$" written in the outer file passes over the inner root
        // and gives the outer one.
        for (Transform* above = self; above != nullptr; above = above->Parent()) {
            const auto files = _templateFiles.find(&above->GetObject());
            if (files != _templateFiles.end() && std::ranges::count(files->second, &path.File()) > 0) return above;
        }
        path.Fail("\"$\" can only be used in a template");
    }

    Scene& _scene;
    std::vector<Transform*> _roots;
    std::vector<Pending> _pending;
    // A deque, because `Pending` keeps pointers to these lists and a vector would move them as it
    // grows.
    std::deque<Node> _joinedLists;
    std::vector<const Node*> _expanding;
    std::unordered_map<const Object*, std::vector<const std::string*>> _templateFiles;
    const Object* _reading = nullptr;
};

}  // namespace

void BuildScene(const Node& document, Scene& scene) {
    Builder builder(scene);
    builder.AddList(document, nullptr);
    builder.Finish();
}

Object& BuildTemplate(const Node& document, std::string_view path, Scene& scene) {
    Builder builder(scene);
    Object& root = builder.AddTemplate(document, path, nullptr);
    builder.Finish();
    return root;
}

// Follows the path rules of `Builder::FindObject` for objects already in a scene. It falls back on
// all the scene's top objects, where the builder knows only those of its own build. "$" fails,
// since the record of template files ends with the builder.
Object& FindObjectFrom(Object& from, const Node& path) {
    std::string_view rest = path.Text();
    rest = rest.substr(0, rest.find(':'));
    Transform* const self = &from.GetTransform();
    if (rest.empty() || rest.starts_with('.')) return FollowPath(self, rest, path);
    const std::string_view first = TakeSegment(rest);
    if (first == "$") path.Fail("\"$\" can only be used in a template");
    const std::span<Transform* const> roots = from.GetScene().Roots();
    if (first.empty()) return FollowPath(FindShallowest(roots, TakeSegment(rest), path), rest, path);
    for (Transform* scope = self; scope != nullptr; scope = scope->Parent()) {
        if (Transform* found = FindShallowest(std::span(&scope, 1), first, path)) return FollowPath(found, rest, path);
    }
    return FollowPath(FindShallowest(roots, first, path), rest, path);
}

// `key` takes the same form as in a "components" map, so "Light#2" fails on an object with a
// single `Light`.
Component& RequireComponentByKey(const Object& object, std::string_view key, const Node& askedAt) {
    Component* component = FindComponentByKey(object, key);
    if (component == nullptr) askedAt.Fail(fmt::format("{} has no {}", object.Path(), key));
    return *component;
}

}  // namespace engine
