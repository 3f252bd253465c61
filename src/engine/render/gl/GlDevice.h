#pragma once

#include <array>
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/gl/GlPrograms.h"
#include "engine/render/gl/GlResources.h"

namespace engine {

/// Draws with OpenGL ES 3.0. The context must be current for all of its life.
class GlDevice final : public GraphicsDevice {
public:
    /// Starts a picture that is drawn straight into the window.
    void BeginFrame(const glm::ivec2& size);
    /// Starts a picture that is drawn into a buffer of its own, for `CopyToWindow` or `ReadPixels`.
    void BeginBufferedFrame(const glm::ivec2& size, int samples);
    void CopyToWindow();
    std::unique_ptr<Texture> ReadPixels();

    void Execute(const DrawList& list, const Pass& pass) override;

private:
    void DrawBatch(const Batch& batch, bool isFlipped);
    void SendSkin(std::span<const Mat4> skin);
    template <class T>
    void Send(UniformBlock block, const T& contents);

    GlPrograms _programs;
    GlCache<GlMesh> _meshes;
    GlCache<GlTexture> _textures;
    GlObject<GlKind::Buffer> _instances;
    std::array<GlObject<GlKind::Buffer>, kUniformBlockCount> _uniforms;
    glm::ivec2 _screenSize{1, 1};
    std::unique_ptr<RenderTexture> _screenBuffer;  ///< Null while drawing straight into the window.
};

}  // namespace engine
