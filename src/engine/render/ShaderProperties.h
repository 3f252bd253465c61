/*
 * Names the properties beyond the common three, so that code setting a value and code reading it
 * use the same id. Each id is the hash of its exact spelling, so changing a string here cuts it
 * off from values stored under the old one.
 */
#pragma once

#include "engine/render/PropertyBlock.h"

namespace engine {

// The properties that only some shaders read. docs/content/drawing.md says what each does.
inline constexpr PropertyId kSecondColorProperty("_Color0");
inline constexpr PropertyId kRimColorProperty("_RimColor");
inline constexpr PropertyId kCutoffProperty("_Cutoff");
inline constexpr PropertyId kEdgeColorProperty("_EdgeColor");
inline constexpr PropertyId kTilingProperty("_MainTex_ST");
inline constexpr PropertyId kUvOffsetProperty("_UVOffset");
// An id of its own: setting `_UVOffset` does not set this, nor the other way round.
inline constexpr PropertyId kUvOffsetXProperty("_UVOffsetX");
inline constexpr PropertyId kUvOffsetYProperty("_UVOffsetY");
inline constexpr PropertyId kSizeProperty("_Size");
inline constexpr PropertyId kThicknessProperty("_Thickness");
inline constexpr PropertyId kCrestColorProperty("_CrestColor");
inline constexpr PropertyId kWaveHeightProperty("_WaveHeight");
inline constexpr PropertyId kTopColorProperty("_TopColor");
inline constexpr PropertyId kHorizonColorProperty("_HorizonColor");
inline constexpr PropertyId kBottomColorProperty("_BottomColor");

}  // namespace engine
