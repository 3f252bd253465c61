/*
 * Turns a Model into the bytes of a binary glTF file. Vertices mirrors the corners and merges
 * equal ones, AddMesh and AddSkin describe them, and both store their arrays through AddAccessor
 * at the end of one shared buffer. EncodeGltf has to create that buffer and the mesh's node first,
 * because the helpers reach them as the front elements of their lists.
 */
#include <cstring>
#include <map>
#include <sstream>

#include <tiny_gltf.h>

#include "assetgen/Models.h"
#include "engine/math/Geometry.h"

using namespace engine;

namespace assetgen {
namespace {

/// glTF is right-handed: its x runs the other way.
constexpr Vec3 kMirror{-1.0f, 1.0f, 1.0f};

// Undoes the sRGB curve, since glTF takes vertex colours as linear: 0.5 becomes about 0.214. Alpha
// is not on that curve and is just clamped.
Vec4 Linear(const Color& color) {
    const auto linear = [](float channel) {
        channel = Clamp01(channel);
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return {linear(color.r), linear(color.g), linear(color.b), Clamp01(color.a)};
}

/// The model's corners in glTF's terms, with equal ones merged.
struct Vertices {
    explicit Vertices(const Faces& faces) {
        // Keyed by the raw bytes of a corner, so two are merged when every field agrees bit for
        // bit, bones and weights included. Corners with 0.0 and -0.0 stay apart.
        std::map<std::array<char, sizeof(Corner)>, std::uint32_t> known;
        for (const Face& face : faces) {
            // The second and third corners change places because mirroring one axis reverses the
            // winding; in the old order the faces would point inward.
            for (const Corner* corner : {&face[0], &face[2], &face[1]}) {
                std::array<char, sizeof(Corner)> bytes;
                std::memcpy(bytes.data(), corner, bytes.size());
                // The current size is the index a new corner will get; for a known one, emplace
                // keeps the old entry and its index. Two triangles that share an edge give indices
                // for six corners but store four.
                const auto [entry, isNew] = known.emplace(bytes, positions.size());
                indices.push_back(entry->second);
                if (!isNew) continue;
                positions.push_back(corner->position * kMirror);
                normals.push_back(corner->normal * kMirror);
                colors.push_back(Linear(corner->color));
                bones.push_back(corner->bones);
                weights.push_back(corner->weights);
            }
        }
    }

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec4> colors;
    std::vector<std::array<std::uint8_t, 4>> bones;
    std::vector<std::array<float, 4>> weights;
    std::vector<std::uint32_t> indices;
};

// Appends the values to the buffer and returns the index of the accessor that describes them. T
// must be tightly packed and match type and componentType, which nothing here checks. The element
// sizes in use are multiples of 4, so every view starts at a multiple of 4, as float and 32-bit
// data need.
template <class T>
int AddAccessor(tinygltf::Model& file, const std::vector<T>& values, int type,
                int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    std::vector<unsigned char>& buffer = file.buffers.front().data;
    tinygltf::BufferView& view = file.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = values.size() * sizeof(T);
    buffer.resize(view.byteOffset + view.byteLength);
    std::memcpy(&buffer[view.byteOffset], values.data(), view.byteLength);

    tinygltf::Accessor& accessor = file.accessors.emplace_back();
    accessor.bufferView = static_cast<int>(file.bufferViews.size()) - 1;
    accessor.count = values.size();
    accessor.type = type;
    accessor.componentType = componentType;
    return static_cast<int>(file.accessors.size()) - 1;
}

void AddMesh(tinygltf::Model& file, const Vertices& vertices, bool isSkinned) {
    tinygltf::Primitive& primitive = file.meshes.emplace_back().primitives.emplace_back();
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.attributes["POSITION"] = AddAccessor(file, vertices.positions, TINYGLTF_TYPE_VEC3);

    // Starts from the first vertex, so the model must have at least one face. The limits belong to
    // the accessor of POSITION, for which glTF requires them, and have to be set while it is still
    // the last one in the list.
    Bounds bounds{vertices.positions.front(), vertices.positions.front()};
    for (const Vec3& position : vertices.positions) bounds.Include(position);
    file.accessors.back().minValues = {bounds.min.x, bounds.min.y, bounds.min.z};
    file.accessors.back().maxValues = {bounds.max.x, bounds.max.y, bounds.max.z};

    primitive.attributes["NORMAL"] = AddAccessor(file, vertices.normals, TINYGLTF_TYPE_VEC3);
    primitive.attributes["COLOR_0"] = AddAccessor(file, vertices.colors, TINYGLTF_TYPE_VEC4);
    primitive.indices = AddAccessor(file, vertices.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    if (!isSkinned) return;
    primitive.attributes["JOINTS_0"] =
        AddAccessor(file, vertices.bones, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
    primitive.attributes["WEIGHTS_0"] = AddAccessor(file, vertices.weights, TINYGLTF_TYPE_VEC4);
}

void AddSkin(tinygltf::Model& file, const std::vector<Bone>& bones) {
    tinygltf::Skin& skin = file.skins.emplace_back();
    std::vector<Mat4> inverseBinds;
    for (const Bone& bone : bones) {
        const Vec3 position = bone.position * kMirror;
        // Mirroring x keeps a turn about the x axis and reverses those about y and z, hence the
        // two changed signs: 90 degrees about y become -90.
        const Quat rotation(bone.rotation.w, bone.rotation.x, -bone.rotation.y, -bone.rotation.z);
        inverseBinds.push_back(glm::inverse(ComposeMatrix(position, rotation, kOne)));

        // Taken before the node is added, so it is the index the node will get. Node 0 carries the
        // mesh, so the first bone is 1.
        skin.joints.push_back(static_cast<int>(file.nodes.size()));
        tinygltf::Node& node = file.nodes.emplace_back();
        node.name = bone.name;
        node.translation = {position.x, position.y, position.z};
        node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    skin.inverseBindMatrices = AddAccessor(file, inverseBinds, TINYGLTF_TYPE_MAT4);
    file.nodes.front().skin = 0;
    // The joints hang directly under the mesh's node with no tree among them, so each node's
    // position and rotation are relative to the model, the same as in its inverse bind matrix.
    file.nodes.front().children = skin.joints;
}

}  // namespace

std::string EncodeGltf(const Model& model) {
    tinygltf::Model file;
    file.asset.version = "2.0";
    file.buffers.emplace_back();
    file.nodes.emplace_back().mesh = 0;
    file.scenes.emplace_back().nodes = {0};
    file.defaultScene = 0;
    // The same test decides on joints and weights here and on the skin below, so a file has both
    // or neither.
    AddMesh(file, Vertices(model.faces), !model.bones.empty());
    if (!model.bones.empty()) AddSkin(file, model.bones);

    std::ostringstream bytes;
    // The two flags turn indented JSON off and the binary form on.
    tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, bytes, false, true);
    return std::move(bytes).str();
}

}  // namespace assetgen
