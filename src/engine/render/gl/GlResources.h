#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

/// The vertex inputs, as the shader source numbers them. A `DrawInstance` takes four from `kInstanceInput` on.
enum VertexInput : GLuint {
    kPositionInput,
    kNormalInput,
    kUvInput,
    kColorInput,
    kJointsInput,
    kWeightsInput,
    kInstanceInput,
};

/// The device's copy of a mesh.
class GlMesh {
public:
    /// Sends `mesh` first if it has changed. The instance inputs are taken from `instances`, from `firstInstance` on.
    void Bind(const Mesh& mesh, GLuint instances, std::uint32_t firstInstance);

private:
    void Upload(const Mesh& mesh);

    GlObject<GlKind::VertexArray> _layout;
    GlObject<GlKind::Buffer> _vertices;
    GlObject<GlKind::Buffer> _weights;
    GlObject<GlKind::Buffer> _indices;
    std::uint64_t _version = 0;
};

/// The device's copy of a texture, and for a render texture the buffers to draw into.
class GlTexture {
public:
    /// Sends `texture` first if it has changed.
    void Bind(const Texture& texture);
    void BindAsTarget(const RenderTexture& texture);
    /// Gathers the samples drawn so far into the texture, and leaves that bound for reading.
    void Resolve(const RenderTexture& texture);

private:
    struct Target {
        GlObject<GlKind::Framebuffer> resolved;
        GlObject<GlKind::Framebuffer> sampled;
        GlObject<GlKind::Renderbuffer> samples;
        GlObject<GlKind::Renderbuffer> depth;
        bool isMultisampled = false;
    };

    void CreateTarget(const RenderTexture& texture);

    GlObject<GlKind::Texture> _texture;
    std::optional<Target> _target;
    std::uint64_t _version = 0;
};

/// Keeps a `Copy` on the device for each original, for as long as that lives.
template <class Copy>
class GlCache {
public:
    Copy& operator[](const Tracked& original) {
        Entry& entry = _entries[&original];
        if (entry.life != original.GetLife()) {
            entry.life = original.GetLife();
            entry.copy.emplace();
        }
        return *entry.copy;
    }

    void DropUnused() {
        std::erase_if(_entries, [](const auto& item) { return !item.second.life.IsAlive(); });
    }

private:
    struct Entry {
        Life life;
        std::optional<Copy> copy;
    };

    std::unordered_map<const Tracked*, Entry> _entries;
};

}  // namespace engine
