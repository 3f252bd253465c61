#pragma once

#include <vector>

#include "engine/ui/EventSystem.h"

namespace Tuvesk::Vuvorire::Utility {

class VRInputPointer;

/// The library's own input module: casts the ray of every `VRInputPointer` and sends what it meets pointer messages.
class VRInputModule : public engine::InputModule {
public:
    void RegisterPointer(VRInputPointer& pointer);
    /// The registered pointer whose record this is; absent when there is none.
    engine::Ref<VRInputPointer> GetPointer(const engine::PointerEvent& event) const;

    void Process() override;

private:
    void Hover(engine::PointerEvent& event);
    void Press(engine::PointerEvent& event);
    static void Release(engine::PointerEvent& event);

    std::vector<engine::RaycastResult> _results;
    std::vector<engine::Ref<VRInputPointer>> _pointers;
};

}  // namespace Tuvesk::Vuvorire::Utility
