#pragma once

#include "engine/Engine.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace Tuvesk::Vuvorire::Utility {

/// Covers the view with a quad that hangs in front of the camera on its object.
class Fade : public engine::Component {
public:
    static void Describe(engine::Schema<Fade>& schema);

    /// The first one that was initialised, else one from the loaded scenes.
    static engine::Ref<Fade> GetFade();

    /// 0 is a clear view and 1 a covered one.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    /// Builds the quad, once.
    void Initialize();
    /// Covers the view at once.
    void InToDark();

private:
    void Start() override { Initialize(); }
    void LateUpdate() override;
    void Paint();

    engine::Color _fadeColor = engine::kBlack;  ///< Its alpha is not used.
    float _alpha = 0.0f;

    engine::Ref<engine::Camera> _eyeCamera;
    engine::Ref<engine::Renderer> _fadeQuad;
    bool _isInitialized = false;
};

}  // namespace Tuvesk::Vuvorire::Utility
