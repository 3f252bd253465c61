/*
 * Casts a ray each frame from the main camera along the player's orientation, and moves this
 * object to the surface it meets or to a fixed distance. `Mark` turns a change of target into a
 * colour fade through the property controller that `Start` fetches.
 */
#include "snake/pointer/SnakeInteractionReticle.h"

#include "core/player/Player.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/render/MaterialPropertyController.h"
#include "snake/interactions/IInteraction.h"

using namespace engine;

namespace {

// Lifts the mark off the surface along its normal, so that the two do not cut into each other.
constexpr float kSurfaceGap = 0.05f;
constexpr Color kTargetColor{1.0f, 0.0f, 0.0f};
constexpr Color kNoTargetColor{0.0f, 0.0f, 1.0f};

}  // namespace

void SnakeInteractionReticle::Describe(Schema<SnakeInteractionReticle>& schema) {
    schema.Field("_layerMask", &SnakeInteractionReticle::_layerMask)
        .Field("_panel", &SnakeInteractionReticle::_panel)
        .Field("_scaleRate", &SnakeInteractionReticle::_scaleRate)
        .Field("_isDebug", &SnakeInteractionReticle::_isDebug)
        .Field("_distMin", &SnakeInteractionReticle::_distMin)
        .Field("_distMax", &SnakeInteractionReticle::_distMax)
        .Operation("SetPanelActive", &SnakeInteractionReticle::SetPanelActive);
}

void SnakeInteractionReticle::Start() {
    _property = &RequireComponent<TembrikLibrary::MaterialPropertyController>();
    // Multiplies the scale set in the scene, so a rate of 1 leaves it alone.
    GetTransform().SetLocalScale(GetTransform().LocalScale() * _scaleRate);
}

void SnakeInteractionReticle::SetPanelActive(bool value) {
    if (_panel) _panel->GetObject().SetActive(value);
}

void SnakeInteractionReticle::Update() {
    const Camera* camera = Camera::Main();
    // Without a main camera the mark stays where it was.
    if (camera == nullptr) return;
    const Ray ray{camera->GetTransform().Position(), QZ::System::Player::Orientation() * kForward};
    if (const auto hit = Physics::Raycast(ray, _distMax, {_layerMask})) {
        GetTransform().SetPosition(hit->point + hit->normal * kSurfaceGap);
        if (hit->collider->GetComponent<QZ::Action::IInteraction>()) Mark(true);
    } else {
        // By default the ray is 30 units long, but a miss puts the mark at 20.
        GetTransform().SetPosition(ray.PointAt(_distMin));
        Mark(false);
    }
}

void SnakeInteractionReticle::Mark(bool isOnTarget) {
    // Stores the new state and compares the old one, so a fade starts only on a change and is not
    // restarted in every frame.
    if (std::exchange(_isInteractionTarget, isOnTarget) == isOnTarget) return;
    _property->FadeColor(isOnTarget ? kTargetColor : kNoTargetColor);
}
