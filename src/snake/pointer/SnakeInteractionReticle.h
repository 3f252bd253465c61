#pragma once

#include "engine/Engine.h"

namespace TembrikLibrary {
class MaterialPropertyController;
}

/// A reticle that needs no snake: it follows the controller by itself, and turns red on a target.
class SnakeInteractionReticle : public engine::Component {
public:
    static void Describe(engine::Schema<SnakeInteractionReticle>& schema);

    void SetPanelActive(bool value);
    engine::Vec3 GetPanelPosition() const { return _panel->Position(); }
    bool IsDebug() const { return _isDebug; }

private:
    void Start() override;
    void Update() override;
    void Mark(bool isOnTarget);

    engine::LayerMask _layerMask = engine::kAllLayers;
    engine::Ref<engine::Transform> _panel;
    float _scaleRate = 1.0f;
    bool _isDebug = false;
    float _distMin = 20.0f;  ///< Where it floats when the ray hits nothing.
    float _distMax = 30.0f;  ///< The ray's length.

    engine::Ref<TembrikLibrary::MaterialPropertyController> _property;
    bool _isInteractionTarget = false;
};
