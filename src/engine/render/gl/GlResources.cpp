/*
 * Keeps OpenGL copies of meshes and textures in step with their originals. Each `Bind` compares
 * the version it last sent with the original's and uploads only on a difference, so binding
 * unchanged contents is cheap. A render texture also gets framebuffers, built when it is first
 * drawn into, and `Resolve` copies their multisampled colour into the texture. Everything works
 * through the context's current bindings, so the order of the bind calls matters throughout.
 */
#include "engine/render/gl/GlResources.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

// With a buffer bound to `GL_ARRAY_BUFFER`, the pointer argument is a byte offset into it. That
// buffer is recorded for the input here, so it must be bound before this call.
void SetInput(GLuint input, int size, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(input);
    glVertexAttribPointer(input, size, type, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

template <class T>
void Fill(GLenum binding, GLuint buffer, std::span<const T> contents, GLenum usage) {
    glBindBuffer(binding, buffer);
    glBufferData(binding, contents.size_bytes(), contents.data(), usage);
}

}  // namespace

void GlMesh::Bind(const Mesh& mesh, GLuint instances, std::uint32_t firstInstance) {
    glBindVertexArray(_layout);
    // The vertex array has to be bound by now, because `Upload` records the index buffer and the
    // inputs in it.
    if (_version != mesh.Version()) Upload(mesh);

    // `Upload` leaves a vertex or weight buffer bound, so the instance buffer is bound after it.
    // The inputs are set on every call because the first instance can differ from draw to draw.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint i = 0; i < sizeof(DrawInstance) / sizeof(Vec4); ++i) {
        SetInput(kInstanceInput + i, 4, GL_FLOAT, sizeof(DrawInstance),
                 firstInstance * sizeof(DrawInstance) + i * sizeof(Vec4));
        glVertexAttribDivisor(kInstanceInput + i, 1);
    }
}

void GlMesh::Upload(const Mesh& mesh) {
    // Read before `_version` is overwritten: 0 means nothing was sent yet. A second upload shows
    // that the mesh changes, so from then on the hint is for streaming.
    const GLenum usage = _version == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    _version = mesh.Version();

    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, mesh.Indices(), usage);
    Fill(GL_ARRAY_BUFFER, _vertices, mesh.Vertices(), usage);
    SetInput(kPositionInput, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetInput(kNormalInput, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    SetInput(kUvInput, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetInput(kColorInput, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
    if (mesh.Weights().empty()) return;

    Fill(GL_ARRAY_BUFFER, _weights, mesh.Weights(), usage);
    // The bytes are not normalized, so joint 7 reaches the shader as 7.0 and converts back to a
    // whole index.
    SetInput(kJointsInput, 4, GL_UNSIGNED_BYTE, sizeof(SkinWeights), offsetof(SkinWeights, joints));
    SetInput(kWeightsInput, 4, GL_FLOAT, sizeof(SkinWeights), offsetof(SkinWeights, weights));
}

void GlTexture::Bind(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, _texture);
    if (_version == texture.Version()) return;
    _version = texture.Version();

    const bool isAlpha = texture.Format() == PixelFormat::Alpha;
    // Rows are packed without gaps. At the default alignment of 4, an alpha row 5 pixels wide
    // would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0,
                 isAlpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().empty() ? nullptr : texture.Pixels().data());
    // The single channel is read back as white with that value as alpha, so the shader needs no
    // case for the format.
    if (isAlpha) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }

    const Sampling& sampling = texture.GetSampling();
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    // The smaller levels are computed from level 0, so this must follow the upload.
    if (sampling.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::CreateTarget(const RenderTexture& texture) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // 8 samples on a device that allows 4 become 4, while 1 becomes 0, which asks for plain
    // storage.
    const int samples = texture.Samples() > 1 ? std::min(texture.Samples(), mostSamples) : 0;
    const auto attach = [&](GLenum attachment, GLuint buffer, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, texture.Width(), texture.Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };

    // Gives the texture its storage before it is attached below.
    Bind(texture);
    Target& target = _target.emplace();
    target.isMultisampled = samples > 1;
    glBindFramebuffer(GL_FRAMEBUFFER, target.resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    if (target.isMultisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, target.sampled);
        attach(GL_COLOR_ATTACHMENT0, target.samples, GL_RGBA8);
    }
    // Depth goes to whichever framebuffer was bound last, the one that is drawn into, so its
    // sample count matches the colour buffer's.
    if (texture.DepthBits() > 0) {
        attach(GL_DEPTH_ATTACHMENT, target.depth,
               texture.DepthBits() > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16);
    }
}

void GlTexture::BindAsTarget(const RenderTexture& texture) {
    if (!_target) CreateTarget(texture);
    glBindFramebuffer(GL_FRAMEBUFFER, _target->isMultisampled ? _target->sampled : _target->resolved);
}

void GlTexture::Resolve(const RenderTexture& texture) {
    BindAsTarget(texture);
    if (!_target->isMultisampled) return;
    const int width = texture.Width();
    const int height = texture.Height();
    // `BindAsTarget` bound the multisampled framebuffer for both reading and drawing. Replacing
    // just the drawing side makes it the source of the copy.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _target->resolved);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _target->resolved);
}

}  // namespace engine
