/*
 * Gathers draws for one view, drops those that would show nothing, sorts the rest and merges
 * neighbours into instanced batches. `Begin` must come first, since group distances are measured
 * from its view, then `BeginGroup` and `Add` as often as needed, then `Finish`. Batches and the
 * sorted list point into the entries, so adding a draw after `Finish` may leave them dangling.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

Queue QueueOf(const Draw& draw) {
    return draw.material->state.queue;
}

bool CanShareCall(const Draw& a, const Draw& b) {
    return a.mesh == b.mesh && a.material == b.material && a.properties == b.properties && a.texture == b.texture &&
           a.firstIndex == b.firstIndex && a.indexCount == b.indexCount && a.skin.empty() && b.skin.empty();
}

}  // namespace

const PropertyBlock* Draw::SourceOf(PropertyId id) const {
    if (properties != nullptr && properties->Has(id)) return properties;
    return material->Has(id) ? material : nullptr;
}

// A point is inside when -w <= x, y, z <= w in clip space. Each bound becomes a plane made from
// two matrix rows: w + x >= 0 is row 3 plus row 0. The planes are not normalised, as `Meets` needs
// only the sign.
Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Meets(const Bounds& bounds) const {
    const Vec4 center(bounds.Center(), 1.0f);
    const Vec3 extents = bounds.Extents();
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // The second term is the box's reach along the plane's normal, so this tests its farthest
        // corner: a centre at -2 with a reach of 3 gives 1, and the box still meets the plane.
        return glm::dot(plane, center) + Dot(glm::abs(Vec3(plane)), extents) >= 0.0f;
    });
}

void DrawList::Begin(const View& view) {
    _view = view;
    _entries.clear();
    BeginGroup(0, view.position);
}

void DrawList::BeginGroup(int sortingOrder, const Vec3& center) {
    _sortingOrder = sortingOrder;
    _distance = SquaredLength(center - _view.position);
}

void DrawList::Add(const Draw& draw) {
    if (draw.mesh == nullptr || draw.material == nullptr || draw.firstIndex >= draw.mesh->Indices().size() ||
        draw.indexCount == 0) {
        return;
    }
    Draw& added = _entries.emplace_back(draw, _sortingOrder, _distance, draw.IsMirrored()).draw;
    // Cuts the count to what the mesh holds: with 36 indices and a first index of 6, `kAllIndices`
    // becomes 30.
    added.indexCount = std::min<std::size_t>(draw.indexCount, draw.mesh->Indices().size() - draw.firstIndex);
    // An empty block changes nothing, and as null it no longer keeps the draw out of a batch.
    if (draw.properties != nullptr && draw.properties->IsEmpty()) added.properties = nullptr;
}

void DrawList::AddFullView(const Material& material) {
    Add({.mesh = Mesh::Of(Primitive::Quad).get(), .material = &material});
}

void DrawList::Finish() {
    SortEntries();
    MakeBatches();

    // Near things first, so that what they hide is never shaded. A batch's first instance is its nearest.
    const auto solidEnd = std::ranges::partition_point(
        _batches, [](const Batch& batch) { return QueueOf(*batch.draw) < Queue::Transparent; });
    // Only the solid part is sorted again. Transparent batches must keep the order of their
    // entries, or blending would go wrong.
    std::ranges::sort(_batches.begin(), solidEnd, {}, [this](const Batch& batch) {
        return std::tuple(QueueOf(*batch.draw), _order[batch.firstInstance]->distance, batch.draw);
    });
}

void DrawList::SortEntries() {
    _order.clear();
    for (const Entry& entry : _entries) _order.push_back(&entry);

    // Entries lie in the order added, so their addresses settle ties.
    std::ranges::sort(_order, [](const Entry* a, const Entry* b) {
        const Queue queue = QueueOf(a->draw);
        if (queue != QueueOf(b->draw)) return queue < QueueOf(b->draw);
        if (queue >= Queue::Transparent) {
            // The distances are swapped to put far before near, within one sorting order.
            return std::tie(a->sortingOrder, b->distance, a) < std::tie(b->sortingOrder, a->distance, b);
        }
        // Distance comes after mesh, material and properties, so that draws able to share a call
        // become neighbours.
        const auto key = [](const Entry* const& entry) {
            const Draw& draw = entry->draw;
            return std::tie(draw.mesh, draw.material, draw.properties, entry->isMirrored, entry->distance, entry);
        };
        return key(a) < key(b);
    });
}

void DrawList::MakeBatches() {
    _batches.clear();
    _instances.clear();
    const Entry* previous = nullptr;
    for (const Entry* entry : _order) {
        const Draw& draw = entry->draw;
        // Only neighbours are compared. Mirrored draws start a batch of their own because one call
        // has one winding.
        if (previous == nullptr || previous->isMirrored != entry->isMirrored || !CanShareCall(previous->draw, draw)) {
            _batches.push_back({&draw, static_cast<std::uint32_t>(_instances.size()), 0});
        }
        ++_batches.back().instanceCount;
        // glm stores columns, so the matrix is transposed to reach its rows. The fourth is left
        // out, being 0, 0, 0, 1 for an affine matrix.
        const Mat4 rows = glm::transpose(draw.matrix);
        _instances.push_back({{rows[0], rows[1], rows[2]}, draw.color});
        previous = entry;
    }
}

}  // namespace engine
