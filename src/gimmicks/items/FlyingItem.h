#pragma once

#include "engine/Engine.h"
#include "engine/animation/Curve.h"
#include "engine/animation/Tween.h"
#include "foundation/sound/SoundSource.h"
#include "gimmicks/items/IFlyingItem.h"

namespace engine {
class Body;
class MeshRenderer;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace QZ {

/// How every pick-up reaches the snake: it rises, floats until the `FlyingItemManager` releases it, and flies along a
/// curve into the snake's body. Afterwards it is destroyed, unless it belongs to a pool.
class FlyingItem : public engine::Component, public IFlyingItem {
public:
    enum class Status { Idle, MoveUp, Floating, MoveSnake };

    static void Describe(engine::Schema<FlyingItem>& schema);

    bool IsReadyMoveToSnake() const override { return _status == Status::Floating; }
    void StartFly(float delayMoveUp) override;
    void StopFly() override;
    void MoveToSnake() override;
    void SetScaleDownCurve(const engine::Curve& curve, float moveUpDuration) override;
    bool InWater() const override { return _inWater; }
    void SetInWater(bool inWater) override { _inWater = inWater; }

    Status GetStatus() const { return _status; }
    /// Makes it idle, with both particles stopped.
    void Initialize();
    /// Ends the rise's particles.
    void Floating();

private:
    static constexpr float kNoDelay = -1.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override { _moveSound.Stop(); }

    void CountDownToRise();
    void MoveUp();
    void Spin();
    void OnFlyingComplete();
    void Dispose();
    void StopParticles();
    void ShowMeshes(bool show);

    engine::Ref<engine::ParticleSystem> _moveUpParticle;
    engine::Ref<engine::ParticleSystem> _moveToSnakeParticle;  ///< The item lingers until this has died out.
    engine::Ref<engine::MeshRenderer> _cashedMeshRenderer;
    bool _isTreasure = false;
    bool _needsCotinusRotation = true;
    float _moveToSnakeDuration = 2.0f;  ///< seconds
    float _moveUpDuration = 2.0f;       ///< Seconds; the manager replaces it when it queues the item.
    float _moveUpDist = 2.0f;
    SoundKey _getSoundKey = SoundKey::NoSet;
    float _delayMoveUp = kNoDelay;         ///< Seconds; a negative one waits for `StartFly`.
    float _moveUpInitRotationRate = 0.2f;  ///< The share of the spin and of the rise time that eases the spin in.
    float _moveUpRotation = 540.0f;        ///< degrees for each rise time

    Status _status = Status::Idle;
    bool _isWaitParitclePlayEnd = false;
    bool _inWater = false;
    engine::Ref<engine::Body> _cashedRigidbody;
    std::vector<engine::Ref<engine::Renderer>> _cashedRenderers;  ///< The meshes that showed when the flight began.
    Tuvesk::Vuvorire::Sound::SoundSource _moveSound;
    engine::Curve _curveData = engine::Curve::Constant(1.0f);
    engine::Tween _spinTween;
    engine::Tween _moveTween;
    engine::Tween _shrinkTween;
};

}  // namespace QZ
