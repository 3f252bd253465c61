/*
 * Gathers the values the shader reads from its two uniform blocks. `SceneUniforms` combines a view
 * with the current environment and time, and `SurfaceUniforms` resolves the properties of one
 * draw, with a fallback for each that is not set. Some slots are shared or precomputed, so their
 * meaning is settled here and in the shader source together.
 */
#include "engine/render/gl/Uniforms.h"

#include "engine/render/DrawList.h"
#include "engine/render/Environment.h"
#include "engine/render/ShaderProperties.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// The least distance between fog start and end, so that equal or reversed ends give a steep step
// instead of a division by zero.
constexpr float kThinnestFog = 0.001f;
constexpr Color kEmberColor{1.0f, 0.55f, 0.15f};
constexpr Color kFoamColor{1.0f, 1.0f, 1.0f, 0.35f};

/// From above, from the side and from below.
std::array<Color, 3> AmbientColors(const Environment& environment) {
    if (environment.ambientMode == AmbientMode::Trilight) {
        return {environment.ambientSkyColor, environment.ambientEquatorColor, environment.ambientGroundColor};
    }
    // Skybox mode without a skybox falls through to the flat colour below.
    if (environment.ambientMode == AmbientMode::Skybox && environment.skybox != nullptr) {
        const Material& sky = *environment.skybox;
        return {sky.GetColor(kTopColorProperty), sky.GetColor(kHorizonColorProperty),
                sky.GetColor(kBottomColorProperty)};
    }
    return {environment.ambientLight, environment.ambientLight, environment.ambientLight};
}

Vec4 FogCurve(const Environment& environment) {
    // Fog from 10 to 110 gives a slope of 0.01 and an offset of -0.1, so depth 60 is half fogged.
    // Squared fog of density 0.02 puts 0.0004 in w, and at depth 50 the exponent is 1, about 63%
    // fog.
    const float slope = 1.0f / std::max(environment.fogEnd - environment.fogStart, kThinnestFog);
    const float density = environment.fogDensity;
    const bool isSquared = environment.fogMode == FogMode::ExponentialSquared;
    return {slope, -environment.fogStart * slope, isSquared ? 0.0f : density, isSquared ? density * density : 0.0f};
}

}  // namespace

SceneUniforms::SceneUniforms(const View& view, bool isFlipped) {
    const Environment& environment = Environment::Get();
    upward = isFlipped ? -1.0f : 1.0f;
    // The flip is multiplied on the left, so it acts on clip space, after the projection.
    worldToClip = ComposeMatrix(kZero, kIdentity, {1.0f, upward, 1.0f}) * view.worldToClip;
    // glm stores columns, so the transpose makes the rows addressable. Rows x, y and w without
    // their translation map a direction to (x, y, w), and the inverse leads back from the screen.
    // The flip is included, matching the flipped position the shader feeds in.
    const Mat4 rows = glm::transpose(worldToClip);
    clipToDirection = glm::inverse(glm::transpose(glm::mat3(Vec3(rows[0]), Vec3(rows[1]), Vec3(rows[3]))));
    eye = Vec4(view.position, 1.0f);
    toSun = Vec4(environment.sunRotation * -kForward, 0.0f);
    sunColor = environment.sunColor;
    const auto [sky, equator, ground] = AmbientColors(environment);
    ambientSky = sky * environment.ambientIntensity;
    ambientEquator = equator * environment.ambientIntensity;
    ambientGround = ground * environment.ambientIntensity;
    fogColor = environment.fogColor;
    fogCurve = FogCurve(environment);
    time = Time::Now();
}

SurfaceUniforms::SurfaceUniforms(const Draw& draw) {
    // A null source means that nothing sets the property for this draw.
    const auto readColor = [&](PropertyId id, const Color& fallback) {
        const PropertyBlock* source = draw.SourceOf(id);
        return source != nullptr ? source->GetColor(id) : fallback;
    };
    const auto readVector = [&](PropertyId id, const Vec4& fallback) {
        const PropertyBlock* source = draw.SourceOf(id);
        return source != nullptr ? source->GetVector(id) : fallback;
    };
    const auto readFloat = [&](PropertyId id, float fallback) { return readVector(id, Vec4(fallback)).x; };

    color = readColor(kColorProperty, kWhite) * readColor(kSecondColorProperty, kWhite);
    emission = readColor(kEmissionColorProperty, kClear);
    // One slot serves all shadings, so each case must agree with how that shading's code uses
    // `accent`.
    switch (draw.material->GetShader().shading) {
        case Shading::Dissolve: accent = readColor(kEdgeColorProperty, kEmberColor); break;
        case Shading::Water: accent = readColor(kCrestColorProperty, kFoamColor); break;
        case Shading::Sky: accent = readColor(kTopColorProperty, kWhite); break;
        default: accent = readColor(kRimColorProperty, kClear); break;
    }
    horizon = readColor(kHorizonColorProperty, kWhite);
    bottom = readColor(kBottomColorProperty, kWhite);

    const Vec4 scroll = readVector(kUvOffsetProperty, {});
    tiling = readVector(kTilingProperty, {1.0f, 1.0f, 0.0f, 0.0f});
    // Offsets add up: 0.25 from the tiling, 0.5 from the scroll and 0.1 from the single property
    // make 0.85. Only z and w of the scroll count.
    tiling.z += scroll.z + readFloat(kUvOffsetXProperty, 0.0f);
    tiling.w += scroll.w + readFloat(kUvOffsetYProperty, 0.0f);

    // The shader divides by the size, hence 1 as its fallback.
    size = readFloat(kSizeProperty, 1.0f);
    thickness = readFloat(kThicknessProperty, 0.0f);
    cutoff = readFloat(kCutoffProperty, 0.0f);
    waveHeight = readFloat(kWaveHeightProperty, 0.0f);
}

}  // namespace engine
