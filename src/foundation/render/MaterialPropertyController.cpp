/*
 * Tweens one float or colour property and writes each step through a single property block to a
 * list of renderers. Start builds that list and reads the starting value from a material, so it
 * has to run before a fade. The current value or colour is kept here between fades, and each step
 * updates it before the block is applied.
 */
#include "foundation/render/MaterialPropertyController.h"

#include "engine/render/Renderer.h"

using namespace engine;

namespace TembrikLibrary {

void MaterialPropertyController::Describe(Schema<MaterialPropertyController>& schema) {
    schema.Field("_renderer", &MaterialPropertyController::_renderer)
        .Field("_renderers", &MaterialPropertyController::_renderers)
        .Field("_propertyType", &MaterialPropertyController::_propertyType)
        .Field("_propertyName", &MaterialPropertyController::_propertyName)
        .Field("_targetValue", &MaterialPropertyController::_targetValue)
        .Field("_duration", &MaterialPropertyController::_duration)
        .Field("_targetColor", &MaterialPropertyController::_targetColor)
        .Field("_alphaTweenTime", &MaterialPropertyController::_alphaTweenTime)
        .Field("_ease", &MaterialPropertyController::_ease)
        .Event("_completeEventHandler", &MaterialPropertyController::_completeEventHandler)
        .Event("_fadeInEventHandler", &MaterialPropertyController::_fadeInEventHandler)
        .Event("_fadeOutEventHandler", &MaterialPropertyController::_fadeOutEventHandler)
        .Operation("FadeOutValue", &MaterialPropertyController::FadeOutValue)
        .Operation("FadeInValue", &MaterialPropertyController::FadeInValue)
        .Operation("FadeColor", &MaterialPropertyController::FadeColor)
        .Operation("FadeOut", &MaterialPropertyController::FadeOut)
        .Operation("FadeIn", &MaterialPropertyController::FadeIn);
}

void MaterialPropertyController::Start() {
    _rendererList = _renderers;
    // The single renderer goes to the front unless the list already holds it, in which case it
    // keeps its place there. The first entry left after the nulls are removed supplies the
    // starting value for all of them.
    if (std::ranges::count(_renderers, _renderer) == 0) _rendererList.insert(_rendererList.begin(), _renderer);
    std::erase(_rendererList, nullptr);
    if (_rendererList.empty()) {
        ReportError("it has no renderer to drive");
        return;
    }

    _propertyID = PropertyId(_propertyName);
    _block.Clear();
    const Material& material = *_rendererList.front()->SharedMaterial();
    // Only the member for the chosen type is read from the material; the other keeps its default.
    if (_propertyType == PropertyType::Color) {
        _color = material.GetColor(_propertyID);
    } else {
        _value = material.GetFloat(_propertyID);
    }
}

void MaterialPropertyController::FadeValue(float targetValue, float duration, bool isFadeIn) {
    const auto apply = [this](float value) {
        _value = value;
        _block.SetFloat(_propertyID, value);
        ApplyBlock();
    };
    // The fade starts from the value last applied, not from a fixed end. A linear fade from 0 to 1
    // over 0.5 seconds stands at 0.5 after 0.25 seconds, and a fade requested then starts at 0.5.
    TweenValue(*this, _value, targetValue, duration, apply).SetEase(_ease).OnComplete([this, isFadeIn] {
        Complete(isFadeIn);
    });
}

void MaterialPropertyController::FadeColor(const Color& targetColor) {
    const auto apply = [this](const Color& color) { ApplyColor(color); };
    TweenColor(*this, _color, targetColor, _alphaTweenTime, apply).SetEase(_ease).OnComplete([this] {
        _completeEventHandler(false);
    });
}

void MaterialPropertyController::FadeAlpha(float from, float to, bool isFadeIn) {
    // Only alpha is tweened; red, green and blue are taken from the current colour at each step.
    // Since the start is given, a fade-out at alpha 0.4 first jumps to 1.
    const auto apply = [this](float alpha) { ApplyColor(_color.WithAlpha(alpha)); };
    TweenValue(*this, from, to, _alphaTweenTime, apply).SetEase(_ease).OnComplete([this, isFadeIn] {
        Complete(isFadeIn);
    });
}

void MaterialPropertyController::ApplyColor(const Color& color) {
    _color = color;
    _block.SetColor(_propertyID, color);
    ApplyBlock();
}

void MaterialPropertyController::ApplyBlock() {
    for (Renderer* renderer : _rendererList) {
        // Start removed the nulls, but a renderer may be destroyed later while the list still
        // refers to it.
        if (renderer != nullptr) renderer->SetPropertyBlock(_block);
    }
}

// The general event is raised first, then the one for the direction.
void MaterialPropertyController::Complete(bool isFadeIn) {
    _completeEventHandler(isFadeIn);
    (isFadeIn ? _fadeInEventHandler : _fadeOutEventHandler)();
}

}  // namespace TembrikLibrary
