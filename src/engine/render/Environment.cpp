/*
 * Lets loaded components write the one shared `Environment`. `SceneEnvironment` replaces all of
 * it, while `Fog` changes four fog values, so whichever is enabled last decides those four.
 * Neither puts the earlier values back when it is disabled.
 */
#include "engine/render/Environment.h"

#include "engine/assets/Codecs.h"

namespace engine {

void Environment::Describe(Schema<Environment>& schema) {
    schema.Field("sunRotation", &Environment::sunRotation)
        .Field("sunColor", &Environment::sunColor)
        .Field("ambientMode", &Environment::ambientMode)
        .Field("ambientLight", &Environment::ambientLight)
        .Field("ambientSkyColor", &Environment::ambientSkyColor)
        .Field("ambientEquatorColor", &Environment::ambientEquatorColor)
        .Field("ambientGroundColor", &Environment::ambientGroundColor)
        .Field("ambientIntensity", &Environment::ambientIntensity)
        .Field("skybox", &Environment::skybox)
        .Field("fog", &Environment::fog)
        .Field("fogMode", &Environment::fogMode)
        .Field("fogColor", &Environment::fogColor)
        .Field("fogDensity", &Environment::fogDensity)
        .Field("fogStart", &Environment::fogStart)
        .Field("fogEnd", &Environment::fogEnd)
        .Field("haloStrength", &Environment::haloStrength)
        .Field("flareStrength", &Environment::flareStrength)
        .Field("flareFadeSpeed", &Environment::flareFadeSpeed)
        .Field("defaultReflectionMode", &Environment::defaultReflectionMode)
        .Field("defaultReflectionResolution", &Environment::defaultReflectionResolution)
        .Field("reflectionBounces", &Environment::reflectionBounces)
        .Field("reflectionIntensity", &Environment::reflectionIntensity)
        .Field("customReflection", &Environment::customReflection);
}

void SceneEnvironment::Describe(Schema<SceneEnvironment>& schema) {
    // Adds no fields of its own, so a field described for `Environment` is described here too.
    schema.Base<Environment>();
}

void SceneEnvironment::OnEnable() {
    // Assigns only the `Environment` part of this component. It is a copy: later changes to the
    // component do not reach the world until it is enabled again, and changes to the world do not
    // alter the component.
    Environment::Get() = *this;
}

void Fog::Describe(Schema<Fog>& schema) {
    schema.Required("color", &Fog::_color).Required("start", &Fog::_start).Required("end", &Fog::_end);
}

void Fog::OnEnable() {
    Environment& environment = Environment::Get();
    // Start and end distances belong to linear fog, so the mode must be set with them: an
    // exponential mode left by an earlier environment would go by `fogDensity` instead.
    environment.fogMode = FogMode::Linear;
    environment.fogColor = _color;
    environment.fogStart = _start;
    environment.fogEnd = _end;
}

}  // namespace engine
