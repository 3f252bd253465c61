/*
 * Builds triangle meshes in code and keeps their bounds, skin reach and version up to date as they
 * change. The primitives are made of flat faces and turned profiles, which go through the same
 * AddVertex and AddTriangle as other callers use, and Mesh::Of builds each one on first request
 * and then shares it. Skin data must follow the vertices, because SetSkin measures them.
 */
#include "engine/render/Mesh.h"

#include "engine/assets/Names.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// A sphere thus has 9 rings of 17 vertices, 153 in all, and 256 triangles, including those without
// area at the poles.
constexpr int kSegments = 16;
constexpr int kRings = 8;

/// A unit square that faces along `normal`.
void AddFace(Mesh& mesh, const Vec3& center, const Vec3& normal, const Vec3& up) {
    // `normal` and `up` must be unit vectors at right angles, or the face would not be a unit
    // square. For the quad, -z and up give +x as the right.
    const Vec3 right = Cross(normal, up);
    const auto corner = [&](float u, float v) {
        return Vertex{center + right * (u - 0.5f) + up * (0.5f - v), normal, {u, v}};
    };
    mesh.AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

/// Turns a profile about the vertical. It gives (radius, height, outward normal, upward normal) from the top down.
template <class Profile>
void AddTurned(Mesh& mesh, int rings, Profile profile) {
    // Indices start after the vertices already there, so that several surfaces can go into one
    // mesh.
    const auto first = static_cast<std::uint32_t>(mesh.Vertices().size());
    for (int ring = 0; ring <= rings; ++ring) {
        const float v = static_cast<float>(ring) / rings;
        const Vec4 point = profile(v);
        // One vertex more than there are segments: the last lies where the first does, but has u =
        // 1 instead of 0, so the texture does not run backwards across the seam.
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float u = static_cast<float>(segment) / kSegments;
            const Vec3 outward(std::cos(2.0f * kPi * u), 0.0f, std::sin(2.0f * kPi * u));
            mesh.AddVertex({outward * point.x + kUp * point.y, outward * point.z + kUp * point.w, {u, v}});
        }
    }
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < kSegments; ++segment) {
            // With 17 vertices to a ring, the first cell of an empty mesh has top 0 and bottom 17,
            // giving (0, 1, 18) and (0, 18, 17), which face outward.
            const std::uint32_t top = first + ring * (kSegments + 1) + segment;
            const std::uint32_t bottom = top + kSegments + 1;
            mesh.AddTriangle(top, top + 1, bottom + 1);
            mesh.AddTriangle(top, bottom + 1, bottom);
        }
    }
}

Asset<Mesh> Build(Primitive primitive) {
    auto mesh = std::make_shared<Mesh>();
    switch (primitive) {
        case Primitive::Quad: AddFace(*mesh, kZero, -kForward, kUp); break;
        case Primitive::Plane: AddFace(*mesh, kZero, kUp, kForward); break;
        case Primitive::Cube:
            for (const Vec3& side : {kRight, -kRight, kForward, -kForward}) AddFace(*mesh, side * 0.5f, side, kUp);
            // These two need another up direction, since the cross product of kUp with itself is
            // zero.
            for (const Vec3& side : {kUp, -kUp}) AddFace(*mesh, side * 0.5f, side, kForward);
            break;
        case Primitive::Sphere:
            AddTurned(*mesh, kRings, [](float v) {
                const Vec2 normal(std::sin(kPi * v), std::cos(kPi * v));
                return Vec4(normal * 0.5f, normal);
            });
            break;
        case Primitive::Cylinder:
            // Top, wall and bottom are separate surfaces, so the vertices on the rims can have a
            // different normal for each and the edges stay sharp.
            AddTurned(*mesh, 1, [](float v) { return Vec4(0.5f * v, 0.5f, 0.0f, 1.0f); });
            AddTurned(*mesh, 1, [](float v) { return Vec4(0.5f, 0.5f - v, 1.0f, 0.0f); });
            AddTurned(*mesh, 1, [](float v) { return Vec4(0.5f - 0.5f * v, -0.5f, 0.0f, -1.0f); });
            break;
    }
    return mesh;
}

// Indexed by the enumerator's value, so the members of Primitive must count up from zero without
// gaps.
struct PrimitiveMeshes {
    std::array<Asset<Mesh>, EnumMembers<Primitive>().size()> meshes;
};

}  // namespace

const Asset<Mesh>& Mesh::Of(Primitive primitive) {
    Asset<Mesh>& mesh = Service<PrimitiveMeshes>().meshes[static_cast<std::size_t>(primitive)];
    if (mesh == nullptr) mesh = Build(primitive);
    return mesh;
}

void Mesh::Clear() {
    _vertices.clear();
    _indices.clear();
    _joints.clear();
    _weights.clear();
    _bounds = {};
    // The version goes on counting instead of starting over, so a rewritten mesh never repeats an
    // earlier number.
    ++_version;
}

std::uint32_t Mesh::AddVertex(const Vertex& vertex) {
    // The first vertex sets the box; otherwise the default bounds would remain part of it.
    if (_vertices.empty()) _bounds = {vertex.position, vertex.position};
    _bounds.Include(vertex.position);
    _vertices.push_back(vertex);
    ++_version;
    return static_cast<std::uint32_t>(_vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    _indices.insert(_indices.end(), {a, b, c});
    ++_version;
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const std::uint32_t first = AddVertex(a);
    AddVertex(b);
    AddVertex(c);
    AddVertex(d);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void Mesh::SetSkin(std::vector<SkinJoint> joints, std::vector<SkinWeights> weights) {
    _joints = std::move(joints);
    _weights = std::move(weights);
    for (std::size_t i = 0; i < _vertices.size(); ++i) {
        const SkinWeights& skin = _weights.at(i);
        for (int slot = 0; slot < 4; ++slot) {
            // Unused slots name joint 0 by default, and counting them would stretch that joint's
            // reach over vertices it does not move.
            if (skin.weights[slot] <= 0.0f) continue;
            SkinJoint& joint = _joints.at(skin.joints[slot]);
            // The farthest vertex decides: at distances of 0.3 and 0.7 the reach is 0.7.
            // SkinnedMeshRenderer::WorldBounds relies on it to enclose the posed mesh without
            // visiting its vertices.
            joint.reach = std::max(joint.reach, Length(joint.inverseBind * Vec4(_vertices[i].position, 1.0f)));
        }
    }
    ++_version;
}

void Codec<Asset<Mesh>>::Read(const Node& node, Asset<Mesh>& mesh, const References&) {
    if (node.IsNull()) {
        // Names of primitives are tried before paths, so a file called exactly like one cannot be
        // loaded by that name.
        mesh = nullptr;
    } else if (const std::optional<Primitive> primitive = ParseEnum<Primitive>(node.Text())) {
        mesh = Mesh::Of(*primitive);
    } else {
        mesh = Resources::Load<Mesh>(node.Text(), &node);
    }
}

}  // namespace engine
