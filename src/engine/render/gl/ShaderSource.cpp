/*
 * Holds the GLSL text in three pieces: shared declarations, the vertex stage and the fragment
 * stage. Both stages use `scene`, `surface` and `wave`, so the shared piece must come before
 * either. Preprocessor names select the code of a variant, and they must be defined ahead of the
 * text, as must `MAX_JOINTS` for a skinned one. The vertex stage hands on `color`, `uv`, `place`
 * and `depth`, and what `place` means depends on the shading, so the two stages have to be changed
 * together.
 */
#include "engine/render/gl/ShaderSource.h"

// Whatever can be is worked out per vertex: on a software driver every instruction per pixel shows in the frame rate.
namespace engine::ShaderSource {

const std::string_view kCommon = R"glsl(
precision highp float;

layout(std140) uniform SceneBlock {
    mat4 worldToClip;
    mat4 clipToDirection;
    vec4 eye;
    vec4 toSun;
    vec4 sunColor;
    vec4 ambientSky;
    vec4 ambientEquator;
    vec4 ambientGround;
    vec4 fogColor;
    vec4 fogCurve;
    float time;
    float upward;
} scene;

layout(std140) uniform SurfaceBlock {
    vec4 color;
    vec4 emission;
    vec4 accent;
    vec4 horizon;
    vec4 bottom;
    vec4 tiling;
    float size;
    float thickness;
    float cutoff;
    float waveHeight;
} surface;

// A cheap stand-in for a cosine, from 0 to 1 with a period of 1.
vec3 wave(vec3 x) {
    vec3 ramp = abs(fract(x) * 2.0 - 1.0);
    return ramp * ramp * (3.0 - 2.0 * ramp);
}
)glsl";

// Each `mat3x4` holds the three rows of an affine transform, so the vector stands on the left of
// the product. The instance's rows take locations 6 to 8, which puts the tint at 9. In
// `turnNormal`, a scale of 2 along x turns the direction (1, 1, 0) into (1, 2, 0) before
// normalizing, which keeps it perpendicular to the stretched surface; a mirroring transform has
// its sign flipped back. Sky and full-view shapes get z equal to w, which is the far plane.
// Water's swell spans -1 to 1 times `waveHeight`.
const std::string_view kVertex = R"glsl(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec4 inJoints;
layout(location = 5) in vec4 inWeights;
layout(location = 6) in mat3x4 inRows;
layout(location = 9) in vec4 inTint;

out vec4 color;
out vec2 uv;
out vec3 place;  // What the shading's pattern is laid out over.
out float depth;

#ifdef SKINNED
layout(std140) uniform SkinBlock {
    mat3x4 jointRows[MAX_JOINTS];
};
#endif

vec3 light(vec3 normal) {
    vec3 ambient = mix(scene.ambientEquator.rgb, normal.y > 0.0 ? scene.ambientSky.rgb : scene.ambientGround.rgb,
                       abs(normal.y));
    // The sun reaches a little way around, so that facets in the shade still differ.
    float sun = clamp(dot(normal, scene.toSun.xyz) * 0.8 + 0.2, 0.0, 1.0);
    return ambient + scene.sunColor.rgb * sun;
}

// By the cofactors, which stay finite at any scale.
vec3 turnNormal(vec3 normal, mat3x4 rows) {
    vec3 across = cross(rows[1].xyz, rows[2].xyz);
    vec3 turned = normal * mat3(across, cross(rows[2].xyz, rows[0].xyz), cross(rows[0].xyz, rows[1].xyz));
    float handedness = dot(rows[0].xyz, across) < 0.0 ? -1.0 : 1.0;
    return turned * handedness * inversesqrt(max(dot(turned, turned), 1e-30));
}

void main() {
    color = inColor * inTint * surface.color;
    uv = inUv * surface.tiling.xy + surface.tiling.zw;

#if defined(Sky) || defined(FullView)
    gl_Position = vec4(2.0 * inPosition.x, 2.0 * inPosition.y * scene.upward, 1.0, 1.0);
    place = mat3(scene.clipToDirection) * gl_Position.xyw;
    depth = 0.0;
#else
    vec3 position = inPosition;
    vec3 normal = inNormal;
#ifdef SKINNED
    ivec4 joints = ivec4(inJoints);
    mat3x4 skin = jointRows[joints.x] * inWeights.x + jointRows[joints.y] * inWeights.y +
                  jointRows[joints.z] * inWeights.z + jointRows[joints.w] * inWeights.w;
    position = vec4(position, 1.0) * skin;
    normal = turnNormal(normal, skin);
#endif
    position = vec4(position, 1.0) * inRows;
    normal = turnNormal(normal, inRows);
    float grazing = 1.0 - abs(dot(normal, normalize(scene.eye.xyz - position)));
    place = inPosition;

#if defined(Lit) || defined(Dissolve)
    color.rgb = color.rgb * light(normal) + surface.emission.rgb;
#endif
#if defined(Lit)
    color.rgb += surface.accent.rgb * surface.accent.a * grazing * grazing;
#elif defined(Dissolve)
    place = position / surface.size;
#elif defined(Flash)
    color = vec4(surface.color.rgb, surface.color.a * (0.7 + 0.3 * grazing));
    place.x = 0.4 * position.y / surface.size + surface.tiling.z + surface.tiling.w;
#elif defined(Water)
    vec3 swell = wave(vec3(position.xz, position.x + position.z) * vec3(0.071, 0.053, 0.031) + scene.time * 0.17);
    position.y += (dot(swell, vec3(2.0 / 3.0)) - 1.0) * surface.waveHeight;
    // A fall has its pattern running down it.
    place.xy = (position.xz + position.yy) * surface.tiling.xy / (8.0 * surface.size) + surface.tiling.zw;
#endif

    gl_Position = scene.worldToClip * vec4(position, 1.0);
    depth = gl_Position.w;
#endif
}
)glsl";

// Fog comes last so that it covers the finished colour. An additive variant fades its alpha
// instead, since mixing in the fog colour would add that light again. Dissolve squeezes its noise
// into 0.001 to 0.999, so a cutoff of 0 discards nothing and a cutoff of 1 discards everything;
// the edge is at most as wide as the cutoff, so none shows at 0. Ring and distance field divide by
// screen derivatives to keep their edges about a pixel soft at any size. A distance field's alpha
// is a distance with its outline at 0.5, so the plain texture multiply leaves it out.
const std::string_view kFragment = R"glsl(
in vec4 color;
in vec2 uv;
in vec3 place;
in float depth;

out vec4 pixel;

uniform sampler2D mainTexture;

void main() {
    pixel = color;
#if defined(TEXTURED) && !defined(DistanceField)
    pixel *= texture(mainTexture, uv);
#endif

#if defined(Dissolve)
    vec3 warp = wave(place.yzx * 0.63);
    float left = 0.001 + 0.998 * dot(wave(place * 0.9 + warp * 0.6), vec3(1.0 / 3.0)) - surface.cutoff;
    if (left < 0.0) discard;
    if (left < min(0.08, surface.cutoff)) pixel.rgb = surface.accent.rgb;

#elif defined(Water)
    // Every factor of `place` is whole, so that a scroll that wraps from 1 to 0 shows no jump.
    vec3 drift = scene.time * vec3(0.11, -0.07, 0.05);
    vec3 warp = wave(vec3(place.y, place.x, place.x - place.y) + drift);
    vec3 ripples = wave(vec3(place.x + place.y, 2.0 * place.y, place.x - 2.0 * place.y) + warp * 0.55 - drift.zxy);
    float height = dot(ripples, vec3(1.0 / 3.0));
    float nearness = 1.0 / (1.0 + depth * depth * 0.0004);
    float crest = clamp((height - 0.78) * 24.0, 0.0, 1.0) + 0.3 * height;
    pixel.rgb = mix(pixel.rgb, surface.accent.rgb, surface.accent.a * crest * nearness);

#elif defined(Disc) && !defined(TEXTURED)
    vec2 fromCenter = uv * 2.0 - 1.0;
    float inside = clamp((1.0 - dot(fromCenter, fromCenter)) * 1.4, 0.0, 1.0);
    pixel.a *= inside * inside * (3.0 - 2.0 * inside);

#elif defined(Ring)
    // A ring around a dot, both outlined so that they show against anything.
    float radius = length(uv * 2.0 - 1.0);
    float pixelSize = length(vec2(dFdx(uv.x), dFdy(uv.x))) * 2.0;
    float halfWidth = clamp(surface.thickness * 0.5, pixelSize * 0.7, surface.size * 0.5);
    float ring = abs(radius - (surface.size * (1.0 - 2.0 * pixelSize) - halfWidth)) - halfWidth;
    float outside = max(min(ring, radius - 2.0 * pixelSize) / pixelSize + 0.5, 0.0);
    float fill = max(1.0 - outside, 0.0);
    float cover = max(fill, 0.7 * clamp(2.6 - outside, 0.0, 1.0));
    pixel = vec4(pixel.rgb * fill / max(cover, 0.001), pixel.a * cover);

#elif defined(Flash)
    pixel.a *= 0.55 + 0.45 * wave(place.xxx).x;

#elif defined(Sky)
    vec3 direction = normalize(place);
    float lowness = 1.0 - abs(direction.y);
    pixel.rgb *= mix(direction.y > 0.0 ? surface.accent.rgb : surface.bottom.rgb, surface.horizon.rgb,
                     lowness * lowness * lowness);
    float fromSun = 1.0 - dot(direction, scene.toSun.xyz);
    float halo = max(1.0 - fromSun * 12.0, 0.0);
    pixel.rgb += scene.sunColor.rgb * (0.4 * halo * halo * halo + 2.0 * clamp((0.0008 - fromSun) * 8000.0, 0.0, 1.0));
#endif

#if defined(DistanceField) && defined(TEXTURED)
    float field = texture(mainTexture, uv).a - 0.5;
    pixel.a *= clamp(field / max(length(vec2(dFdx(field), dFdy(field))), 0.0001) + 0.5, 0.0, 1.0);
#endif

#if defined(LINEAR_FOG)
    float fog = clamp(depth * scene.fogCurve.x + scene.fogCurve.y, 0.0, 1.0);
#elif defined(EXPONENTIAL_FOG)
    float fog = 1.0 - exp(-depth * (scene.fogCurve.z + depth * scene.fogCurve.w));
#endif
#if (defined(LINEAR_FOG) || defined(EXPONENTIAL_FOG)) && defined(ADDITIVE)
    pixel.a *= 1.0 - fog;
#elif defined(LINEAR_FOG) || defined(EXPONENTIAL_FOG)
    pixel.rgb = mix(pixel.rgb, scene.fogColor.rgb, fog);
#endif
}
)glsl";

}  // namespace engine::ShaderSource
