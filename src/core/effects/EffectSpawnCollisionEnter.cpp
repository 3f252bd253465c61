/*
 * Answers a trigger contact on an accepted layer with one sound and with an effect at every spawn
 * point. The sound depends on the speed of the body at that moment, while the effect does not, so
 * a slow contact can be silent and still splash. Both go through the static functions of
 * EffectSpawnBase.
 */
#include "core/effects/EffectSpawnCollisionEnter.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

using namespace engine;

void EffectSpawnCollisionEnter::Describe(Schema<EffectSpawnCollisionEnter>& schema) {
    schema.Field("_spawnPoints", &EffectSpawnCollisionEnter::_spawnPoints)
        .Field("_layer", &EffectSpawnCollisionEnter::_layer)
        .Field("_eventArgType", &EffectSpawnCollisionEnter::_eventArgType)
        .Field("_effectKey", &EffectSpawnCollisionEnter::_effectKey)
        .Field("_effectSize", &EffectSpawnCollisionEnter::_effectSize)
        .Field("_isSpecifyEffectScale", &EffectSpawnCollisionEnter::_isSpecifyEffectScale)
        .Field("_smallSoundKey", &EffectSpawnCollisionEnter::_smallSoundKey)
        .Field("_middleSoundKey", &EffectSpawnCollisionEnter::_middleSoundKey)
        .Field("_largeSoundKey", &EffectSpawnCollisionEnter::_largeSoundKey)
        .Field("_smallThreshold", &EffectSpawnCollisionEnter::_smallThreshold)
        .Field("_middleThreshold", &EffectSpawnCollisionEnter::_middleThreshold)
        .Field("_largeThreshold", &EffectSpawnCollisionEnter::_largeThreshold);
}

void EffectSpawnCollisionEnter::Start() {
    _rigidbody = GetComponent<Body>();
}

void EffectSpawnCollisionEnter::OnTriggerEnter(Collider& other) {
    if (!_layer.Has(other.GetObject().Layer())) return;
    // The sound comes from the first point alone, so more points do not make it louder.
    EffectSpawnBase::Spawn(ChooseSound(), _spawnPoints.empty() ? GetTransform() : *_spawnPoints.front(), _eventArgType);
    if (_spawnPoints.empty()) SpawnEffect(GetTransform());
    for (const Ref<Transform>& point : _spawnPoints) SpawnEffect(*point);
}

SoundKey EffectSpawnCollisionEnter::ChooseSound() const {
    // Without a body there is no speed to grade.
    if (!_rigidbody) return _smallSoundKey;
    const float squaredSpeed = SquaredLength(_rigidbody->Velocity());
    // Tested from the largest down, so the thresholds must rise from small to large or a grade is
    // never reached. With the defaults, a speed of 13 gives 169 and the middle sound, and a speed
    // below 10 gives none.
    if (squaredSpeed >= _largeThreshold) return _largeSoundKey;
    if (squaredSpeed >= _middleThreshold) return _middleSoundKey;
    return squaredSpeed >= _smallThreshold ? _smallSoundKey : SoundKey::NoSet;
}

void EffectSpawnCollisionEnter::SpawnEffect(Transform& point) const {
    // Water reactions take the set size even without the flag, so the scale of the point does not
    // affect them.
    const bool hasOwnSize = _isSpecifyEffectScale || EffectSpawnBase::IsWaterReaction(_effectKey);
    EffectSpawnBase::Spawn(_effectKey, point, hasOwnSize ? _effectSize : point.LocalScale().x, _eventArgType);
}
