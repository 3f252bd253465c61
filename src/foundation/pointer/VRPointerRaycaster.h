#pragma once

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Camera;
}

namespace Tuvesk::Vuvorire::Utility {

/// Lets pointers hit colliders: reports the nearest one on the ray.
class VRPointerRaycaster : public engine::Component, public engine::Raycaster {
public:
    static void Describe(engine::Schema<VRPointerRaycaster>& schema);

    void Raycast(const engine::PointerEvent& event, std::vector<engine::RaycastResult>& results) override;
    static engine::Camera* EventCamera();

private:
    void OnEnable() override { StartCasting(); }
    void OnDisable() override { StopCasting(); }

    engine::LayerMask _layerMask = engine::kAllLayers;
};

/// Lets pointers through the nearly transparent parts of the image beside it.
class IgnoreAlphaRaycast : public engine::Component {
    void Start() override;
};

}  // namespace Tuvesk::Vuvorire::Utility
