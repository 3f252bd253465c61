/*
 * Requests to load or unload are queued and carried out by ApplyPendingChanges, unloads first,
 * while Add goes straight to Enter. A scene is built inert, joins the loaded list, and only then
 * has its objects brought to life by Lifecycle. Slot 0 of the list holds the scene of kept
 * objects, which loads and unloads pass over, so lookups begin at slot 1.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::string ContentPath(std::string_view sceneName) {
    return "scenes/" + std::string(sceneName);
}

}  // namespace

Scenes& Scenes::Get() {
    return Service<Scenes>();
}

Scenes::Scenes() : _shelf("Template") {
    _shelf._isInert = true;
    _loaded.push_back(std::make_unique<Scene>("Kept"));
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name, LoadMode mode) {
    auto load = std::make_shared<SceneLoad>();
    load->_name = name;
    load->_mode = mode;
    return _loads.emplace_back(std::move(load));
}

// The name is looked up now, so a scene that enters later under the same name is not removed in
// its place. An unknown name queues an empty reference, which is skipped when its turn comes.
void Scenes::Unload(std::string_view name) {
    _unloads.push_back(Find(name));
}

bool Scenes::Exists(std::string_view name) const {
    return Resources::Exists<Node>(ContentPath(name));
}

Scene& Scenes::Add(std::string name, const Node& document) {
    return Enter(std::move(name), document, LoadMode::Additive);
}

Ref<Scene> Scenes::Find(std::string_view name) const {
    for (const auto& scene : Loaded().subspan(1)) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

Scene& Scenes::Active() const {
    // While a single load clears the old scenes, new root objects belong in the entering one,
    // though it is not listed yet. Otherwise they could land in a scene that is about to go.
    if (_entering != nullptr) return *_entering;
    for (const auto& scene : Loaded().subspan(1)) {
        if (!scene->_isInert) return *scene;
    }
    return *_loaded.front();
}

void Scenes::KeepAcrossLoads(Object& object) {
    object.GetTransform().SetParent(nullptr);
    if (&object.GetScene() != _loaded.front().get()) Service<ObjectStore>().Relink(object, *_loaded.front(), nullptr);
}

void Scenes::ApplyPendingChanges() {
    // What the callbacks ask for meanwhile waits for the next frame.
    const std::size_t loadCount = _loads.size();
    for (const Ref<Scene>& scene : std::exchange(_unloads, {})) {
        if (scene) Remove(*scene);
        ++_changeCount;
    }
    for (std::size_t i = 0; i < loadCount; ++i) {
        Advance(*_loads[i]);
        ++_changeCount;
    }
    // A held load that nobody refers to any more can never be activated.
    std::erase_if(_loads,
                  [](const auto& load) { return load->IsDone() || (!load->_isAllowed && load.use_count() == 1); });
}

// A held load comes back here each round and stops at 0.9 until activation is allowed. A failed
// one also ends as done with progress 1, so only `HasFailed` tells the two apart.
void Scenes::Advance(SceneLoad& load) {
    try {
        const Asset<Node> document = Resources::Load<Node>(ContentPath(load._name));
        load._progress = SceneLoad::kHeldProgress;
        if (!load._isAllowed) return;
        Enter(load._name, *document, load._mode);
    } catch (const std::exception& failure) {
        ReportError(nullptr, failure.what());
        load._hasFailed = true;
    }
    load._progress = 1.0f;
    load._isDone = true;
}

Scene& Scenes::Enter(std::string name, const Node& document, LoadMode mode) {
    auto entering = std::make_unique<Scene>(std::move(name));
    Scene& scene = *entering;
    scene._isInert = true;
    // If this throws, the new scene dies with its pointer and the loaded ones have not been
    // touched yet.
    BuildScene(document, scene);
    scene._isInert = false;

    if (mode == LoadMode::Single) {
        _entering = &scene;
        while (_loaded.size() > 1) Remove(*_loaded[1]);
        _entering = nullptr;
    }
    _loaded.push_back(std::move(entering));
    _hasNewScene = true;
    Service<Lifecycle>().Reconcile(scene.Roots());
    Guarded(nullptr, [&] { OnLoaded(scene, mode); });
    return scene;
}

void Scenes::Remove(Scene& scene) {
    Service<Lifecycle>().Empty(scene);
    // Looked up only after the objects are gone, so the position is current when it is used.
    // `leaving` keeps the scene alive until the `OnUnloaded` handlers have returned.
    const auto place = std::ranges::find(_loaded, &scene, &std::unique_ptr<Scene>::get);
    const std::unique_ptr<Scene> leaving = std::move(*place);
    _loaded.erase(place);
    Guarded(nullptr, [&] { OnUnloaded(scene); });
}

void Scenes::DestroyEverything() {
    // Newest first, so that the kept objects, which serve all the others, go last.
    for (std::size_t i = _loaded.size(); i-- > 0;) Service<Lifecycle>().Empty(*_loaded[i]);
    Service<Lifecycle>().Empty(_shelf);
}

}  // namespace engine
