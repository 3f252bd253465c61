#include "core/stage/SceneLighting.h"

using namespace engine;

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
        .Field("skybox", &RenderSettingsData::skybox);
}

void SceneLightingData::RenderSettingsData::TakeFrom(const Environment& environment) {
    fog = environment.fog;
    fogColor = environment.fogColor;
    fogMode = environment.fogMode;
    fogDencity = environment.fogDensity;
    fogStartDistance = environment.fogStart;
    fogEndDistance = environment.fogEnd;
    ambientMode = environment.ambientMode;
    ambientLight = environment.ambientLight;
    ambientSkyColor = environment.ambientSkyColor;
    ambientEquatorColor = environment.ambientEquatorColor;
    ambientGroundColor = environment.ambientGroundColor;
    ambientIntensity = environment.ambientIntensity;
    skybox = environment.skybox;
}

void SceneLightingData::RenderSettingsData::ApplyToScene() const {
    Environment& environment = Environment::Get();
    environment.fog = fog;
    environment.fogColor = fogColor;
    environment.fogMode = fogMode;
    environment.fogDensity = fogDencity;
    environment.fogStart = fogStartDistance;
    environment.fogEnd = fogEndDistance;
    environment.ambientMode = ambientMode;
    environment.ambientLight = ambientLight;
    environment.ambientSkyColor = ambientSkyColor;
    environment.ambientEquatorColor = ambientEquatorColor;
    environment.ambientGroundColor = ambientGroundColor;
    environment.ambientIntensity = ambientIntensity;
    environment.skybox = skybox;
}

void engine::Codec<SceneLighting>::Read(const Node& node, SceneLighting& lighting, const References& references) {
    lighting.Data.renderSettingsData = ReadValue<SceneLightingData::RenderSettingsData>(node, references);
}

void SceneLightingLoad::Describe(Schema<SceneLightingLoad>& schema) {
    schema.Field("_lightDataSet", &SceneLightingLoad::_lightDataSet);
}

void SceneLightingLoad::Start() {
    if (_lightDataSet) _lightDataSet->Data.renderSettingsData.ApplyToScene();
}
