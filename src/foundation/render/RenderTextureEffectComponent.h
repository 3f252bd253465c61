#pragma once

#include "engine/Engine.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace TembrikLibrary {

/// Gives its object's materials a picture of what the camera sees behind it, for effects like refraction. One extra
/// camera for each drawing camera serves all such objects, and renders once a frame.
class RenderTextureEffectComponent : public engine::Component {
public:
    static void Describe(engine::Schema<RenderTextureEffectComponent>& schema);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnWillRender(engine::Camera& drawing);
    engine::Camera& MakeRenderCamera(const engine::Camera& drawing) const;

    int _layerId = 0;  ///< The layer that its object is put on.
    int _width = 1024;
    int _height = 1024;
    int _depth = 16;        ///< bits
    int _cullingMask = -1;  ///< Below 0: what the drawing camera sees, but for this object's layer.
    int _antiAliasing = 1;  ///< samples

    engine::Ref<engine::Renderer> _renderer;
};

class Distortion : public RenderTextureEffectComponent {};

}  // namespace TembrikLibrary
