/*
 * Flashes a selected target by appending an extra material to its renderers and fading it out over
 * several frames. `ActionEffect` clears any earlier flash and starts the coroutine, which removes
 * the material when its time is up; `OnDisable` ends it early. The material is created once per
 * component and reused.
 */
#include "snake/interactions/InteractionBase.h"

#include "engine/render/Renderer.h"
#include "snake/actions/SnakeActionData.h"

using namespace engine;

namespace QZ::Action {
namespace {

constexpr PropertyId kUvOffsetX("_UVOffsetX");
constexpr PropertyId kUvOffsetY("_UVOffsetY");

}  // namespace

void InteractionBase::Describe(Schema<InteractionBase>& schema) {
    schema.Field("_renderers", &InteractionBase::_renderers);
}

void InteractionBase::OnDisable() {
    _effectCoroutine.Stop();
    RemoveFlash();
}

void InteractionBase::ActionEffect(const Model::SnakeActionData& actionData) {
    _effectCoroutine.Stop();
    // Without this, selecting again during a flash would add the same material a second time.
    RemoveFlash();
    if (!GetObject().IsActive() || Renderers().empty() || !actionData.FlashMaterial) return;

    // A private copy, so that fading this target leaves the material in the action data unchanged.
    if (!_flashMaterial) _flashMaterial = std::make_shared<Material>(*actionData.FlashMaterial);
    for (Renderer* renderer : Renderers()) {
        if (renderer == nullptr) continue;
        MaterialList materials = renderer->SharedMaterials();
        materials.push_back(_flashMaterial);
        renderer->SetSharedMaterials(materials);
    }
    RestartRoutine(_effectCoroutine,
                   Flash(actionData.GetActionColor(this), actionData.SelectDelayTime, actionData.UVSpped));
}

Routine InteractionBase::Flash(Color color, float duration, Vec2 offsetStep) {
    Vec2 offset;
    // The first frame's time is taken off in advance: a duration of 0.5 s at 0.1 s a frame starts
    // at an alpha of 0.8, then 0.6. A duration of zero skips the loop, and with it the division.
    for (float remaining = duration - Time::Delta(); remaining > 0.0f; remaining -= Time::Delta()) {
        offset += offsetStep;
        _flashMaterial->SetColor(color.WithAlpha(remaining / duration));
        _flashMaterial->SetFloat(kUvOffsetX, offset.x);
        _flashMaterial->SetFloat(kUvOffsetY, offset.y);
        co_await NextFrame();
    }
    RemoveFlash();
}

void InteractionBase::RemoveFlash() {
    if (!_flashMaterial) return;
    // Only the flash is taken off: others may have changed the renderer's own materials since.
    for (Renderer* renderer : Renderers()) {
        if (renderer == nullptr) continue;
        MaterialList materials = renderer->SharedMaterials();
        if (std::erase(materials, _flashMaterial) > 0) renderer->SetSharedMaterials(materials);
    }
}

}  // namespace QZ::Action
