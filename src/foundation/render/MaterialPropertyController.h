#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/render/PropertyBlock.h"

namespace engine {
class Renderer;
}

namespace TembrikLibrary {

/// Fades one shader property on some renderers, leaving their materials alone. A new fade does not stop an earlier one.
class MaterialPropertyController : public engine::Component {
public:
    enum class PropertyType { Float, Color };

    static constexpr float MaxAlpha = 1.0f;
    static constexpr float MinAlpha = 0.0f;

    static void Describe(engine::Schema<MaterialPropertyController>& schema);

    /// To the scene's target value, and back to 0.
    void FadeOutValue() { FadeValue(_targetValue, _duration, false); }
    void FadeInValue() { FadeValue(0.0f, _duration, true); }
    void FadeValue(float targetValue, float duration, bool isFadeIn);

    /// Completes as a fade-out, but raises only the complete event.
    void FadeColor(const engine::Color& targetColor);
    /// The colour's alpha, all the way from one end to the other.
    void FadeOut() { FadeAlpha(MaxAlpha, MinAlpha, false); }
    void FadeIn() { FadeAlpha(MinAlpha, MaxAlpha, true); }
    const engine::Color& GetColor() const { return _color; }

    /// The listener gets true after a fade-in, and false after any other fade.
    template <class Owner, class Handler>
    void OnCompleteEventAdd(Owner* owner, Handler handler) {
        _completeEventHandler.Add(owner, std::move(handler));
    }
    template <class Owner, class Method>
    void OnCompleteEventRemove(Owner* owner, Method method) {
        _completeEventHandler.Remove(owner, method);
    }

private:
    void Start() override;
    void FadeAlpha(float from, float to, bool isFadeIn);
    void ApplyColor(const engine::Color& color);
    void ApplyBlock();
    void Complete(bool isFadeIn);

    engine::Ref<engine::Renderer> _renderer;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    PropertyType _propertyType = PropertyType::Float;
    std::string _propertyName = "_Float0";
    float _targetValue = 1.0f;
    float _duration = 0.5f;  ///< seconds, of a float's fade
    engine::Color _targetColor = engine::kWhite;
    float _alphaTweenTime = 1.0f;  ///< seconds, of a colour's or an alpha's fade
    engine::Ease _ease = engine::Ease::Linear;
    engine::Signal<bool> _completeEventHandler;
    engine::Signal<> _fadeInEventHandler;
    engine::Signal<> _fadeOutEventHandler;

    engine::Color _color = engine::kWhite;
    float _value = 0.0f;
    engine::PropertyId _propertyID;
    engine::PropertyBlock _block;
    std::vector<engine::Ref<engine::Renderer>> _rendererList;
};

}  // namespace TembrikLibrary
