#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

struct Draw;
struct View;

/// What is the same for a whole pass. It mirrors `SceneBlock` in the shader source.
struct SceneUniforms {
    /// `isFlipped` turns the picture upside down, which is how a texture's rows are stored.
    SceneUniforms(const View& view, bool isFlipped);

    Mat4 worldToClip;
    Mat4 clipToDirection;  ///< From (x, y, 1) on the screen to the world direction seen there.
    Vec4 eye;
    Vec4 toSun;
    Color sunColor;
    Color ambientSky;
    Color ambientEquator;
    Color ambientGround;
    Color fogColor;
    Vec4 fogCurve;  ///< Depth times x plus y is the linear fog; times z and, squared, w give the exponent.
    float time;
    float upward;  ///< -1 when flipped
    Vec2 padding;
};

/// What a material and a property block say. It mirrors `SurfaceBlock` in the shader source.
struct SurfaceUniforms {
    explicit SurfaceUniforms(const Draw& draw);

    Color color;
    Color emission;
    Color accent;  ///< The rim, the burning edge, the wave crests or the top of the sky.
    Color horizon;
    Color bottom;
    Vec4 tiling;  ///< Scale and offset of the texture coordinates.
    float size;
    float thickness;
    float cutoff;
    float waveHeight;
};

}  // namespace engine
