/*
 * Reads a glTF or GLB file, walks the nodes of one scene and bakes their meshes into a single
 * `Mesh`, changing handedness on the way. Each primitive adds its vertices first and then its
 * triangles, whose indices are shifted past the vertices already there. Skin weights pile up
 * beside the vertices and are handed over at the end, once they can be checked against the skin's
 * joints. Accessor data passes through `ReadAccessor`, which checks it against its buffer, and bad
 * input ends the import through `AssetFile::Fail`.
 */
#include <cstring>

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

/// Between glTF's right-handed space and ours, either way.
const Mat4 kMirror(glm::mat3(-1, 0, 0, 0, 1, 0, 0, 0, 1));

// The sRGB curve: linear 0.5 becomes about 0.735. The small straight part near black also takes
// zero and negative values, which `pow` would not handle well.
float ToDisplay(float linear) {
    return linear <= 0.0031308f ? 12.92f * linear : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}

template <class T>
double ReadComponent(const unsigned char* bytes, bool isNormalized) {
    T value;
    // Copied because the bytes may not be aligned for `T`.
    std::memcpy(&value, bytes, sizeof value);
    // Normalised integers become fractions of their type's maximum: an unsigned byte of 51 gives
    // 0.2.
    return std::is_integral_v<T> && isNormalized ? static_cast<double>(value) / std::numeric_limits<T>::max() : value;
}

double ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadComponent<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadComponent<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadComponent<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadComponent<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadComponent<std::uint32_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadComponent<float>(bytes, false);
        // An unknown type gives NaN, which `ReadAccessor` rejects as damage.
        default: return NAN;
    }
}

Mat4 LocalMatrix(const tinygltf::Node& node) {
    // glTF and glm both store matrices by columns, so the 16 numbers need no transposing. Without
    // a matrix, each missing part of the pose takes its neutral value.
    if (node.matrix.size() == 16) return Mat4(glm::make_mat4(node.matrix.data()));
    const std::vector<double>& turn = node.rotation;
    return ComposeMatrix(node.translation.size() == 3 ? Vec3(glm::make_vec3(node.translation.data())) : kZero,
                         turn.size() == 4 ? Quat(glm::dquat(turn[3], turn[0], turn[1], turn[2])) : kIdentity,
                         node.scale.size() == 3 ? Vec3(glm::make_vec3(node.scale.data())) : kOne);
}

/// The contents of an accessor.
struct Table {
    // Numbers per row. It starts at 1 so that `Rows` can divide even in an empty table.
    std::size_t width = 1;
    std::vector<double> numbers;

    std::size_t Rows() const { return numbers.size() / width; }
    /// What the table lacks comes from `fallback`.
    Vec4 Row(std::size_t row, Vec4 fallback = {}) const {
        // An absent attribute is a table without rows, so every vertex gets the fallback.
        if (row >= Rows()) return fallback;
        // Columns beyond the table's width keep the fallback: an RGB colour read over white has an
        // alpha of 1.
        for (std::size_t i = 0; i < std::min<std::size_t>(width, 4); ++i) fallback[i] = numbers[row * width + i];
        return fallback;
    }
};

/// Merges a glTF file into one mesh, trusting none of its indices or sizes.
class GltfImporter {
public:
    // Both are held by reference and must outlive the importer. The mesh must start empty, or the
    // weights would not line up with its vertices.
    GltfImporter(const AssetFile& file, Mesh& mesh) : _file(file), _mesh(mesh) {}

    void Import() {
        Parse();
        // Must come before the walk, which indexes this list by node.
        _wasVisited.resize(_model.nodes.size());
        // A file without a default scene has -1 here, and its first scene is taken.
        for (const int root : At(_model.scenes, std::max(_model.defaultScene, 0), "scene").nodes) AddNode(root, Mat4());
        if (_mesh.Indices().empty()) _file.Fail("the model has no triangles");
        // Only after the walk are the skin in use and all the vertex weights known.
        if (_skin >= 0) AddSkin(At(_model.skins, _skin, "skin"));
    }

private:
    template <class T>
    const T& At(const std::vector<T>& list, int index, std::string_view what) const {
        // `Fail` must not return, since the next line would use the rejected index.
        if (index < 0 || index >= std::ssize(list)) _file.Fail(fmt::format("the model has no {} {}", what, index));
        return list[index];
    }

    void Parse() {
        const std::string bytes = _file.ReadBytes();
        const auto size = static_cast<unsigned>(bytes.size());
        const std::string folder = _file.Path().parent_path().string();
        tinygltf::TinyGLTF parser;
        // Textures come from our materials, so the file's own images are not decoded.
        parser.SetImageLoader([](auto...) { return true; }, nullptr);
        std::string error;
        std::string warning;
        const bool isParsed =
            _file.Path().extension() == ".glb"
                ? parser.LoadBinaryFromMemory(&_model, &error, &warning,
                                              reinterpret_cast<const unsigned char*>(bytes.data()), size, folder)
                : parser.LoadASCIIFromString(&_model, &error, &warning, bytes.data(), size, folder);
        // Only the first line of the parser's message is kept.
        if (!isParsed) _file.Fail("not a valid glTF model: " + error.substr(0, error.find('\n')));
    }

    // Widens every number to double, whatever its stored type, so that callers handle one kind of
    // table.
    Table ReadAccessor(int index) const {
        const tinygltf::Accessor& accessor = At(_model.accessors, index, "accessor");
        if (accessor.sparse.isSparse) _file.Fail("sparse accessors are not supported");
        const tinygltf::BufferView& view = At(_model.bufferViews, accessor.bufferView, "buffer view");
        const std::vector<unsigned char>& data = At(_model.buffers, view.buffer, "buffer").data;
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        if (width <= 0 || size <= 0 || stride <= 0 || accessor.count == 0 ||
            std::max({accessor.count, view.byteOffset, accessor.byteOffset}) > data.size() ||
            start + (accessor.count - 1) * stride + width * size > data.size()) {
            _file.Fail(fmt::format("accessor {} does not fit its buffer", index));
        }

        Table table{static_cast<std::size_t>(width)};
        table.numbers.reserve(accessor.count * width);
        for (std::size_t row = 0; row < accessor.count; ++row) {
            for (int column = 0; column < width; ++column) {
                table.numbers.push_back(ReadComponent(&data[start + row * stride + column * size], accessor));
                if (!std::isfinite(table.numbers.back())) _file.Fail(fmt::format("accessor {} is damaged", index));
            }
        }
        return table;
    }

    Table ReadAttribute(const tinygltf::Primitive& primitive, const std::string& name) const {
        const auto found = primitive.attributes.find(name);
        return found != primitive.attributes.end() ? ReadAccessor(found->second) : Table();
    }

    void AddNode(int index, const Mat4& parent) {
        const tinygltf::Node& node = At(_model.nodes, index, "node");
        // A cycle in the hierarchy would otherwise recurse without end. The mark is set before the
        // children are visited, so a node that leads back to itself is caught.
        if (_wasVisited[index]) _file.Fail(fmt::format("node {} is used twice", index));
        _wasVisited[index] = true;

        const Mat4 matrix = parent * LocalMatrix(node);
        if (node.mesh >= 0) {
            // The mesh holds one skin, so all skinned nodes must name the same one. Nodes without
            // a skin, at -1, are let through and leave `_skin` as it is.
            if (node.skin >= 0 && _skin >= 0 && node.skin != _skin) _file.Fail("the model has more than one skin");
            _skin = std::max(_skin, node.skin);
            // glTF has a skinned mesh placed by its joints alone.
            const Mat4 toOurs = node.skin >= 0 ? kMirror : kMirror * matrix;
            for (const tinygltf::Primitive& primitive : At(_model.meshes, node.mesh, "mesh").primitives) {
                if (primitive.mode != TINYGLTF_MODE_TRIANGLES) _file.Fail("only triangle lists are supported");
                // Taken before the vertices are added: the primitive counts its indices from 0,
                // and this is where its vertices begin in the merged mesh.
                const std::size_t first = _mesh.Vertices().size();
                AddVertices(primitive, toOurs);
                // `kMirror` alone has a determinant of -1, so an ordinary node has its winding
                // swapped. A node that itself mirrors makes the determinant positive, and its
                // triangles keep their order.
                AddTriangles(primitive, first, glm::determinant(toOurs) < 0.0f);
            }
        }
        for (const int child : node.children) AddNode(child, matrix);
    }

    void AddVertices(const tinygltf::Primitive& primitive, const Mat4& matrix) {
        const Table positions = ReadAttribute(primitive, "POSITION");
        const Table normals = ReadAttribute(primitive, "NORMAL");
        const Table uvs = ReadAttribute(primitive, "TEXCOORD_0");
        const Table colors = ReadAttribute(primitive, "COLOR_0");
        const Table joints = ReadAttribute(primitive, "JOINTS_0");
        const Table weights = ReadAttribute(primitive, "WEIGHTS_0");
        // Four columns and no rows, so a primitive without a material reads as white.
        Table baseColor{4};
        if (primitive.material >= 0) {
            baseColor.numbers =
                At(_model.materials, primitive.material, "material").pbrMetallicRoughness.baseColorFactor;
        }
        // The inverse transpose keeps normals at right angles to their surfaces under uneven
        // scaling, where the plain matrix would tilt them.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));

        // Positions set the number of vertices. Shorter or absent attributes fall back row by row:
        // normals to up, texture coordinates to zero, colours to white.
        for (std::size_t i = 0; i < positions.Rows(); ++i) {
            // The colours are multiplied while still linear and converted only afterwards. Alpha
            // is not a light value and stays unconverted.
            const Vec4 color = colors.Row(i, Vec4(1.0f)) * baseColor.Row(0, Vec4(1.0f));
            _mesh.AddVertex({matrix * Vec4(Vec3(positions.Row(i)), 1.0f),
                             Normalized(normalMatrix * Vec3(normals.Row(i, Vec4(kUp, 0.0f)))),
                             uvs.Row(i),
                             {ToDisplay(color.r), ToDisplay(color.g), ToDisplay(color.b), color.a}});
            // One entry for each vertex, skinned or not, to keep both lists in step.
            _weights.push_back(MakeWeights(joints.Row(i), weights.Row(i)));
        }
    }

    static SkinWeights MakeWeights(const Vec4& joints, const Vec4& weights) {
        SkinWeights result;
        for (int slot = 0; slot < 4; ++slot) {
            // A slot without weight may name any joint, so its number is ignored and cannot fail
            // the check in `AddSkin`.
            if (weights[slot] <= 0.0f) continue;
            // The clamp comes before the cast, as converting a float outside the byte's range is
            // undefined.
            result.joints[slot] = static_cast<std::uint8_t>(Clamp(joints[slot], 0.0f, 255.0f));
            result.weights[slot] = weights[slot];
        }
        const float total = glm::dot(result.weights, Vec4(1.0f));
        // Scales the weights to a sum of 1: a weight of 0.2 in a total of 0.8 becomes 0.25. A
        // vertex without weights follows its first slot fully.
        result.weights = total > 0.0f ? result.weights / total : Vec4(1.0f, 0.0f, 0.0f, 0.0f);
        return result;
    }

    void AddTriangles(const tinygltf::Primitive& primitive, std::size_t firstVertex, bool isMirrored) {
        const std::size_t vertexCount = _mesh.Vertices().size() - firstVertex;
        const bool isIndexed = primitive.indices >= 0;
        const Table indices = isIndexed ? ReadAccessor(primitive.indices) : Table();
        // Gives the mesh index of a corner. The check uses the primitive's own numbering, before
        // the shift, so a triangle cannot reach another primitive's vertices.
        const auto corner = [&](std::size_t i) {
            const double index = isIndexed ? indices.numbers[i] : i;
            if (index < 0 || index >= vertexCount) _file.Fail("a triangle names a vertex that does not exist");
            return static_cast<std::uint32_t>(firstVertex + index);
        };
        // Without indices, the vertices form triangles in the order they are stored.
        const std::size_t count = isIndexed ? indices.numbers.size() : vertexCount;
        // Leftover corners are dropped: 7 indices make 2 triangles. Adding to `i` avoids `count -
        // 2`, which would wrap around for an empty list.
        for (std::size_t i = 0; i + 2 < count; i += 3) {
            // Swapping the last two corners reverses the winding: 0, 1, 2 becomes 0, 2, 1.
            _mesh.AddTriangle(corner(i), corner(isMirrored ? i + 2 : i + 1), corner(isMirrored ? i + 1 : i + 2));
        }
    }

    void AddSkin(const tinygltf::Skin& skin) {
        if (skin.joints.size() > Mesh::kMaxJoints) _file.Fail(fmt::format("more than {} joints", Mesh::kMaxJoints));
        const Table matrices = skin.inverseBindMatrices >= 0 ? ReadAccessor(skin.inverseBindMatrices) : Table();
        std::vector<SkinJoint> joints;
        for (std::size_t i = 0; i < skin.joints.size(); ++i) {
            // A joint without a 4 by 4 matrix of its own gets the identity, which is glTF's
            // default.
            const bool hasMatrix = matrices.width == 16 && i < matrices.Rows();
            const Mat4 inverseBind = hasMatrix ? Mat4(glm::make_mat4(&matrices.numbers[i * 16])) : Mat4();
            // Vertices are already mirrored into our space. The right `kMirror` takes them back to
            // glTF's, where the matrix applies, and the left one returns the result; the mirror is
            // its own inverse. Joints keep the skin's order because the vertices name them by
            // position.
            joints.push_back({At(_model.nodes, skin.joints[i], "node").name, kMirror * inverseBind * kMirror});
        }
        for (const SkinWeights& vertex : _weights) {
            // This can be checked only here, because vertices are read before the joint list.
            if (std::ranges::max(vertex.joints) >= joints.size())
                _file.Fail("a vertex names a joint that does not exist");
        }
        // Moves the weights out, so an importer serves for one import.
        _mesh.SetSkin(std::move(joints), std::move(_weights));
    }

    const AssetFile& _file;
    Mesh& _mesh;
    tinygltf::Model _model;
    std::vector<bool> _wasVisited;
    // In the same order as the mesh's vertices.
    std::vector<SkinWeights> _weights;
    // Stays -1 until a node with both a mesh and a skin is met, and then no skin is added.
    int _skin = -1;
};

}  // namespace

std::shared_ptr<Mesh> Mesh::Load(const AssetFile& file) {
    auto mesh = std::make_shared<Mesh>();
    GltfImporter(file, *mesh).Import();
    return mesh;
}

}  // namespace engine
