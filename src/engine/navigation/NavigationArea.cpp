/*
 * Rebuild has Gather collect the shapes of suitable colliders, passes them with Settings to
 * NavigationMesh::Build and keeps the result. Enabling and disabling enter and remove the area in
 * a shared list, which Under searches for the mesh below a point. The mesh is a snapshot:
 * colliders that move, appear or vanish later count only after another Rebuild.
 */
#include "engine/navigation/NavigationArea.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

/// The areas that are enabled, in the order they were.
struct NavigationAreas {
    // Does not own the areas; OnDisable has to take each one out before it goes away.
    std::vector<NavigationArea*> live;
};

}  // namespace

void NavigationArea::Describe(Schema<NavigationArea>& schema) {
    schema.Field("size", &NavigationArea::_size)
        .Field("walkable", &NavigationArea::_walkable)
        .Field("blocking", &NavigationArea::_blocking)
        .Field("cellSize", &NavigationArea::_cellSize)
        .Field("agentRadius", &NavigationArea::_agentRadius)
        .Field("agentHeight", &NavigationArea::_agentHeight)
        .Field("agentClimb", &NavigationArea::_agentClimb)
        .Field("maxSlope", &NavigationArea::_maxSlope)
        .Operation("Rebuild", &NavigationArea::Rebuild);
}

NavigationArea* NavigationArea::Under(const Vec3& point) {
    // Where areas overlap, the one enabled first wins.
    for (NavigationArea* area : Service<NavigationAreas>().live) {
        if (area->_mesh == nullptr) continue;
        const Bounds& bounds = area->_mesh->GetBounds();
        // Only the bounding box is tested, so a point over a hole in the mesh still matches. There
        // is no upper limit on height, and a point may lie up to 1 unit below the lowest part.
        const bool isAbove = point.x >= bounds.min.x && point.x <= bounds.max.x && point.z >= bounds.min.z &&
                             point.z <= bounds.max.z && point.y >= bounds.min.y - 1.0f;
        if (isAbove) return area;
    }
    return nullptr;
}

NavigationSettings NavigationArea::Settings() const {
    // The values are given by position, so their order must match the struct. Cell height is no
    // field of the area and keeps its default.
    return {_cellSize, NavigationSettings().cellHeight, _agentRadius, _agentHeight, _agentClimb, _maxSlope};
}

NavigationGeometry NavigationArea::Gather() const {
    NavigationGeometry geometry;
    const Vec3 middle = GetTransform().Position();
    // Only an all-zero size means no limit: (20, 0, 20) is a slab without height. The box follows
    // the axes and ignores the area's rotation.
    const bool isBounded = _size != Vec3(0.0f);
    const Bounds limit{middle - _size * 0.5f, middle + _size * 0.5f};
    if (isBounded) geometry.SetLimit(limit);
    for (const Ref<Collider>& collider : FindComponents<Collider>()) {
        Object& object = collider->GetObject();
        const int layer = 1 << object.Layer();
        // Layer 3 becomes bit 8. A layer in both masks counts as walkable, since `_blocking` is
        // consulted only for the others.
        const bool isWalkable = (_walkable.bits & layer) != 0;
        if (&object.GetScene() != &GetObject().GetScene() || !collider->IsEnabled() || collider->IsTrigger()) continue;
        if (!isWalkable && (_blocking.bits & layer) == 0) continue;
        if (collider->GetBody() != nullptr) continue;
        const Bounds bounds = collider->GetBounds();
        // Skips a collider that lies wholly beyond the limit on some axis. One that touches or
        // straddles the edge is added whole.
        if (isBounded && (bounds.max.x < limit.min.x || bounds.min.x > limit.max.x || bounds.max.y < limit.min.y ||
                          bounds.min.y > limit.max.y || bounds.max.z < limit.min.z || bounds.min.z > limit.max.z)) {
            continue;
        }
        const Mat4& world = object.GetTransform().Matrix();
        // Boxes and meshes are passed in local space with their world matrix, so they keep their
        // rotation. The fallback's bounds are already in world space, hence the identity matrix
        // there; a mesh collider without a mesh ends up there too.
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider.Get())) {
            geometry.AddBox(world, box->Center(), box->Size(), isWalkable);
        } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider.Get()); mesh && mesh->GetMesh()) {
            geometry.AddMesh(world, *mesh->GetMesh(), isWalkable);
        } else {
            // Round shapes stand in the way as their bounds.
            geometry.AddBox(Mat4(1.0f), bounds.Center(), bounds.Size(), isWalkable);
        }
    }
    return geometry;
}

void NavigationArea::Rebuild() {
    // Replaces the old mesh even when building fails, after which Under skips this area. Pointers
    // from GetMesh do not outlive this call.
    _mesh = NavigationMesh::Build(Gather(), Settings());
    if (_mesh == nullptr) ReportError("there is nothing to walk on");
}

void NavigationArea::OnCreate() {
    Rebuild();
}

void NavigationArea::OnEnable() {
    Service<NavigationAreas>().live.push_back(this);
}

void NavigationArea::OnDisable() {
    std::erase(Service<NavigationAreas>().live, this);
}

}  // namespace engine
