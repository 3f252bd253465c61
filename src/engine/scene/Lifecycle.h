#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// Makes every component's callbacks: it takes them from creation through their ticks to destruction.
class Lifecycle {
public:
    /// Brings hierarchies in line with their switches and parents, with all the callbacks that takes. Re-entrant.
    void Reconcile(std::span<Transform* const> roots);
    void Reconcile(Object& object);
    void Reconcile(Component& component);

    void RunStarts();
    void RunTick(Tick tick);
    void RunQuit();

    void DestroyLater(Object& object, float delay);
    void DestroyLater(Component& component, float delay);
    void RunDestructions();
    /// Destroys everything in a scene at once. Never call it from inside a callback.
    void Empty(Scene& scene);

private:
    struct Switched {
        int order;
        std::size_t sequence;
        Component* component;
    };

    /// One of the two references is set. As with a wait, the time counts from the frame after the one in which it
    /// was passed, whichever part of that frame passed it.
    struct Sentence {
        Ref<Object> object;
        Ref<Component> component;
        float timeLeft;
        std::int64_t frame;
    };

    /// Entries are nulled on removal and squeezed out before the next pass, so a pass can change its own list.
    struct TickList {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    void CollectSwitched(Object& object);
    void AddToTicks(Component& component);
    void RemoveFromTicks(Component& component);
    void DestroyNow(std::span<const Ref<Object>> roots);
    void DestroyNow(Component& component);
    static void NotifyDestroy(Component& component);

    std::vector<Switched> _switched;  ///< A stack shared by nested calls, so that activation does not allocate.
    std::vector<Ref<Component>> _unstarted;
    std::array<TickList, kTickCount> _ticks;
    std::vector<Sentence> _sentences;
};

}  // namespace engine
