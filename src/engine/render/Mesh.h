#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Ref.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;  ///< (0, 0) is a texture's top left.
    Color color = kWhite;
};

/// The joints that move one vertex. The weights add up to 1.
struct SkinWeights {
    std::array<std::uint8_t, 4> joints{};
    Vec4 weights;
};

/// A bone as a skinned mesh knows it.
struct SkinJoint {
    std::string name;
    Mat4 inverseBind;    ///< From the mesh's space to the joint's.
    float reach = 0.0f;  ///< How far from the joint its vertices lie, in the joint's space.
};

/// Each fits a unit cube around the origin. The quad faces -z and the plane faces up.
enum class Primitive { Quad, Plane, Cube, Sphere, Cylinder };

/// Triangles, loaded from a glTF file or built in code. A triangle's front is the side from which it winds clockwise,
/// which is where `Cross(b - a, c - a)` points.
class Mesh final : public Tracked {
public:
    static constexpr std::array<std::string_view, 2> kExtensions{".glb", ".gltf"};
    static constexpr std::size_t kMaxJoints = 64;

    /// Merges all that the file's scene shows into one mesh.
    static std::shared_ptr<Mesh> Load(const AssetFile& file);
    static const Asset<Mesh>& Of(Primitive primitive);

    Mesh() = default;
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// Keeps the memory, so a mesh that is rewritten every frame allocates nothing.
    void Clear();
    /// Returns the vertex's index.
    std::uint32_t AddVertex(const Vertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// The corners go clockwise, seen from the front.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// After the vertices, with one entry of `weights` for each.
    void SetSkin(std::vector<SkinJoint> joints, std::vector<SkinWeights> weights);

    std::span<const Vertex> Vertices() const { return _vertices; }
    /// Three for each triangle.
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const SkinJoint> Joints() const { return _joints; }
    std::span<const SkinWeights> Weights() const { return _weights; }
    const Bounds& GetBounds() const { return _bounds; }
    /// Changes whenever the mesh does.
    std::uint64_t Version() const { return _version; }

private:
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<SkinJoint> _joints;
    std::vector<SkinWeights> _weights;
    Bounds _bounds;
    std::uint64_t _version = 1;
};

/// A model's content path, or the name of a `Primitive`.
template <>
struct Codec<Asset<Mesh>> {
    static void Read(const Node& node, Asset<Mesh>& mesh, const References&);
};

}  // namespace engine
