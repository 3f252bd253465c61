/*
 * Gives the event system the nearest collider on a pointer's ray, within the layer mask, and sets
 * the alpha below which an image lets the ray through.
 */
#include "foundation/pointer/VRPointerRaycaster.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Utility {
namespace {

constexpr float kAlphaHitThreshold = 0.2f;

}  // namespace

void VRPointerRaycaster::Describe(Schema<VRPointerRaycaster>& schema) {
    schema.Field("_layerMask", &VRPointerRaycaster::_layerMask);
}

void VRPointerRaycaster::Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) {
    if (const std::optional<RayHit> hit = Physics::Raycast(event.ray, Physics::kUnlimited, {_layerMask})) {
        // Only a hit adds an entry, and what the list already holds stays in it.
        results.push_back({&hit->collider->GetObject(), this, hit->distance, hit->point, hit->normal});
    }
}

Camera* VRPointerRaycaster::EventCamera() {
    return Camera::Main();
}

void IgnoreAlphaRaycast::Start() {
    RequireComponent<Image>().SetAlphaHitThreshold(kAlphaHitThreshold);
}

}  // namespace Tuvesk::Vuvorire::Utility
