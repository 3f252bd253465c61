/*
 * Carries lighting values between an asset's file, a settings record and the engine's current
 * `Environment`. A new record first takes the values of a fresh `Environment`, and reading a file
 * then replaces those that it names. `SceneLightingLoad` writes the record of its asset to the
 * current environment when it starts.
 */
#include "core/stage/SceneLighting.h"

using namespace engine;

// These strings are the keys looked up in the file. Renaming one, `fogDencity` included, would
// leave that value unread in existing files, and the default would quietly stand in for it.
void SceneLightingData::RenderSettingsData::Describe(Schema<RenderSettingsData>& schema) {
    schema.Field("fog", &RenderSettingsData::fog)
        .Field("fogColor", &RenderSettingsData::fogColor)
        .Field("fogMode", &RenderSettingsData::fogMode)
        .Field("fogDencity", &RenderSettingsData::fogDencity)
        .Field("fogStartDistance", &RenderSettingsData::fogStartDistance)
        .Field("fogEndDistance", &RenderSettingsData::fogEndDistance)
        .Field("ambientMode", &RenderSettingsData::ambientMode)
        .Field("ambientLight", &RenderSettingsData::ambientLight)
        .Field("ambientSkyColor", &RenderSettingsData::ambientSkyColor)
        .Field("ambientEquatorColor", &RenderSettingsData::ambientEquatorColor)
        .Field("ambientGroundColor", &RenderSettingsData::ambientGroundColor)
        .Field("ambientIntensity", &RenderSettingsData::ambientIntensity)
        .Field("skybox", &RenderSettingsData::skybox)
        .Field("haloStrength", &RenderSettingsData::haloStrength)
        .Field("flareStrength", &RenderSettingsData::flareStrength)
        .Field("flareFadeSpeed", &RenderSettingsData::flareFadeSpeed)
        .Field("haloTexture", &RenderSettingsData::haloTexture)
        .Field("spotCookie", &RenderSettingsData::spotCookie)
        .Field("customReflection", &RenderSettingsData::customReflection)
        .Field("defaultReflectionMode", &RenderSettingsData::defaultReflectionMode)
        .Field("defaultReflectionResolution", &RenderSettingsData::defaultReflectionResolution)
        .Field("reflectionBounces", &RenderSettingsData::reflectionBounces)
        .Field("reflectionIntensity", &RenderSettingsData::reflectionIntensity)
        .Field("setDistortion", &RenderSettingsData::setDistortion);
}

// Serves both the constructor, which passes a fresh `Environment`, and `LoadFromRenderSettings`,
// which passes the current one. The numbers, flags and modes copied here have no initialiser of
// their own, so a new field of that kind must be assigned here or be given one, as `setDistortion`
// is.
void SceneLightingData::RenderSettingsData::TakeFrom(const Environment& environment) {
    fog = environment.fog;
    fogColor = environment.fogColor;
    fogDencity = environment.fogDensity;
    fogStartDistance = environment.fogStart;
    fogEndDistance = environment.fogEnd;
    fogMode = environment.fogMode;
    ambientMode = environment.ambientMode;
    ambientSkyColor = environment.ambientSkyColor;
    ambientEquatorColor = environment.ambientEquatorColor;
    ambientGroundColor = environment.ambientGroundColor;
    ambientIntensity = environment.ambientIntensity;
    ambientLight = environment.ambientLight;
    defaultReflectionMode = environment.defaultReflectionMode;
    defaultReflectionResolution = environment.defaultReflectionResolution;
    reflectionBounces = environment.reflectionBounces;
    reflectionIntensity = environment.reflectionIntensity;
    customReflection = environment.customReflection;
    haloStrength = environment.haloStrength;
    flareStrength = environment.flareStrength;
    flareFadeSpeed = environment.flareFadeSpeed;
    skybox = environment.skybox;
}

// Writes every value below, whether or not the file named it. A file that sets only `fog`
// therefore also puts the ambient light and the skybox back to their defaults, and nothing of the
// previous lighting remains in these fields.
void SceneLightingData::RenderSettingsData::ApplyToScene() const {
    Environment& environment = Environment::Get();
    environment.fog = fog;
    environment.fogColor = fogColor;
    environment.fogDensity = fogDencity;
    environment.fogStart = fogStartDistance;
    environment.fogEnd = fogEndDistance;
    environment.fogMode = fogMode;
    environment.ambientMode = ambientMode;
    environment.ambientSkyColor = ambientSkyColor;
    environment.ambientEquatorColor = ambientEquatorColor;
    environment.ambientGroundColor = ambientGroundColor;
    environment.ambientIntensity = ambientIntensity;
    environment.ambientLight = ambientLight;
    environment.skybox = skybox;
}

// The node itself is read as the render settings, with no key around them. The whole record is
// replaced, so nothing that `lighting` held before is merged in.
void engine::Codec<SceneLighting>::Read(const Node& node, SceneLighting& lighting, const References& references) {
    lighting.Data.renderSettingsData = ReadValue<SceneLightingData::RenderSettingsData>(node, references);
}

void SceneLightingLoad::Describe(Schema<SceneLightingLoad>& schema) {
    schema.Field("_lightDataSet", &SceneLightingLoad::_lightDataSet);
}

// With no asset set, the current environment stays as it is.
void SceneLightingLoad::Start() {
    if (_lightDataSet) _lightDataSet->Data.renderSettingsData.ApplyToScene();
}
