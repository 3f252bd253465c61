#pragma once

#include <memory>
#include <optional>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/scene/Signal.h"

namespace engine {

class RenderTexture;

/// What a camera shows where it sees nothing.
enum class Background {
    Sky,    ///< The environment's, or the colour when that has none.
    Color,  ///< Its `backgroundColor`.
    Keep,   ///< What the cameras before it drew.
};

/// Draws the world as seen along its object's forward axis, in every drawn frame while it is active and enabled.
class Camera final : public Component {
public:
    static constexpr int kActivationOrder = -60;
    static constexpr std::string_view kMainTag = "MainCamera";

    static void Describe(Schema<Camera>& schema);

    /// The first live camera tagged "MainCamera", or else the first that draws to the screen. Null when there is none.
    static Camera* Main();

    /// From the bottom of the view to its top, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    /// Width over height of what it draws into.
    float Aspect() const;
    float NearClip() const { return _nearClip; }
    void SetNearClip(float distance) { _nearClip = distance; }
    float FarClip() const { return _farClip; }
    void SetFarClip(float distance) { _farClip = distance; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    /// Cameras draw in rising order.
    int Order() const { return _order; }
    Background GetBackground() const { return _background; }
    const Color& BackgroundColor() const { return _backgroundColor; }

    /// Null for the screen.
    const std::shared_ptr<RenderTexture>& Target() const { return _target; }
    void SetTarget(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }

    View GetView() const;
    /// From now on it sees exactly this, whatever its own pose and lens.
    void OverrideView(const View& view) { _viewOverride = view; }
    bool Sees(const Bounds& bounds) const { return Frustum(GetView().worldToClip).Meets(bounds); }
    /// Where a point shows: x and y run 0..1 from the view's top left, and z is its depth, negative behind the camera.
    Vec3 WorldToViewport(const Vec3& point) const;

    /// Draws into its target now, even while disabled.
    void Render();

    /// The last chance to add to its picture, such as with `DrawList::AddFullView`. Raised only in drawn frames.
    Signal<DrawList&> OnPostRender;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _fieldOfView = 60.0f;
    float _nearClip = 0.1f;
    float _farClip = 1000.0f;
    LayerMask _cullingMask = kAllLayers;
    int _order = 0;
    Background _background = Background::Sky;
    Color _backgroundColor = kBlack;

    std::shared_ptr<RenderTexture> _target;
    std::optional<View> _viewOverride;
};

}  // namespace engine
