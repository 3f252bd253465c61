/*
 * Turns changes of switches and parents into component callbacks, and carries out destruction.
 * Reconcile compares the wanted state with the stored flags and makes the calls for the
 * difference; a component that goes live for the first time waits in `_unstarted` until RunStarts
 * gives it its ticks and its Start. Destruction is queued by DestroyLater and done by
 * RunDestructions, which switches things off, notifies them and only then has the ObjectStore free
 * them. Callbacks can re-enter nearly all of this, so flags are set before the calls and lists are
 * walked by index.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>

#include "engine/assets/ClassInfo.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr std::size_t kPrefetchDistance = 8;  ///< components ahead

// A std::exception ends here as a report on the component, so one failing callback does not keep
// the next components from theirs.
void Call(Component& component, void (Component::*callback)()) {
    try {
        (component.*callback)();
    } catch (const std::exception& failure) {
        component.ReportError(failure.what());
    }
}

}  // namespace

// Works only on the part of `_switched` from `begin` on. A callback that switches something nests
// another call, which pushes above `end` and cuts back to there, leaving these entries intact; the
// vector may move meanwhile, hence indexes.
void Lifecycle::Reconcile(std::span<Transform* const> roots) {
    const std::size_t begin = _switched.size();
    for (Transform* root : roots) CollectSwitched(root->GetObject());
    const std::size_t end = _switched.size();

    // std::sort is not stable, so `sequence` settles ties: with equal orders a parent's components
    // come before its children's.
    std::sort(_switched.begin() + begin, _switched.end(), [](const Switched& a, const Switched& b) {
        return std::tie(a.order, a.sequence) < std::tie(b.order, b.sequence);
    });
    for (std::size_t i = begin; i < end; ++i) Reconcile(*_switched[i].component);
    _switched.resize(begin);
}

void Lifecycle::Reconcile(Object& object) {
    Reconcile(std::array{&object.GetTransform()});
}

void Lifecycle::CollectSwitched(Object& object) {
    const Transform* parent = object.GetTransform().Parent();
    // Reads the parent's stored flag, so a parent must be updated before its children. A root of
    // an inert scene can never become active.
    const bool isActive =
        object._isActiveSelf && (parent != nullptr ? parent->GetObject()._isActive : !object._scene->_isInert);
    // Nothing below needs a visit, because descendants already agree with an unchanged parent.
    if (isActive == object._isActive) return;

    object._isActive = isActive;
    for (const auto& component : object._components) {
        // What comes up first goes down last.
        const int order = component->GetClass().activationOrder;
        // Orders -5 and 10 come up as -5, 10; going down they are sorted as 5 and -10, so the 10
        // goes first.
        _switched.push_back({isActive ? order : -order, _switched.size(), component.get()});
    }
    for (Transform* child : object.GetTransform().Children()) CollectSwitched(child->GetObject());
}

// Each test reads the state afresh, because every callback can change it.
void Lifecycle::Reconcile(Component& component) {
    const Object& object = component.GetObject();
    const auto mayRise = [&] { return object._isActive && !component._isDoomed && !object.IsDoomed(); };

    if (!component._wasCreated && mayRise()) {
        // Set before the call, so that a nested Reconcile from OnCreate cannot create it twice.
        component._wasCreated = true;
        Call(component, &Component::OnCreate);
    }
    // Routines end with the object's activity; disabling just the component leaves them running.
    if (!object._isActive) Service<RoutineScheduler>().StopAll(component);

    if (!component._isLive && component._isEnabledSelf && mayRise()) {
        component._isLive = true;
        if (component._wasStarted) {
            AddToTicks(component);
        } else {
            // Switching off and on again before Start lists it twice; RunStarts skips the second
            // entry by `_wasStarted`.
            _unstarted.emplace_back(&component);
        }
        Call(component, &Component::OnEnable);
    } else if (component._isLive && !(component._isEnabledSelf && object._isActive)) {
        component._isLive = false;
        RemoveFromTicks(component);
        Call(component, &Component::OnDisable);
    }
}

void Lifecycle::RunStarts() {
    // The size is read afresh, so what a Start brings to life is started in this same pass. An
    // entry that is no longer live can be dropped, since going live again lists it anew.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i];
        if (component == nullptr || !component->_isLive || component->_wasStarted) continue;
        if (component->_isDoomed || component->GetObject().IsDoomed()) continue;
        component->_wasStarted = true;
        // Must precede Start: if Start disables the component, RemoveFromTicks needs the slots to
        // take it out again.
        AddToTicks(*component);
        Call(*component, &Component::Start);
    }
    _unstarted.clear();
}

void Lifecycle::AddToTicks(Component& component) {
    for (std::size_t tick = 0; tick < kTickCount; ++tick) {
        if (!component.GetClass().ticks[tick]) continue;
        component._tickSlots[tick] = static_cast<int>(_ticks[tick].components.size());
        _ticks[tick].components.push_back(&component);
    }
}

// Nulls the entry by its stored slot, with no search. Erasing would shift the slots of others and
// the indexes of a running pass.
void Lifecycle::RemoveFromTicks(Component& component) {
    for (std::size_t tick = 0; tick < kTickCount; ++tick) {
        const int slot = std::exchange(component._tickSlots[tick], Component::kUnlisted);
        if (slot == Component::kUnlisted) continue;
        _ticks[tick].components[slot] = nullptr;
        _ticks[tick].hasGaps = true;
    }
}

void Lifecycle::RunTick(Tick tick) {
    static constexpr std::array kCallbacks{&Component::PhysicsUpdate, &Component::Update, &Component::LateUpdate};
    const auto index = static_cast<std::size_t>(tick);
    std::vector<Component*>& components = _ticks[index].components;

    // Closes the gaps and renumbers: A, null, B becomes A, B, and B's slot goes from 2 to 1. The
    // flag is cleared first, so removals during the pass mark the list again.
    if (std::exchange(_ticks[index].hasGaps, false)) {
        std::erase(components, nullptr);
        for (int slot = 0; Component * component : components) component->_tickSlots[index] = slot++;
    }
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        // Components lie apart in memory, and a long list would otherwise wait on each one in turn.
        if (i + kPrefetchDistance < count) __builtin_prefetch(components[i + kPrefetchDistance]);
        if (components[i] != nullptr) Call(*components[i], kCallbacks[index]);
    }
}

void Lifecycle::RunQuit() {
    for (const Ref<Component>& component : FindComponents<Component>(Inactive::Include)) {
        if (component->_wasCreated) Call(*component, &Component::OnQuit);
    }
}

void Lifecycle::DestroyLater(Object& object, float delay) {
    // Doomed at once, so nothing here can be created or enabled for the rest of the frame; with a
    // delay it lives on normally until DestroyNow.
    if (delay <= 0.0f) object._isDoomed = true;
    _sentences.push_back({&object, nullptr, delay, Time::FrameCount()});
}

void Lifecycle::DestroyLater(Component& component, float delay) {
    if (delay <= 0.0f) component._isDoomed = true;
    _sentences.push_back({nullptr, &component, delay, Time::FrameCount()});
}

void Lifecycle::RunDestructions() {
    // The callbacks can add sentences, and those due at once are carried out in this same pass.
    for (std::size_t i = 0; i < _sentences.size(); ++i) {
        if (_sentences[i].frame != Time::FrameCount()) _sentences[i].timeLeft -= Time::Delta();
        if (_sentences[i].timeLeft > Time::kTolerance) continue;
        // A copy, because callbacks inside DestroyNow can add sentences and move the vector.
        const Sentence sentence = _sentences[i];
        if (sentence.object) DestroyNow(std::span(&sentence.object, 1));
        if (sentence.component) DestroyNow(*sentence.component);
    }
    // Also drops delayed sentences whose target was freed some other way.
    std::erase_if(_sentences, [](const Sentence& sentence) { return !sentence.object && !sentence.component; });
}

void Lifecycle::Empty(Scene& scene) {
    // Comes first, so that roots which callbacks add meanwhile stay dormant; the loop then takes
    // those as well.
    scene._isInert = true;
    while (!scene._roots.empty()) {
        std::vector<Ref<Object>> roots;
        for (Transform* root : scene._roots) roots.emplace_back(&root->GetObject());
        DestroyNow(roots);
    }
}

void Lifecycle::DestroyNow(std::span<const Ref<Object>> roots) {
    std::vector<Transform*> transforms;
    for (const Ref<Object>& root : roots) {
        root->_isDoomed = true;
        root->_isActiveSelf = false;
        transforms.push_back(&root->GetTransform());
    }
    // One call for all the roots, so that OnDisable follows activation order across them. Nothing
    // is freed until every OnDisable and OnDestroy has run.
    Reconcile(transforms);

    for (const Ref<Object>& root : roots) {
        for (const auto& component : root->GetComponentsInChildren<Component>(Inactive::Include)) {
            // Asked again because a callback may have moved the object out of the doomed
            // hierarchy, which spares it.
            if (component->GetObject().IsDoomed()) NotifyDestroy(*component);
        }
    }
    for (auto next = roots.rbegin(); next != roots.rend(); ++next) {
        const Ref<Object>& root = *next;
        // Gone already if a callback moved this root below another one that has just been freed.
        if (!root) continue;
        root->SetActive(false);  // In case a callback switched it on again and moved something live below it.
        Service<ObjectStore>().Free(*root);
    }
}

void Lifecycle::DestroyNow(Component& component) {
    component._isDoomed = true;
    component.SetEnabled(false);
    NotifyDestroy(component);
    // After OnDestroy, so that routines started there are stopped too, before their host is freed.
    Service<RoutineScheduler>().StopAll(component);
    Service<ObjectStore>().Free(component);
}

void Lifecycle::NotifyDestroy(Component& component) {
    if (component._wasCreated && !std::exchange(component._wasDestroyed, true)) Call(component, &Component::OnDestroy);
}

}  // namespace engine
