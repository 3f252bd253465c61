#pragma once

#include <vector>

#include "engine/Engine.h"
#include "foundation/tables/EventArgParameter.h"
#include "keys/EffectKey.h"
#include "keys/SoundKey.h"

/// Base of the spawners that make a sound and an effect whenever their object has changed enough since the last time.
class EffectSpawnBase : public engine::Component {
public:
    static void Describe(engine::Schema<EffectSpawnBase>& schema);

    /// Rents an effect at a point, at this scale. Water reactions always face up. Nothing for `NoSet`.
    static void Spawn(EffectKey effectKey, engine::Transform& spawnPoint, float scaleRate,
                      EventArgParameter eventArgType);
    /// Plays a sound at a point. Nothing for `NoSet`.
    static void Spawn(SoundKey soundKey, engine::Transform& spawnPoint, EventArgParameter eventArgType);
    static bool IsWaterReaction(EffectKey key) {
        return key == EffectKey::SEA_REACTION_S || key == EffectKey::SEA_REACTION_M;
    }

    virtual EffectKey GetEffectKey() const { return _effectKey; }
    virtual void CheckEffectKeyValue() {}
    SoundKey GetSoundKey() const { return _soundKey; }

protected:
    virtual bool IsOverThreshold() const { return false; }
    /// Remembers the pose that the next change is measured from.
    virtual void Backup() {}

    float _threshold = 5.0f;  ///< units or degrees

private:
    void OnCreate() override;
    void Start() override { Backup(); }
    void Update() override;

    std::vector<engine::Ref<engine::Transform>> _spawnPoints;  ///< Its own transform when empty.
    float _interval = 0.2f;                                    ///< Unscaled seconds of rest after firing.
    EventArgParameter _eventArgType = EventArgParameter::FollowTransform;
    EffectKey _effectKey = EffectKey::BURN;
    int _effectSyncCount = 1;  ///< The effect comes with every so many sounds.
    SoundKey _soundKey = SoundKey::SE_OBJ_DRAG_DOOR;

    float _waitTimer = 0.0f;
    int _soundCount = 0;
};

/// Fires as its object is moved along.
class EffectSpawnDeltaPosition : public EffectSpawnBase {
private:
    bool IsOverThreshold() const override;
    void Backup() override { _positionBackup = GetTransform().Position(); }

    engine::Vec3 _positionBackup;
};

/// Fires as its object is turned.
class EffectSpawnDeltaRotation : public EffectSpawnBase {
private:
    bool IsOverThreshold() const override;
    void Backup() override { _rotationBackup = GetTransform().Rotation(); }

    engine::Quat _rotationBackup;
};
