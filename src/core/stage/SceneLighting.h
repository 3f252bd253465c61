#pragma once

#include "engine/Engine.h"
#include "engine/render/Environment.h"

/// A scene's fog, ambient light and sky. What a file leaves out has the engine's default.
struct SceneLightingData {
    struct RenderSettingsData {
        static void Describe(engine::Schema<RenderSettingsData>& schema);

        RenderSettingsData() { TakeFrom(engine::Environment()); }

        void LoadFromRenderSettings() { TakeFrom(engine::Environment::Get()); }
        void ApplyToScene() const;

        bool fog;
        engine::Color fogColor;
        engine::FogMode fogMode;
        float fogDencity;
        float fogStartDistance;
        float fogEndDistance;
        engine::AmbientMode ambientMode;
        engine::Color ambientLight;
        engine::Color ambientSkyColor;
        engine::Color ambientEquatorColor;
        engine::Color ambientGroundColor;
        float ambientIntensity;
        engine::Asset<engine::Material> skybox;
        // Kept as recorded: taken in and given back, never applied.
        float haloStrength;
        float flareStrength;
        float flareFadeSpeed;
        engine::Asset<engine::Texture> haloTexture;  ///< Neither taken in nor applied; only a file sets it.
        engine::Asset<engine::Texture> spotCookie;   ///< Neither taken in nor applied; only a file sets it.
        engine::Asset<engine::Texture> customReflection;
        engine::ReflectionMode defaultReflectionMode;
        int defaultReflectionResolution;
        int reflectionBounces;
        float reflectionIntensity;
        bool setDistortion = false;  ///< Neither taken in nor applied; only a file sets it.

    private:
        void TakeFrom(const engine::Environment& environment);
    };

    RenderSettingsData renderSettingsData;
};

/// The asset that holds a `SceneLightingData`. Its file is simply the map of the render settings.
struct SceneLighting {
    SceneLightingData Data;
};

template <>
struct engine::Codec<SceneLighting> {
    static void Read(const Node& node, SceneLighting& lighting, const References& references);
};

/// Imposes a stored lighting when it starts, whichever of the stage's scenes set the lighting before.
class SceneLightingLoad : public engine::Component {
public:
    static void Describe(engine::Schema<SceneLightingLoad>& schema);

private:
    void Start() override;

    engine::Asset<SceneLighting> _lightDataSet;
};
