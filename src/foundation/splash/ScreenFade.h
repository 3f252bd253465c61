#pragma once

#include "engine/Engine.h"
#include "engine/render/Material.h"

namespace Tuvesk::VR::Splash {

/// Base of the splash fades, which lay a colour over the picture of the camera on their object.
class ScreenCover : public engine::Component {
public:
    static void Describe(engine::Schema<ScreenCover>& schema);

    ScreenCover();

    /// Whether anything is drawn, and in what colour.
    bool IsFading() const { return _isFading; }
    engine::Color CoverColor() const { return _fadeMaterial.GetColor(); }

protected:
    void Cover(const engine::Color& color);
    void Uncover() { _isFading = false; }

    engine::Color _fadeColor{0.01f, 0.01f, 0.01f, 1.0f};

private:
    void OnCreate() override;

    engine::Material _fadeMaterial;
    bool _isFading = false;
};

/// Fades the view over time. A wired `FadeIn` or `FadeOut` starts the routine as well.
class ScreenFade : public ScreenCover {
public:
    static void Describe(engine::Schema<ScreenFade>& schema);

    engine::Routine FadeIn();
    /// The view stays covered afterwards.
    engine::Routine FadeOut(engine::Callback callback = {});
    void FadeOutImmediate() { Cover(engine::kBlack); }

private:
    void StartFadeIn() { StartRoutine(FadeIn()); }
    void StartFadeOut() { StartRoutine(FadeOut()); }

    float _fadeInTime = 1.0f;   ///< seconds
    float _fadeOutTime = 2.0f;  ///< seconds
};

/// Darkens the view as the head moves into an object.
class ScreenFadeDistanceToObject : public ScreenCover {
public:
    static void Describe(engine::Schema<ScreenFadeDistanceToObject>& schema);

private:
    void OnEnable() override { Uncover(); }
    void Update() override;

    float _fadeStartMinDistance = 0.1f;   ///< Covered nearer than this.
    float _fadeStartMaxDistance = 0.15f;  ///< Clear further than this.
    engine::Ref<engine::Transform> _targetTransform;
};

}  // namespace Tuvesk::VR::Splash
