#pragma once

#include <span>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a rigid mesh at its object's place, or a plainer one when the eye is far from it.
class MeshRenderer final : public Renderer {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    const Asset<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(Asset<Mesh> mesh) { _mesh = std::move(mesh); }

    Bounds WorldBounds() const override;

private:
    void Submit(DrawList& list) override;

    Asset<Mesh> _mesh;
    /// Drawn in place of the mesh by a view whose eye is more than `_farFrom` metres from the object; culling still
    /// goes by the mesh's bounds, so the two should fill the same space.
    Asset<Mesh> _farMesh;
    float _farFrom = 0.0f;
};

/// Draws a mesh that bends with scene objects, its bones. They alone place it: its own transform plays no part.
class SkinnedMeshRenderer final : public Renderer {
public:
    static void Describe(Schema<SkinnedMeshRenderer>& schema);

    const Asset<Mesh>& GetMesh() const { return _mesh; }
    /// One for each joint of the mesh. Unless a file lists them, they are found by the joints' names below `skeleton`,
    /// or else below this object or the nearest one above it that has them.
    const std::vector<Ref<Transform>>& Bones() const;

    /// Follows the bones, however far they are from the bind pose.
    Bounds WorldBounds() const override;

private:
    void OnCreate() override;
    void Submit(DrawList& list) override;
    void BindBones() const;

    Asset<Mesh> _mesh;
    Ref<Transform> _skeleton;
    mutable std::vector<Ref<Transform>> _bones;

    std::vector<Mat4> _skin;
};

/// A new object that shows a primitive. It has no collider.
MeshRenderer& CreatePrimitive(Primitive primitive, Transform* parent = nullptr);

}  // namespace engine
