#pragma once

#include "engine/Engine.h"

namespace QZ::System {

/// Puts a copy of the place's fog template below itself once the stage is ready.
class FogController : public engine::Component {
    void Start() override;
    void SetUpFog();
};

/// Keeps the global fog off for as long as the loading scene is shown.
class GlobalFogDisabler : public engine::Component {
    void OnCreate() override;
    void OnDestroy() override;
    void OnUnloadHandler(const engine::Scene& scene);
};

}  // namespace QZ::System
