#pragma once

#include <memory>
#include <optional>

#include "engine/Engine.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace QZ::Action {

/// How the ring looks on a target.
struct InteractionReticleData {
    engine::Color Color;
    float Size = 1.0f;
    float RingSize = 0.0f;  ///< thickness
    float Duration = 0.0f;  ///< seconds
};

/// The mark at the end of the laser: a ring in the colour of the target's kind, or an icon that says "not now". It
/// faces the camera and keeps its apparent size.
class InteractionReticle : public engine::Component {
public:
    enum class Type { Default, Err, Max };

    static void Describe(engine::Schema<InteractionReticle>& schema);

    engine::Transform* CameraTrans() const { return _cameraTrans; }
    void SetCameraTrans(engine::Transform* camera);

    Type GetReticleType() const { return _type; }
    void SetType(Type type);
    /// Shows a wide, thin ring.
    void SetNoTarget(const InteractionReticleData& data);
    /// Closes the ring on a target. A hidden reticle only takes the colour.
    void Animate(const InteractionReticleData& data);

private:
    void OnCreate() override;
    void OnEnable() override { SetType(_type); }
    void OnDisable() override;
    void LateUpdate() override;
    engine::Routine React();
    void Settle();
    void SetRing(float size, float thickness);

    float _reticleSize = 0.26f;  ///< Its scale, as a share of half the view's height.
    engine::Ref<engine::Object> _animationObject;
    engine::Ref<engine::Object> _textureIconObject;
    engine::Asset<engine::Texture> _movingIcon;

    std::shared_ptr<engine::Material> _animationMaterial;
    std::shared_ptr<engine::Material> _textureIcomMaterial;
    engine::Ref<engine::Transform> _cameraTrans;
    float _tan = 0.0f;  ///< Of half the camera's field of view.
    engine::Routine _coroutine;
    std::optional<InteractionReticleData> _reaction;  ///< Set until the ring has settled.
    Type _type = Type::Default;
};

}  // namespace QZ::Action
