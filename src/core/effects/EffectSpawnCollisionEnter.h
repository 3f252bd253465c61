#pragma once

#include <vector>

#include "core/effects/EffectSpawnBase.h"
#include "engine/physics/ContactListener.h"

namespace engine {
class Body;
}

/// Spawns an effect when its object meets a trigger, such as the sea, with a sound graded by how fast it was going.
class EffectSpawnCollisionEnter : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<EffectSpawnCollisionEnter>& schema);

    virtual EffectKey GetEffectKey() const { return _effectKey; }
    virtual void CheckEffectKeyValue() {}

private:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    SoundKey ChooseSound() const;
    void SpawnEffect(engine::Transform& point) const;

    std::vector<engine::Ref<engine::Transform>> _spawnPoints;  ///< Its own transform when empty.
    engine::LayerMask _layer = engine::kAllLayers;
    EventArgParameter _eventArgType = EventArgParameter::FollowTransform;
    EffectKey _effectKey = EffectKey::BURN;
    float _effectSize = 1.0f;
    bool _isSpecifyEffectScale = false;
    SoundKey _smallSoundKey = SoundKey::NoSet;
    SoundKey _middleSoundKey = SoundKey::NoSet;
    SoundKey _largeSoundKey = SoundKey::NoSet;
    float _smallThreshold = 100.0f;  ///< A squared speed, like the next two.
    float _middleThreshold = 150.0f;
    float _largeThreshold = 200.0f;

    engine::Ref<engine::Body> _rigidbody;
};
