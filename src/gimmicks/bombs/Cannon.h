#pragma once

#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
}

namespace Tuvesk::Vuvorire::Utility {
class ContactEventNotificator;
}

namespace QZ::System {
class Anchor;
}

namespace QZ::Gimmick {

/// Swallows whatever is carried into its mouth, and fires a lit bomb for each bomb among it, one at a time.
class Cannon : public engine::Component {
public:
    static void Describe(engine::Schema<Cannon>& schema);

    System::Anchor* FireAnchor() const { return _fireAnchor; }
    engine::Vec3 FireDirection() const;
    float Power() const { return _power; }
    /// Of the bullet as it is fired.
    float BulletScale() const;
    /// Loads waiting to be fired.
    int InitiatorCount() const { return _initiatorCount; }

private:
    void Start() override;
    void Update() override;
    void CheckSettable(engine::Object& obj);
    bool CanSet(const engine::Object& obj) const;
    void SetInitiator(engine::Object& obj);
    void SpitOut(engine::Object& obj);
    /// Takes `obj` out of play at once; false for one that already is.
    bool Swallow(engine::Object& obj);
    engine::Routine FireCountdown(float time);
    void Fire();

    float _timeToFire = 1.0f;  ///< seconds
    engine::Ref<engine::ParticleSystem> _fireEffect;
    engine::Asset<engine::Template> _bullet;  ///< Holds a `Bomb`.
    float _power = 30.0f;                     ///< The impulse.
    engine::Ref<Tuvesk::Vuvorire::Utility::ContactEventNotificator> _contactEventNotificator;

    engine::Ref<System::Anchor> _fireAnchor;
    bool _canFire = true;
    int _initiatorCount = 0;
    engine::Routine _countdown;
};

}  // namespace QZ::Gimmick
