#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"

namespace engine {
class Body;
class BoxCollider;
}  // namespace engine

namespace TembrikLibrary::DebugUI {
class LogCanvas;
}

namespace QZ {

class BiteTension;
class SnakeSwipeAction;

/// A box from the snake's point to the bite point, while the route snake holds something. It follows the point, turns
/// toward the point's heading at a limited speed, will not turn into what it touches and reels the head in while it
/// touches, and hands its rotation to the bite tension to hold.
class SnakeTensionController : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<SnakeTensionController>& schema);

    void OnBite(const engine::Vec3& pos);
    void OnUnbite();
    void OnReelUp(float dist);
    void OnReelDown(float dist);
    /// The box reaches `dist` forward from the component's origin.
    void SetColliderSize(float dist);
    void ShrinkColliderSize();
    /// Starts the climb of the turn speed after a new contact.
    void SetSmoothValueMin();
    /// Turns toward `targetRotation` by no more than the turn speed allows this frame.
    engine::Quat ConvertSmoothRotation(const engine::Quat& targetRotation) const;

private:
    static constexpr float kSmoothMinValue = 10.0f;  ///< degrees a second
    static constexpr float kSmoothMaxValue = 540.0f;
    static constexpr float kSmoothValueUpdateDuration = 0.5f;  ///< seconds from the least to the most

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    engine::Ref<engine::Transform> _snakePointTrans;
    engine::Ref<BiteTension> _biteTension;
    engine::Ref<SnakeSwipeAction> _swipeAction;
    float _snakePointRotationRate = 1.0f;
    float _colliderScaleAdjustRate = 1.0f;
    float _biteTensionReelDownSpeed = 2.0f;

    engine::Ref<engine::BoxCollider> _collider;
    engine::Ref<engine::Body> _cashedRidigbody;
    bool _isBited = false;
    bool _isCollisionHit = false;
    engine::Vec3 _hitPoint;
    engine::Vec3 _hitNormal;
    float _smoothExecValue = kSmoothMaxValue;
    float _smoothValueUpdateTime = 0.0f;
    bool _isSmoothValueUpdate = false;
    std::vector<engine::Ref<engine::Object>> _contactList;
    /// With `_isDebugEnable`, a board of its own from the scene's log manager, where it notes its contacts.
    bool _isDebugEnable = false;
    engine::Ref<TembrikLibrary::DebugUI::LogCanvas> _logCanvas;
};

}  // namespace QZ
