#pragma once

#include <span>

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"

namespace engine {
class Body;
class Collider;
class ParticleSystem;
struct ParticleCollision;
}  // namespace engine

namespace QZ::Pelmu {

/// The blood of a swung watcher: drops from its emitter, and a mark where each one lands, which shrinks away.
class BloodSplashController : public engine::Component {
public:
    static void Describe(engine::Schema<BloodSplashController>& schema);

    void Emit();
    /// The drops fly along this.
    void AdjustDirection(const engine::Vec3& direction);

private:
    void OnCreate() override;
    void Landing(engine::Object& other, std::span<const engine::ParticleCollision> hits);

    engine::Asset<engine::Template> _markTemplate;
    float _minScale = 0.1f;
    float _maxScale = 1.0f;
    float _markLife = 3.0f;    ///< seconds before a mark shrinks
    float _shrinkTime = 3.0f;  ///< seconds
    engine::Ref<engine::ParticleSystem> _emitter;
};

/// A blob of blood with a body of its own, which flattens onto what it lands on once armed.
class BloodSplash : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<BloodSplash>& schema);

    void Activate() { _enableLanding = true; }
    void Deactivate() { _enableLanding = false; }
    void Landing(const engine::Collision& collision);
    void Smash(const engine::Vec3& goalScale, const engine::Vec3& goalPosition, float duration);

private:
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    float _smashDuration = 0.2f;  ///< seconds
    engine::Vec3 _initialScale{1.0f};
    bool _enableLanding = false;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Body> _rigidbody;
};

}  // namespace QZ::Pelmu
