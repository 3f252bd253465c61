#pragma once

#include "core/effects/EffectManager.h"

namespace QZ {

/// Rents one pooled effect for its object, when told to or for as long as it is enabled.
class RentalEffect : public engine::Component {
public:
    static void Describe(engine::Schema<RentalEffect>& schema);

    void Play();
    void Stop();
    /// Nothing without the service hub.
    EffectManager::Effect GetRental();

    virtual EffectKey GetEffectKey() const { return _key; }
    virtual void CheckEffectKeyValue() {}

private:
    void OnEnable() override;
    void OnDisable() override;

    EffectKey _key = EffectKey::NoSet;
    EventArgParameter _type = EventArgParameter::EventOnly;
    bool _playOnAwake = false;

    EffectManager::Effect _source;
};

}  // namespace QZ
