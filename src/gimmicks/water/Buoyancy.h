#pragma once

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"

namespace engine {
class Body;
class Collider;
}  // namespace engine

namespace TembrikLibrary {
class UVScroll;
}

namespace QZ::Action {
class BiteInteraction;
}

/// Makes a body float in water: on entering a water trigger it measures the surface, takes its in-water mass and drags,
/// and from then on is lifted by how deep it is, carried by the water's scrolling current and, if asked, turned with
/// one axis upright. The surface of a sphere of water is taken at half its radius above its centre.
class BuoyancyBase : public engine::Component, public engine::ContactListener {
public:
    enum class Axis { X, Y, Z, Free };

    static void Describe(engine::Schema<BuoyancyBase>& schema);

    bool IsInWater() const { return _inWater; }
    float WaterSurfaceY() const { return _waterSerfacePositionY; }

    void SettingInWater(engine::Collider& collider, float centerY, float sizeY);
    void SettingOutWater();

protected:
    virtual void SetUp();
    virtual void TriggerEntered(engine::Collider& other);
    virtual void TriggerExited(engine::Collider& other);

    engine::Body& Rigidbody() const { return *_cashedRigidbody; }

private:
    void Start() override { SetUp(); }
    void PhysicsUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override { TriggerEntered(other); }
    void OnTriggerExit(engine::Collider& other) override { TriggerExited(other); }
    void AutoRotation(float dt);

    engine::LayerMask _layer{1 << 4};
    float _volume = 1.0f;
    float _sinking = 0.0f;
    float _damper = 0.3f;
    engine::Ref<TembrikLibrary::UVScroll> _uvScroll;
    float _inWaterMass = 1.0f;
    float _inWaterDrag = 1.0f;
    float _inWaterAngularDrag = 1.0f;
    engine::Vec3 _offset{0.0f};  ///< along the body's own right, up and forward
    Axis _inWaterUp = Axis::Free;
    float _waterSerfacePositionY = 0.0f;
    bool _inWater = false;
    bool _isVelocityUpOnce = false;
    engine::Ref<engine::Body> _cashedRigidbody;
    float _cashedMass = 1.0f;
    float _cashedDrag = 0.0f;
    float _cashedAngularDrag = 0.0f;
    bool _isAutoRotation = false;
    float _multiplyScrollSpeed = 100.0f;
};

/// A floating body that the snake can bite: a bite takes it out of the water's hold at once, and one that enters the
/// water held is let be until it enters again.
class Buoyancy : public BuoyancyBase {
public:
    static void Describe(engine::Schema<Buoyancy>& schema);

    void ReceiveBiteEvent() { SettingOutWater(); }

private:
    void SetUp() override;
    void TriggerEntered(engine::Collider& other) override;
    void OnDestroy() override;

    engine::Ref<QZ::Action::BiteInteraction> _biteInteraction;
};
