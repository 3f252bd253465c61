#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

/// Where the light in the shade comes from: the sky material's colours, the three ambient colours, or `ambientLight`
/// from all sides (`Flat` and `Custom`).
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };

/// Where reflections come from: the sky, or a cube map of one's own.
enum class ReflectionMode { Skybox = 0, Custom = 1 };

/// The light and air of the whole world, whichever scenes are loaded. Code may write to it at any time.
struct Environment {
    static Environment& Get() { return Service<Environment>(); }
    static void Describe(Schema<Environment>& schema);

    Quat sunRotation = Euler(50.0f, 35.0f, 0.0f);  ///< The sun shines along its forward axis.
    Color sunColor{0.50f, 0.46f, 0.36f};

    AmbientMode ambientMode = AmbientMode::Trilight;
    Color ambientLight{0.65f, 0.65f, 0.68f};
    Color ambientSkyColor{0.66f, 0.69f, 0.76f};
    Color ambientEquatorColor{0.62f, 0.63f, 0.70f};
    Color ambientGroundColor{0.50f, 0.47f, 0.50f};
    float ambientIntensity = 1.0f;

    Asset<Material> skybox = Material::Plain("Sky");  ///< May be null.

    bool fog = true;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.80f, 0.91f, 0.97f};
    float fogDensity = 0.01f;  ///< For the exponential modes.
    float fogStart = 40.0f;
    float fogEnd = 300.0f;

    // Kept for the stages' lighting records, which take them in and give them back; nothing is drawn with them.
    float haloStrength = 0.5f;
    float flareStrength = 1.0f;
    float flareFadeSpeed = 3.0f;  ///< per second
    ReflectionMode defaultReflectionMode = ReflectionMode::Skybox;
    int defaultReflectionResolution = 128;  ///< pixels
    int reflectionBounces = 1;
    float reflectionIntensity = 1.0f;
    Asset<Texture> customReflection;  ///< A cube map, for `ReflectionMode::Custom`.
};

/// Replaces the world's environment whenever it is enabled. It has the fields of `Environment`.
class SceneEnvironment final : public Component, public Environment {
public:
    static constexpr int kActivationOrder = -50;

    static void Describe(Schema<SceneEnvironment>& schema);

private:
    void OnEnable() override;
};

/// Sets the fog's colour and distances whenever it is enabled, and leaves the switch alone.
class Fog final : public Component {
public:
    static constexpr int kActivationOrder = -49;

    static void Describe(Schema<Fog>& schema);

private:
    void OnEnable() override;

    Color _color;
    float _start = 0.0f;
    float _end = 0.0f;
};

}  // namespace engine
