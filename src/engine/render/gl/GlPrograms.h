#pragma once

#include <map>
#include <optional>

#include "engine/render/Environment.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

/// Where the shader source's uniform blocks are bound.
enum UniformBlock : GLuint { kSceneBlock, kSurfaceBlock, kSkinBlock, kUniformBlockCount };

/// What the shader source is compiled for.
struct ShaderVariant {
    Shading shading;
    bool isSkinned;
    bool isTextured;
    bool isAdditive;
    std::optional<FogMode> fog;

    auto operator<=>(const ShaderVariant&) const = default;
};

/// The variants of the shader source, each compiled when it is first needed.
class GlPrograms {
public:
    /// Throws `std::runtime_error` when the driver rejects it.
    void Use(const ShaderVariant& variant);

private:
    std::map<ShaderVariant, GlObject<GlKind::Program>> _programs;
};

}  // namespace engine
