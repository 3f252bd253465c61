#pragma once

#include <vector>

#include "engine/ui/PointerEvent.h"

namespace engine {

/// Answers the event system's ray casts. Implemented by components; every canvas is one.
class Raycaster {
public:
    /// Appends what the event's ray hits. Among hits at the same distance, the first appended stays first.
    virtual void Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) = 0;

protected:
    ~Raycaster() = default;

    /// For `OnEnable` and `OnDisable`.
    void StartCasting();
    void StopCasting();
};

/// Turns input into pointer messages. It sits on the event system's object, where the first enabled one is used.
class InputModule : public Component {
public:
    static constexpr int kActivationOrder = -20;

    /// Once a frame, before the components' `Update`, at any time scale.
    virtual void Process() = 0;
};

/// Runs its input module. When several are enabled, only the oldest does.
class EventSystem final : public Component {
public:
    static constexpr int kActivationOrder = -20;

    /// Null when there is none.
    static Ref<EventSystem> Current();

    /// Replaces `results` with the hits of all ray casters: by sorting order, then nearest first.
    static void RaycastAll(const PointerEvent& event, std::vector<RaycastResult>& results);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
