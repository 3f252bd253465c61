/*
 * Keeps the enabled cameras in drawing order in a list owned by `Graphics`, and turns a camera's
 * pose and lens into the matrix that maps the world to its picture. Enabling puts a camera into
 * the list and disabling takes it out, so `Main` finds only enabled ones. Culling and viewport
 * positions both start from `GetView`.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/assets/Codecs.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace engine {

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("fieldOfView", &Camera::_fieldOfView)
        .Field("nearClip", &Camera::_nearClip)
        .Field("farClip", &Camera::_farClip)
        .Field("cullingMask", &Camera::_cullingMask)
        .Field("order", &Camera::_order)
        .Field("background", &Camera::_background)
        .Field("backgroundColor", &Camera::_backgroundColor);
}

Camera* Camera::Main() {
    Camera* untagged = nullptr;
    // One pass serves both rules: a tagged camera wins wherever it stands, even one with a target,
    // while the first untagged screen camera is only remembered.
    for (Camera* camera : Graphics::Get()._cameras) {
        if (camera->GetObject().HasTag(kMainTag)) return camera;
        if (untagged == nullptr && camera->_target == nullptr) untagged = camera;
    }
    return untagged;
}

float Camera::Aspect() const {
    const Vec2 size =
        _target != nullptr ? glm::ivec2(_target->Width(), _target->Height()) : Graphics::Get().ScreenSize();
    return size.x / size.y;
}

View Camera::GetView() const {
    // An override skips the pose, lens and aspect entirely.
    if (_viewOverride) return *_viewOverride;
    const Vec3 position = GetTransform().Position();
    const Quat rotation = GetTransform().Rotation();
    const Mat4 worldToEye = ComposeMatrix(Inverse(rotation) * -position, Inverse(rotation), kOne);
    return {position, rotation,
            glm::perspectiveLH_NO(_fieldOfView * kDegToRad, Aspect(), _nearClip, _farClip) * worldToEye};
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
    const Vec4 clip = GetView().worldToClip * Vec4(point, 1.0f);
    const Vec2 flat = clip.w != 0.0f ? Vec2(clip) / clip.w : Vec2();
    // Clip y points up but viewport y runs down, hence the minus: a flat y of 1 gives 0, the top
    // edge.
    return {0.5f + 0.5f * flat.x, 0.5f - 0.5f * flat.y, clip.w};
}

void Camera::Render() {
    Graphics::Get().Render(*this);
}

void Camera::OnEnable() {
    std::vector<Camera*>& cameras = Graphics::Get()._cameras;
    // The upper bound puts a camera after those of equal order, so ties draw in the order of
    // enabling.
    cameras.insert(std::ranges::upper_bound(cameras, _order, {}, &Camera::Order), this);
}

void Camera::OnDisable() {
    std::erase(Graphics::Get()._cameras, this);
}

}  // namespace engine
