#pragma once

#include <string_view>

/// The one GLSL program that every shading is a variant of. A variant defines the name of its `Shading`, and any of
/// SKINNED, TEXTURED, ADDITIVE, LINEAR_FOG and EXPONENTIAL_FOG.
namespace engine::ShaderSource {

extern const std::string_view kCommon;
extern const std::string_view kVertex;
extern const std::string_view kFragment;

}  // namespace engine::ShaderSource
