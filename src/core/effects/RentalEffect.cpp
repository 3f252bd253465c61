/*
 * Keeps hold of the effect it rented so that Stop can end it later. Play and Stop can be called
 * directly, and `_playOnAwake` also ties the rental to enabling and disabling.
 */
#include "core/effects/RentalEffect.h"

#include "core/hub/SystemManager.h"

using namespace engine;

namespace QZ {

void RentalEffect::Describe(Schema<RentalEffect>& schema) {
    schema.Field("_key", &RentalEffect::_key)
        .Field("_type", &RentalEffect::_type)
        .Field("_playOnAwake", &RentalEffect::_playOnAwake)
        .Operation("Play", &RentalEffect::Play)
        .Operation("Stop", &RentalEffect::Stop);
}

void RentalEffect::OnEnable() {
    if (_playOnAwake) _source = GetRental();
}

void RentalEffect::OnDisable() {
    // Without the flag, an effect started through Play runs on after this component is disabled.
    if (_playOnAwake) Stop();
}

EffectManager::Effect RentalEffect::GetRental() {
    const auto hub = System::SystemManager::Instance();
    return hub ? hub->Effect().GetRental(_key, GetTransform(), _type) : nullptr;
}

void RentalEffect::Play() {
    _source = GetRental();
    if (_source) _source->Play();
}

void RentalEffect::Stop() {
    if (_source) _source->Stop();
    _source = nullptr;  // Its next renter must not be cut short from here.
}

}  // namespace QZ
