/*
 * Keeps the enabled event systems and ray casters in one shared `UiEvents` service and, in the UI
 * events phase, runs one input module on the object of the front system. Event systems join the
 * list when enabled and leave it when disabled, so the oldest is in front. A ray cast asks the
 * listed casters in turn and then sorts what they appended.
 */
#include "engine/ui/EventSystem.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

struct UiEvents final : FrameSystem {
    void Run(Phase phase) override {
        if (phase != Phase::UiEvents || systems.empty()) return;
        const Object& host = systems.front()->GetObject();
        for (const auto& component : host.Components()) {
            auto* module = component->IsActiveAndEnabled() ? dynamic_cast<InputModule*>(component.get()) : nullptr;
            if (module != nullptr) return Guarded(&host, [module] { module->Process(); });
        }
    }

    std::vector<EventSystem*> systems;
    std::vector<Raycaster*> raycasters;
};

bool ComesBefore(const RaycastResult& a, const RaycastResult& b) {
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder : a.distance < b.distance;
}

}  // namespace

void Raycaster::StartCasting() {
    Service<UiEvents>().raycasters.push_back(this);
}

void Raycaster::StopCasting() {
    std::erase(Service<UiEvents>().raycasters, this);
}

Ref<EventSystem> EventSystem::Current() {
    const std::vector<EventSystem*>& systems = Service<UiEvents>().systems;
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::RaycastAll(const PointerEvent& event, std::vector<RaycastResult>& results) {
    results.clear();
    for (Raycaster* raycaster : Service<UiEvents>().raycasters) raycaster->Raycast(event, results);
    // An insertion sort, because `std::stable_sort` allocates.
    for (auto next = results.begin(); next != results.end(); ++next) {
        // `upper_bound` finds the place behind all equal hits, so ties keep the order of casting.
        // With distances 2, 5, 3 at one sorting order, the 3 is rotated in front of the 5.
        std::rotate(std::upper_bound(results.begin(), next, *next, ComesBefore), next, next + 1);
    }
}

void EventSystem::OnEnable() {
    Service<UiEvents>().systems.push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Service<UiEvents>().systems, this);
}

}  // namespace engine
