/*
 * Before an effect object is drawn, renders the drawing camera's view into a texture and sets that
 * as the main texture of the object's materials. The extra cameras sit in one list shared by all
 * effect components, so the first object drawn in a frame pays for the picture and the others
 * reuse it. Update separately scrolls the materials that have an offset property.
 */
#include "foundation/render/RenderTextureEffectComponent.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace TembrikLibrary {
namespace {

constexpr PropertyId kUvOffset("_UVOffset");

struct RenderCamera {
    Ref<Camera> drawing;
    Ref<Camera> camera;
    // Frame of the last picture; -1 matches no frame, so a new camera renders on first use.
    std::int64_t renderedFrame = -1;
};

struct RenderCameras {
    std::vector<RenderCamera> all;
};

/// Calls `edit` for each of the renderer's shared materials that has the property.
template <class Edit>
void EditMaterialsWith(Renderer& renderer, PropertyId property, Edit edit) {
    for (std::size_t i = 0; i < renderer.SharedMaterials().size(); ++i) {
        if (renderer.SharedMaterials()[i]->Has(property)) edit(renderer.EditSharedMaterial(i));
    }
}

}  // namespace

void RenderTextureEffectComponent::Describe(Schema<RenderTextureEffectComponent>& schema) {
    schema.Field("layerId", &RenderTextureEffectComponent::_layerId)
        .Field("width", &RenderTextureEffectComponent::_width)
        .Field("height", &RenderTextureEffectComponent::_height)
        .Field("depth", &RenderTextureEffectComponent::_depth)
        .Field("cullingMask", &RenderTextureEffectComponent::_cullingMask)
        .Field("antiAliasing", &RenderTextureEffectComponent::_antiAliasing);
}

void RenderTextureEffectComponent::Start() {
    GetObject().SetLayer(_layerId);
    _renderer = &RequireComponent<Renderer>();
    _renderer->OnWillRender.Add(this, &RenderTextureEffectComponent::OnWillRender);
}

void RenderTextureEffectComponent::Update() {
    if (!_renderer) return;
    EditMaterialsWith(*_renderer, kUvOffset, [](Material& material) {
        // The first two components hold the speed and are written back unchanged; the last two get
        // the offset. A speed of 0.1 gives 0.5 after 5 seconds. Nothing accumulates, so components
        // sharing a material do not speed it up.
        const Vec2 speed(material.GetVector(kUvOffset));
        material.SetVector(kUvOffset, Vec4(speed, speed * Time::Now()));
    });
}

void RenderTextureEffectComponent::OnDestroy() {
    // The list is shared, so the end of one effect object removes the cameras of all; those that
    // remain make new ones when next drawn.
    for (const RenderCamera& entry : std::exchange(Service<RenderCameras>().all, {})) {
        if (entry.camera) entry.camera->GetObject().Destroy();
    }
}

void RenderTextureEffectComponent::OnWillRender(Camera& drawing) {
    std::vector<RenderCamera>& cameras = Service<RenderCameras>().all;
    std::erase_if(cameras, [](const RenderCamera& entry) { return !entry.camera; });
    // A render camera that sees an effect object must not get a render camera of its own.
    if (!IsEnabled() || std::ranges::count(cameras, Ref(&drawing), &RenderCamera::camera) > 0) return;

    auto entry = std::ranges::find(cameras, Ref(&drawing), &RenderCamera::drawing);
    // Texture size, depth, samples and culling mask come from the first effect object this camera
    // draws; later ones use the same picture.
    if (entry == cameras.end()) entry = cameras.insert(entry, {&drawing, &MakeRenderCamera(drawing)});
    Camera& camera = *entry->camera;
    // The exchange stores the current frame and returns the previous one. In frame 120 the first
    // object sees an older number and renders; the second sees 120 and skips.
    if (std::exchange(entry->renderedFrame, Time::FrameCount()) != Time::FrameCount()) {
        camera.OverrideView(drawing.GetView());
        camera.Render();
    }
    // Set on every call, because each drawing camera has its own picture.
    EditMaterialsWith(*_renderer, kMainTextureProperty,
                      [&](Material& material) { material.SetTexture(kMainTextureProperty, camera.Target()); });
}

Camera& RenderTextureEffectComponent::MakeRenderCamera(const Camera& drawing) const {
    const std::string name = fmt::format("RRT Camera id{} for {}", GetObject().Name(), drawing.GetObject().Name());
    Object& object = Object::Create(name, &drawing.GetTransform());
    object.GetTransform().SetRotation(kIdentity);
    return object.AddComponent<Camera>([&](Camera& camera) {
        // Disabled, so it draws only when told to by the explicit render call.
        camera.SetEnabled(false);
        camera.SetTarget(std::make_shared<RenderTexture>(_width, _height, _depth, _antiAliasing));
        // Clearing the object's own layer keeps it out of its own picture: for layer 4, a mask of
        // 0xFF becomes 0xEF.
        camera.SetCullingMask(_cullingMask >= 0 ? _cullingMask
                                                : drawing.CullingMask().bits & ~(1 << GetObject().Layer()));
    });
}

}  // namespace TembrikLibrary
