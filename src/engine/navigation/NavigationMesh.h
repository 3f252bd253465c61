#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/math/Math.h"

namespace engine {

class Mesh;

/// How a navigation mesh is cut from its geometry, and for what size of walker. Lengths are in units.
struct NavigationSettings {
    float cellSize = 0.2f;  ///< across; finer follows walls more closely and takes longer to build
    float cellHeight = 0.1f;
    float agentRadius = 0.3f;  ///< how far the mesh keeps from walls
    float agentHeight = 1.0f;  ///< the headroom it needs
    float agentClimb = 0.3f;   ///< the highest step it takes
    float maxSlope = 45.0f;    ///< degrees
};

/// Triangles in world space, each walkable or only in the way.
struct NavigationGeometry {
    /// Leaves out what lies wholly outside `limit`.
    void SetLimit(const Bounds& limit) { _limit = limit; }
    const std::optional<Bounds>& Limit() const { return _limit; }
    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, bool isWalkable);
    /// A box of `size` about `center`, in the space of `world`.
    void AddBox(const Mat4& world, const Vec3& center, const Vec3& size, bool isWalkable);
    void AddMesh(const Mat4& world, const Mesh& mesh, bool isWalkable);

    std::vector<Vec3> vertices;
    std::vector<int> indices;             ///< three for each triangle
    std::vector<unsigned char> walkable;  ///< one for each triangle

private:
    std::optional<Bounds> _limit;
};

/// Where one can walk, as polygons, with paths over them. Built once; it never changes.
class NavigationMesh {
public:
    /// Null when nothing in `geometry` can be walked on.
    static std::unique_ptr<NavigationMesh> Build(const NavigationGeometry& geometry,
                                                 const NavigationSettings& settings);

    NavigationMesh(const NavigationMesh&) = delete;
    NavigationMesh& operator=(const NavigationMesh&) = delete;
    ~NavigationMesh();

    /// The corners of the shortest way over the mesh from `from` to `to`, both included, or to the reachable point
    /// nearest `to`. False, with no corners, when `from` is off the mesh.
    bool FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const;

    const Bounds& GetBounds() const { return _bounds; }
    int PolygonCount() const;

private:
    struct Detail;

    explicit NavigationMesh(std::unique_ptr<Detail> detail, const Bounds& bounds);

    std::unique_ptr<Detail> _detail;
    Bounds _bounds;
};

}  // namespace engine
