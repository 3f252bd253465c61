#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {

class Material;
class Mesh;
class PropertyBlock;
class PropertyId;
class Texture;

/// Where a picture is taken from.
struct View {
    Vec3 position;
    Quat rotation;
    Mat4 worldToClip;
};

/// The space that a view can see.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May also be true for a box that just misses a corner.
    bool Meets(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> _planes;
};

/// One mesh in one material. What it points to must stay as it is until the camera has drawn.
struct Draw {
    static constexpr std::uint32_t kAllIndices = ~0u;

    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 matrix;           ///< From the mesh's space to the world. The identity by default.
    Color color = kWhite;  ///< Multiplies the vertex colours.
    const PropertyBlock* properties = nullptr;
    const Texture* texture = nullptr;  ///< In place of "_MainTex".
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = kAllIndices;
    /// For a skinned mesh: takes each joint's vertices from the bind pose to where they are now, before `matrix`.
    std::span<const Mat4> skin;

    /// The property block if that has the property, or else the material, or else null.
    const PropertyBlock* SourceOf(PropertyId id) const;
    /// Its triangles come out winding the other way.
    bool IsMirrored() const { return glm::determinant(glm::mat3(skin.empty() ? matrix : matrix * skin[0])) < 0.0f; }
};

/// Draws that differ only in `matrix` and `color`, which the device makes in one call.
struct Batch {
    const Draw* draw;
    std::uint32_t firstInstance;
    std::uint32_t instanceCount;
};

/// What varies within a batch.
struct DrawInstance {
    std::array<Vec4, 3> rows;  ///< Of the matrix.
    Color color;
};

/// Collects what one camera sees, then puts it in order and into batches. The transparent draws of one renderer stay
/// together, in the order in which they were added.
class DrawList {
public:
    const View& GetView() const { return _view; }

    /// A draw with no triangles is dropped.
    void Add(const Draw& draw);
    /// Covers the whole view with a material of one of the fade shaders.
    void AddFullView(const Material& material);

    // The rest is for `Graphics` and the device.
    void Begin(const View& view);
    /// Says where the draws that follow belong among the transparent ones.
    void BeginGroup(int sortingOrder, const Vec3& center);
    void Finish();
    std::span<const Batch> Batches() const { return _batches; }
    std::span<const DrawInstance> Instances() const { return _instances; }

private:
    struct Entry {
        Draw draw;
        int sortingOrder;
        float distance;  ///< squared
        bool isMirrored;
    };

    void SortEntries();
    void MakeBatches();

    View _view;
    int _sortingOrder = 0;
    float _distance = 0.0f;
    std::vector<Entry> _entries;
    std::vector<const Entry*> _order;
    std::vector<Batch> _batches;
    std::vector<DrawInstance> _instances;
};

}  // namespace engine
