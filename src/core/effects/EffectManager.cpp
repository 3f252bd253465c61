/*
 * Rents pooled effects by key, places them at a pose and, if asked, makes them follow a transform.
 * GetRental chooses between the two RentalObject overloads, and the following one builds on the
 * fixed one.
 */
#include "core/effects/EffectManager.h"

#include "engine/particles/ParticleSystem.h"

using namespace engine;

EffectManager::Effect EffectManager::RentalObject(EffectKey key, const Vec3& position, const Quat& rotation) {
    const Effect effect = ObjectPoolManager::RentalObject(EffectKeyDictionary::GetIndex(key));
    if (effect) effect->GetTransform().SetPose(position, rotation);
    return effect;
}

EffectManager::Effect EffectManager::RentalObject(EffectKey key, Transform& followTransform) {
    // Following begins after the frame, which is too late for the first particles.
    const Effect effect = RentalObject(key, followTransform.Position(), followTransform.Rotation());
    if (effect) effect->SetFollowTarget(&followTransform);
    return effect;
}

EffectManager::Effect EffectManager::GetRental(EffectKey key, Transform& trans, EventArgParameter type) {
    if (key == EffectKey::NoSet) return nullptr;
    if (type == EventArgParameter::FollowTransform) return RentalObject(key, trans);
    return RentalObject(key, trans.Position(), trans.Rotation());
}

void EffectManager::StopAll() {
    for (const std::vector<Effect>& pool : _buff) {
        for (const Effect& effect : pool) {
            // The checks run in this order because each one dereferences what the one before it
            // has found to be there.
            if (!effect || !effect->GetParticle() || !effect->GetParticle()->IsPlaying()) continue;
            effect->Stop();
            // Stop alone would leave the return to the moment when the effect has finished by
            // itself.
            effect->RentalEnd();
        }
    }
}
