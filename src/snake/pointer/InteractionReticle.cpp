/*
 * Draws the ring by setting size and thickness on a material of its own, and swaps it for an icon
 * when the type is `Err`. `Animate` runs a routine that closes the ring frame by frame, and
 * `Settle` is the one way to end it. `LateUpdate` needs `SetCameraTrans` first, and does nothing
 * until then.
 */
#include "snake/pointer/InteractionReticle.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace QZ::Action {
namespace {

constexpr PropertyId kSize("_Size");
constexpr PropertyId kThickness("_Thickness");
constexpr float kOpenSize = 1.0f;
constexpr float kNoTargetThickness = 0.01f;
constexpr float kSwell = 1.8f;

std::shared_ptr<Material> OwnMaterialOf(const Object& object) {
    // Inactive children count too, since either of the two objects may be switched off when the
    // reticle is created.
    return object.GetComponentInChildren<MeshRenderer>(Inactive::Include)->OwnMaterial();
}

}  // namespace

void InteractionReticle::Describe(Schema<InteractionReticle>& schema) {
    schema.Field("_reticleSize", &InteractionReticle::_reticleSize)
        .Required("_animationObject", &InteractionReticle::_animationObject)
        .Required("_textureIconObject", &InteractionReticle::_textureIconObject)
        .Field("_movingIcon", &InteractionReticle::_movingIcon);
}

void InteractionReticle::OnCreate() {
    _animationMaterial = OwnMaterialOf(*_animationObject);
    _textureIcomMaterial = OwnMaterialOf(*_textureIconObject);
}

void InteractionReticle::OnDisable() {
    // A quick click would otherwise leave the ring swollen for when it is shown again.
    Settle();
}

void InteractionReticle::SetCameraTrans(Transform* camera) {
    _cameraTrans = camera;
    if (camera != nullptr) _tan = std::tan(camera->RequireComponent<Camera>().FieldOfView() * 0.5f * kDegToRad);
}

void InteractionReticle::LateUpdate() {
    if (!_cameraTrans) return;
    Transform& own = GetTransform();
    own.LookAt(_cameraTrans->Position());
    // Scale grows with distance, which cancels perspective. With a 90 degree view `_tan` is 1, so
    // a `_reticleSize` of 0.26 gives 2.6 at 10 units and 5.2 at 20.
    own.SetLocalScale(kOne * (_reticleSize * Distance(own.Position(), _cameraTrans->Position()) * _tan));
}

void InteractionReticle::SetType(Type type) {
    _type = type;
    // `Max` is only remembered; the ring and the icon stay as they were.
    if (type == Type::Max) return;
    if (type == Type::Err) _textureIcomMaterial->SetTexture(kMainTextureProperty, _movingIcon);
    _animationObject->SetActive(type == Type::Default);
    _textureIconObject->SetActive(type == Type::Err);
}

void InteractionReticle::SetNoTarget(const InteractionReticleData& data) {
    // Stops a running reaction first, or its next frame would overwrite the wide ring.
    Settle();
    SetRing(kOpenSize, kNoTargetThickness);
    _animationMaterial->SetColor(data.Color);
}

void InteractionReticle::Animate(const InteractionReticleData& data) {
    Settle();
    _animationMaterial->SetColor(data.Color);
    if (!GetObject().IsActive()) return;
    _reaction = data;
    RestartRoutine(_coroutine, React());
}

Routine InteractionReticle::React() {
    const InteractionReticleData data = *_reaction;
    // Starts one frame in, so a duration of zero skips the loop and the ring takes its final shape
    // at once.
    for (float elapsed = Time::UnscaledDelta(); elapsed < data.Duration; elapsed += Time::UnscaledDelta()) {
        const float progress = elapsed / data.Duration;
        const float fromMiddle = 2.0f * progress - 1.0f;
        // Rises from 0 to 2.3 at half time and ends at 1, so the thickness peaks near 5.3 times
        // `RingSize` and meets the final value without a jump.
        const float bulge = progress + kSwell * (1.0f - fromMiddle * fromMiddle);
        SetRing(Lerp(kOpenSize, data.Size, progress), data.RingSize * bulge * bulge);
        co_await NextFrame();
    }
    Settle();
}

void InteractionReticle::Settle() {
    // Jumps to the end of the reaction under way. Without one, the ring keeps its shape.
    if (_reaction) SetRing(_reaction->Size, _reaction->RingSize);
    _reaction.reset();
    _coroutine.Stop();
}

void InteractionReticle::SetRing(float size, float thickness) {
    _animationMaterial->SetFloat(kSize, size);
    _animationMaterial->SetFloat(kThickness, thickness);
}

}  // namespace QZ::Action
