/*
 * Carries out draw lists with OpenGL. A frame begins with one of the two `Begin` methods, which
 * decides whether passes without a target of their own go to the window or to `_screenBuffer`.
 * `Execute` then clears, uploads the scene and the instances, and draws batch by batch. Only a
 * buffered frame may end in `CopyToWindow` or `ReadPixels`, as both use that buffer.
 */
#include "engine/render/gl/GlDevice.h"

#include "engine/render/gl/Uniforms.h"

namespace engine {
namespace {

constexpr int kScreenDepthBits = 24;

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

void Apply(const RenderState& state, bool isWindingReversed) {
    // OpenGL writes no depth while the test is disabled. A state that writes without testing
    // therefore keeps it enabled and passes everything with `GL_ALWAYS`.
    Switch(GL_DEPTH_TEST, state.depthTest || state.depthWrite);
    glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.depthWrite);
    Switch(GL_CULL_FACE, !state.doubleSided);
    glFrontFace(isWindingReversed ? GL_CCW : GL_CW);
    Switch(GL_BLEND, state.blend != Blend::Opaque);
    // Alpha has factors of its own so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, state.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    // What blends often lies on a solid surface: an overlay on its own mesh, a shadow on the ground, text on a sign.
    Switch(GL_POLYGON_OFFSET_FILL, state.blend != Blend::Opaque);
    // Negative offsets pull the depth towards the eye, so the overlay passes the test against the
    // surface it lies on.
    glPolygonOffset(-1.0f, -2.0f);
}

// A texture on the draw itself wins over properties. Null selects the variant without texturing.
const Texture* MainTexture(const Draw& draw) {
    if (draw.texture != nullptr) return draw.texture;
    const PropertyBlock* source = draw.SourceOf(kMainTextureProperty);
    return source != nullptr ? source->GetTexture(kMainTextureProperty) : nullptr;
}

ShaderVariant VariantFor(const Draw& draw, bool isTextured) {
    const RenderState& state = draw.material->state;
    const Environment& environment = Environment::Get();
    ShaderVariant variant{.shading = draw.material->GetShader().shading,
                          .isSkinned = !draw.skin.empty(),
                          .isTextured = isTextured,
                          .isAdditive = state.blend == Blend::Additive};
    // Fog needs both the material's consent and the scene's. Otherwise it stays unset and no fog
    // code is compiled in.
    if (state.fog && environment.fog) variant.fog = environment.fogMode;
    return variant;
}

}  // namespace

void GlDevice::BeginFrame(const glm::ivec2& size) {
    _screenSize = size;
    _screenBuffer.reset();
    _meshes.DropUnused();
    _textures.DropUnused();
}

void GlDevice::BeginBufferedFrame(const glm::ivec2& size, int samples) {
    // Compares with the previous frame's size, so `_screenSize` may only be updated afterwards.
    // The buffer is kept while size and samples stay the same.
    if (_screenBuffer == nullptr || size != _screenSize || samples != _screenBuffer->Samples()) {
        _screenBuffer = std::make_unique<RenderTexture>(size.x, size.y, kScreenDepthBits, samples);
    }
    _screenSize = size;
    _meshes.DropUnused();
    _textures.DropUnused();
}

// The blit swaps the target's top and bottom because buffered pictures are drawn upside down. Only
// the draw side is bound here, so `Resolve` must come first and leave the picture bound for
// reading.
void GlDevice::CopyToWindow() {
    _textures[*_screenBuffer].Resolve(*_screenBuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _screenSize.x, _screenSize.y, 0, _screenSize.y, _screenSize.x, 0, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

std::unique_ptr<Texture> GlDevice::ReadPixels() {
    _textures[*_screenBuffer].Resolve(*_screenBuffer);
    auto picture = std::make_unique<Texture>(_screenSize.x, _screenSize.y);
    const std::span<std::uint8_t> pixels = picture->EditPixels();
    // OpenGL returns the bottom row first. As the buffer is upside down, that is the picture's top
    // row, just as `Texture` orders them.
    glReadPixels(0, 0, _screenSize.x, _screenSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Blending may have left alpha below one. Bytes 3, 7, 11 and so on are set to make the picture
    // opaque.
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    return picture;
}

template <class T>
void GlDevice::Send(UniformBlock block, const T& contents) {
    // Also binds the buffer to the general target that the next call fills. `block` is the binding
    // point too, which `GlPrograms` connects to the shader's block. The bytes go up as they are,
    // so the layout of `T` must match that block.
    glBindBufferBase(GL_UNIFORM_BUFFER, block, _uniforms[block]);
    glBufferData(GL_UNIFORM_BUFFER, sizeof contents, &contents, GL_STREAM_DRAW);
}

void GlDevice::Execute(const DrawList& list, const Pass& pass) {
    const RenderTexture* target = pass.target != nullptr ? pass.target : _screenBuffer.get();
    if (target != nullptr) {
        _textures[*target].BindAsTarget(*target);
        glViewport(0, 0, target->Width(), target->Height());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, _screenSize.x, _screenSize.y);
    }

    const Color clear = pass.clearColor.value_or(kClear);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    // `glClear` obeys the depth mask, which the last draw may have turned off.
    glDepthMask(GL_TRUE);
    // Without a clear colour the pass draws over the picture that is already there.
    glClear(GL_DEPTH_BUFFER_BIT | (pass.clearColor ? GL_COLOR_BUFFER_BIT : 0));

    const bool isFlipped = target != nullptr;
    Send(kSceneBlock, SceneUniforms(list.GetView(), isFlipped));
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    glBufferData(GL_ARRAY_BUFFER, list.Instances().size_bytes(), list.Instances().data(), GL_STREAM_DRAW);
    for (const Batch& batch : list.Batches()) DrawBatch(batch, isFlipped);

    // The frame's own buffer waits for `CopyToWindow` or `ReadPixels`, since more passes may still
    // draw into it.
    if (pass.target != nullptr) _textures[*target].Resolve(*target);
}

void GlDevice::DrawBatch(const Batch& batch, bool isFlipped) {
    const Draw& draw = *batch.draw;
    const SurfaceUniforms surface(draw);
    // Wholly transparent, so blending would leave the colour unchanged. An opaque draw ignores
    // alpha and goes on.
    if (draw.material->state.blend != Blend::Opaque && surface.color.a <= 0.0f) return;

    const Texture* texture = MainTexture(draw);
    if (texture != nullptr) _textures[*texture].Bind(*texture);
    _programs.Use(VariantFor(draw, texture != nullptr));
    // Flipping the picture and mirroring the object each reverse the winding; together they cancel
    // out.
    Apply(draw.material->state, isFlipped != draw.IsMirrored());
    Send(kSurfaceBlock, surface);
    if (!draw.skin.empty()) SendSkin(draw.skin);

    // OpenGL ES 3.0 cannot start a draw at a later instance, so the binding takes the first one.
    _meshes[*draw.mesh].Bind(*draw.mesh, _instances, batch.firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, draw.indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(draw.firstIndex * sizeof(std::uint32_t)),
                            batch.instanceCount);
}

void GlDevice::SendSkin(std::span<const Mat4> skin) {
    std::array<glm::mat3x4, Mesh::kMaxJoints> rows;
    // Transposing puts the rows in columns, of which the first three are kept. The fourth row of
    // an affine matrix is always (0, 0, 0, 1), so a joint takes 48 bytes instead of 64.
    for (std::size_t i = 0; i < std::min(skin.size(), rows.size()); ++i) rows[i] = glm::transpose(skin[i]);
    Send(kSkinBlock, rows);
}

}  // namespace engine
