#pragma once

#include "engine/Engine.h"
#include "engine/ui/PointerEvent.h"

namespace engine {
class LineRenderer;
}

namespace Tuvesk::Vuvorire::Utility {

class VRInputModule;

/// A ray along its object's forward axis for `VRInputModule`, drawn by the line renderer beside it.
class VRInputPointer : public engine::Component {
public:
    const engine::PointerEvent& PointerEventData() const { return _pointerEventData; }

    /// True in the frame of a click. Asking uses the edge up, for the module too.
    bool Down();
    /// True in the frame after a click, held or not. Asking uses the edge up, for the module too.
    bool Up();

private:
    friend class VRInputModule;

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    engine::PointerEvent _pointerEventData;
    engine::Ref<VRInputModule> _cachedInputModule;
    engine::Ref<engine::LineRenderer> _line;
    bool _lastDownState = false;
    bool _lastUpState = true;
};

}  // namespace Tuvesk::Vuvorire::Utility
