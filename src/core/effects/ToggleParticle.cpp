/*
 * Starts a listed particle system that is not playing, and otherwise switches off its object or
 * flips its emission, as the entry's Target says.
 */
#include "core/effects/ToggleParticle.h"

#include "engine/particles/ParticleSystem.h"

using namespace engine;

void ToggleParticle::Parameter::Describe(Schema<Parameter>& schema) {
    schema.Required("Particle", &Parameter::Particle).Field("Target", &Parameter::Target);
}

void ToggleParticle::Describe(Schema<ToggleParticle>& schema) {
    schema.Field("_params", &ToggleParticle::_params)
        .Operation("Play", &ToggleParticle::Play)
        .Operation("Test", &ToggleParticle::Test);
}

void ToggleParticle::Play(int index) {
    // std::ssize is signed, so the comparison with an int index stays signed, and an empty list
    // turns every index away.
    if (index < 0 || index >= std::ssize(_params)) return;
    ParticleSystem& particle = *_params[index].Particle;
    const bool switchesObject = _params[index].Target == SwitchTarget::Active;

    if (!particle.IsPlaying()) {
        // An inactive system cannot play, so without this the switch would only ever go off.
        if (switchesObject) particle.GetObject().SetActive(true);
        particle.Play();
    } else if (switchesObject) {
        particle.GetObject().SetActive(false);
    } else {
        // Particles already in the air live on. While the system still plays, the next call comes
        // here again and turns the emission back on.
        particle.SetEmissionEnabled(!particle.IsEmissionEnabled());
    }
}
