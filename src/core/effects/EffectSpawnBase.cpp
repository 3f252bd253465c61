/*
 * Fires a sound, and with every so many sounds an effect, once a subclass reports enough change.
 * Update first sits out the rest time, then asks IsOverThreshold, spawns, and calls Backup so that
 * the next change is measured from the pose at firing. The static Spawn functions also serve
 * spawners that do not derive from this class.
 */
#include "core/effects/EffectSpawnBase.h"

#include "core/effects/EffectManager.h"
#include "core/hub/SystemManager.h"

using namespace engine;
using QZ::System::SystemManager;

void EffectSpawnBase::Describe(Schema<EffectSpawnBase>& schema) {
    schema.Field("_spawnPoints", &EffectSpawnBase::_spawnPoints)
        .Field("_threshold", &EffectSpawnBase::_threshold)
        .Field("_interval", &EffectSpawnBase::_interval)
        .Field("_eventArgType", &EffectSpawnBase::_eventArgType)
        .Field("_effectKey", &EffectSpawnBase::_effectKey)
        .Field("_effectSyncCount", &EffectSpawnBase::_effectSyncCount)
        .Field("_soundKey", &EffectSpawnBase::_soundKey);
}

void EffectSpawnBase::Spawn(EffectKey effectKey, Transform& spawnPoint, float scaleRate,
                            EventArgParameter eventArgType) {
    if (effectKey == EffectKey::NoSet) return;
    // A followed pose would turn a splash away from the sky again after the frame.
    if (IsWaterReaction(effectKey)) eventArgType = EventArgParameter::PositionAndRotation;
    const EffectManager::Effect effect =
        SystemManager::Instance()->Effect().GetRental(effectKey, spawnPoint, eventArgType);
    if (!effect) return;
    // Set on every rental, as a pooled effect can still carry the scale of its last renter.
    effect->GetTransform().SetLocalScale(kOne * scaleRate);
    if (IsWaterReaction(effectKey)) effect->GetTransform().SetRotation(LookRotation(kUp, kForward));
}

void EffectSpawnBase::Spawn(SoundKey soundKey, Transform& spawnPoint, EventArgParameter eventArgType) {
    if (soundKey != SoundKey::NoSet) SystemManager::Instance()->Sound().GetRental(soundKey, &spawnPoint, eventArgType);
}

void EffectSpawnBase::OnCreate() {
    if (_spawnPoints.empty()) _spawnPoints.emplace_back(&GetTransform());
}

void EffectSpawnBase::Update() {
    // No Backup is made while resting, so movement during the rest still counts towards the next
    // firing.
    if (_waitTimer > 0.0f) {
        _waitTimer -= Time::UnscaledDelta();
        return;
    }
    if (!IsOverThreshold()) return;

    Spawn(_soundKey, *_spawnPoints.front(), _eventArgType);
    // With a sync count of 3, the first two sounds come alone and the third brings the effects. A
    // count of 1 or less brings them every time.
    if (++_soundCount >= _effectSyncCount) {
        _soundCount = 0;
        for (const Ref<Transform>& point : _spawnPoints)
            Spawn(_effectKey, *point, point->LocalScale().x, _eventArgType);
    }
    _waitTimer = _interval;
    Backup();
}

bool EffectSpawnDeltaPosition::IsOverThreshold() const {
    // Comparing squares saves a root. At a threshold of 5, a move of (3, 4, 0) gives 25 > 25,
    // which does not fire yet.
    return SquaredLength(GetTransform().Position() - _positionBackup) > _threshold * _threshold;
}

bool EffectSpawnDeltaRotation::IsOverThreshold() const {
    return Angle(GetTransform().Rotation(), _rotationBackup) > _threshold;
}
