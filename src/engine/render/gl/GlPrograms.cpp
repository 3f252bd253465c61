/*
 * Builds one program for each combination of shading and features, the first time a draw needs it.
 * The features become `#define` lines ahead of shared source text, both stages are compiled and
 * linked, and the uniform blocks are tied to the binding points that `GlDevice` fills. Later uses
 * find the program by its variant.
 */
#include "engine/render/gl/GlPrograms.h"

#include "engine/assets/Names.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/ShaderSource.h"

namespace engine {
namespace {

// The position in this array is the binding point, so the order must agree with `UniformBlock`.
constexpr std::array<const char*, kUniformBlockCount> kBlockNames{"SceneBlock", "SurfaceBlock", "SkinBlock"};

std::string Preamble(const ShaderVariant& variant) {
    // GLSL ES requires `#version` on the very first line, so nothing may be put before it.
    std::string text = fmt::format("#version 300 es\n#define {}\n#define MAX_JOINTS {}\n", EnumName(variant.shading),
                                   Mesh::kMaxJoints);
    if (variant.isSkinned) text += "#define SKINNED\n";
    if (variant.isTextured) text += "#define TEXTURED\n";
    if (variant.isAdditive) text += "#define ADDITIVE\n";
    // Unset fog adds no define; any mode but `Linear` counts as exponential.
    if (variant.fog) text += variant.fog == FogMode::Linear ? "#define LINEAR_FOG\n" : "#define EXPONENTIAL_FOG\n";
    return text.append(ShaderSource::kCommon);
}

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Deletion is put off while the shader is attached, so the queries below may still use it.
    glDeleteShader(shader);  // It lives on with the program.

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == GL_TRUE) return;
    // Zeroed and passed with its size, so a longer log is cut to 1023 characters and still ends in
    // a null.
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("the graphics driver rejected a shader: {}", log.data()));
}

void Link(GLuint program, const ShaderVariant& variant) {
    // Both stages get the same preamble, so that what the vertex stage passes on matches what the
    // fragment stage expects.
    AttachStage(program, GL_VERTEX_SHADER, Preamble(variant).append(ShaderSource::kVertex));
    AttachStage(program, GL_FRAGMENT_SHADER, Preamble(variant).append(ShaderSource::kFragment));
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked != GL_TRUE) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("the graphics driver could not link a shader: {}", log.data()));
    }

    for (GLuint binding = 0; binding < kUniformBlockCount; ++binding) {
        const GLuint block = glGetUniformBlockIndex(program, kBlockNames[binding]);
        // GLSL ES 3.00 cannot state a block's binding in the source, so it is set here, once per
        // program. A block that the variant does not use has no index and is skipped.
        if (block != GL_INVALID_INDEX) glUniformBlockBinding(program, block, binding);
    }
}

}  // namespace

void GlPrograms::Use(const ShaderVariant& variant) {
    // Creates the program object only for a new variant, whose first draw thus also pays for
    // compiling.
    const auto [entry, isNew] = _programs.try_emplace(variant);
    if (isNew) Link(entry->second, variant);
    glUseProgram(entry->second);
}

}  // namespace engine
