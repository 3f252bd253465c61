/*
 * Submits rigid and skinned meshes to the draw list and gives the world bounds by which they are
 * culled. A rigid mesh is drawn with its object's matrix, and a far mesh may take its place
 * depending on the view. A skinned one is posed by bones matched to the mesh's joints by index;
 * they are listed in the asset or found by name on first need.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Codecs.h"

namespace engine {
namespace {

// Searches depth first, starting with the root itself, so the first of several equal names wins.
Transform* FindNamed(Transform& root, std::string_view name) {
    if (root.GetObject().Name() == name) return &root;
    for (Transform* child : root.Children()) {
        if (Transform* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

// The first three columns are the scaled axes, so a scale of (1, 2, 3) gives 3. One root after the
// comparison is enough.
float LargestScale(const Mat4& matrix) {
    return std::sqrt(std::max({SquaredLength(matrix[0]), SquaredLength(matrix[1]), SquaredLength(matrix[2])}));
}

}  // namespace

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Base<Renderer>()
        .Field("mesh", &MeshRenderer::_mesh)
        .Field("farMesh", &MeshRenderer::_farMesh)
        .Field("farFrom", &MeshRenderer::_farFrom);
}

Bounds MeshRenderer::WorldBounds() const {
    // The near mesh's box serves at every distance, so a far mesh should not reach beyond it.
    return (_mesh != nullptr ? _mesh->GetBounds() : Bounds()).Transformed(GetTransform().Matrix());
}

void MeshRenderer::Submit(DrawList& list) {
    const Mat4 matrix = GetTransform().Matrix();
    // Decided anew for each view, by the distance from the eye to the object's origin. Squares
    // avoid a root, and at exactly _farFrom the near mesh is still drawn.
    const bool isFar =
        _farMesh != nullptr && SquaredLength(list.GetView().position - Vec3(matrix[3])) > _farFrom * _farFrom;
    SubmitWithMaterials(list, {.mesh = isFar ? _farMesh.get() : _mesh.get(), .matrix = matrix});
}

void SkinnedMeshRenderer::Describe(Schema<SkinnedMeshRenderer>& schema) {
    schema.Base<Renderer>()
        .Required("mesh", &SkinnedMeshRenderer::_mesh)
        .Field("skeleton", &SkinnedMeshRenderer::_skeleton)
        .Field("bones", &SkinnedMeshRenderer::_bones);
}

const std::vector<Ref<Transform>>& SkinnedMeshRenderer::Bones() const {
    if (_bones.empty() && _mesh != nullptr && !_mesh->Joints().empty()) BindBones();
    return _bones;
}

void SkinnedMeshRenderer::BindBones() const {
    Transform* root = _skeleton;
    // Without a given skeleton, climbs from this object until the first joint's name is found at
    // or below an ancestor, or the top is reached. The mesh must have at least one joint.
    if (root == nullptr) {
        root = &GetTransform();
        while (root->Parent() != nullptr && FindNamed(*root, _mesh->Joints()[0].name) == nullptr) root = root->Parent();
    }
    // A joint without a match still adds a null entry, which keeps bones and joints at the same
    // index.
    for (const SkinJoint& joint : _mesh->Joints()) _bones.emplace_back(FindNamed(*root, joint.name));
}

void SkinnedMeshRenderer::OnCreate() {
    if (_mesh == nullptr || _mesh->Joints().empty()) return ReportError("its mesh has no skin");
    const std::span<const SkinJoint> joints = _mesh->Joints();
    if (Bones().size() != joints.size()) {
        ReportError(fmt::format("it lists {} bones for the mesh's {} joints", _bones.size(), joints.size()));
        // Submit indexes the bones by joint, so the lengths must agree; bones that are lacking
        // become null.
        _bones.resize(joints.size());
        return;
    }
    for (std::size_t i = 0; i < joints.size(); ++i) {
        if (_bones[i] == nullptr)
            return ReportError(fmt::format("there is no bone for the joint '{}'", joints[i].name));
    }
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    std::optional<Bounds> bounds;
    const std::size_t count = _mesh != nullptr ? std::min(Bones().size(), _mesh->Joints().size()) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (_bones[i] == nullptr) continue;
        const Mat4& matrix = _bones[i]->Matrix();
        const Vec3 center(matrix[3]);
        // A reach of 0.5 under a scale of 2 gives a box that extends 1 each way. As the weights
        // add up to 1, a vertex lies between the places its joints would put it, and so within the
        // union of their boxes.
        const float reach = _mesh->Joints()[i].reach * LargestScale(matrix);
        if (!bounds) bounds = {center, center};
        bounds->Include(center - reach);
        bounds->Include(center + reach);
    }
    return bounds.value_or(Bounds().Transformed(GetTransform().Matrix()));
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (_mesh == nullptr) return;
    const std::span<const SkinJoint> joints = _mesh->Joints();
    _skin.resize(joints.size());
    for (std::size_t i = 0; i < joints.size(); ++i) {
        // Goes from mesh space to the joint's and on to the world, so no object matrix is passed
        // below. Where a bone is null, the vertices follow the object itself.
        _skin[i] = _bones[i] != nullptr ? _bones[i]->Matrix() * joints[i].inverseBind : GetTransform().Matrix();
    }
    SubmitWithMaterials(list, {.mesh = _mesh.get(), .skin = _skin});
}

MeshRenderer& CreatePrimitive(Primitive primitive, Transform* parent) {
    MeshRenderer& renderer = Object::Create(std::string(EnumName(primitive)), parent).AddComponent<MeshRenderer>();
    // The mesh is the shared one, so editing it would change every object that shows this
    // primitive.
    renderer.SetMesh(Mesh::Of(primitive));
    return renderer;
}

}  // namespace engine
