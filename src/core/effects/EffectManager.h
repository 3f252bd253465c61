#pragma once

#include "foundation/pools/ObjectPoolManager.h"
#include "foundation/pools/ParticleSystemAutoDisable.h"
#include "foundation/tables/EventArgParameter.h"
#include "keys/EffectKey.h"

/// Rents out pooled particle effects, which go back by themselves when they stop playing. Pool i serves the key of
/// dense index i. Every rental gives nothing when the pool is empty.
class EffectManager : public TembrikLibrary::ObjectPoolManager<TembrikLibrary::ParticleSystemAutoDisable> {
public:
    using Effect = engine::Ref<TembrikLibrary::ParticleSystemAutoDisable>;

    /// The key is not checked: `NoSet` rents from the first pool.
    Effect RentalObject(EffectKey key, const engine::Vec3& position, const engine::Quat& rotation);
    Effect RentalObject(EffectKey key, engine::Transform& followTransform);
    /// Nothing for `NoSet`. The effect follows `trans` for `FollowTransform`, and otherwise stays where it is now.
    Effect GetRental(EffectKey key, engine::Transform& trans, EventArgParameter type);

    /// Stops every playing effect and returns it to its pool at once.
    void StopAll();
};
