/*
 * Gathers world-space triangles, turns them into a single-tile Detour navigation mesh and finds
 * paths over it. AddBox and AddMesh both feed AddTriangle, and Build takes the finished geometry
 * through Recast's steps: voxels, filters, erosion, regions, contours, polygons. Detour then gets
 * the polygons as one block of data. FindPath snaps both ends to the mesh, finds a corridor of
 * polygons and pulls it straight into corners. It is const but writes to buffers shared through
 * `_detail`, so two calls on one mesh must not overlap.
 */
#include "engine/navigation/NavigationMesh.h"

#include <array>
#include <cmath>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Build sets this bit on walkable polygons and the filter in Detail asks for it; if the two
// differed, queries would find nothing.
constexpr unsigned short kWalkFlag = 1;
// Limits both the polygons in a corridor and the corners of a path, so both buffers in Detail are
// sized by it.
constexpr int kMaxPolygons = 256;
constexpr int kMaxSearchNodes = 2048;

/// Frees what the builder allocates, however the build ends.
template <class T, void (*Free)(T*)>
struct Owned {
    Owned(T* held) : value(held) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { Free(value); }
    // Gives mutable access even through a const holder, which lets Build declare its holders const
    // and still fill what they hold.
    T* operator->() const { return value; }
    T& operator*() const { return *value; }

    T* value;
};

}  // namespace

struct NavigationMesh::Detail {
    Detail() : mesh(dtAllocNavMesh()), query(dtAllocNavMeshQuery()) { filter.setIncludeFlags(kWalkFlag); }
    Detail(const Detail&) = delete;
    Detail& operator=(const Detail&) = delete;
    ~Detail() {
        // The query keeps a pointer to the mesh, so it goes first.
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }

    dtNavMesh* mesh;
    dtNavMeshQuery* query;
    dtQueryFilter filter;
    // Room for one path at a time, since everything asks on the main thread.
    mutable std::array<dtPolyRef, kMaxPolygons> polygons{};
    mutable std::array<float, kMaxPolygons * 3> straight{};
};

void NavigationGeometry::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, bool isWalkable) {
    if (_limit) {
        const Vec3 low = glm::min(a, glm::min(b, c));
        const Vec3 high = glm::max(a, glm::max(b, c));
        // Compares bounding boxes, so a triangle that only touches the limit stays. With a limit
        // from x = 0, one spanning -5 to -1 is dropped and one spanning -5 to 0 is kept.
        if (glm::any(glm::lessThan(high, _limit->min)) || glm::any(glm::greaterThan(low, _limit->max))) return;
    }
    // Taken before the insert. Triangles share no vertices, so the third one gets indices 6, 7 and
    // 8.
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
    walkable.push_back(isWalkable ? 1 : 0);
}

void NavigationGeometry::AddBox(const Mat4& world, const Vec3& center, const Vec3& size, bool isWalkable) {
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner's number picks a side of one axis: corner 5 (binary 101) is at
        // +x, -y, +z.
        const Vec3 sign((corner & 1) != 0 ? 0.5f : -0.5f, (corner & 2) != 0 ? 0.5f : -0.5f,
                        (corner & 4) != 0 ? 0.5f : -0.5f);
        corners[corner] = Vec3(world * Vec4(center + sign * size, 1.0f));
    }
    const Vec3 middle = Vec3(world * Vec4(center, 1.0f));
    // Each face as four corners around it; the winding is set so that the face looks outward, whatever the scale.
    constexpr std::array<std::array<int, 4>, 6> kFaces{{
        {0, 2, 3, 1},
        {4, 5, 7, 6},
        {0, 1, 5, 4},
        {2, 6, 7, 3},
        {0, 4, 6, 2},
        {1, 3, 7, 5},
    }};
    for (const auto& face : kFaces) {
        // Entries 0 and 2 of a face are opposite corners, so their average is its middle.
        const Vec3 faceMiddle = (corners[face[0]] + corners[face[2]]) * 0.5f;
        const auto add = [&](int a, int b, int c) {
            // A mirroring scale turns the listed winding inside out. Build reads the sign of the
            // normal's y, so a top face left that way would count as a ceiling and never be
            // walkable.
            const bool isOutward =
                Dot(Cross(corners[b] - corners[a], corners[c] - corners[a]), faceMiddle - middle) >= 0;
            if (isOutward) {
                AddTriangle(corners[a], corners[b], corners[c], isWalkable);
            } else {
                AddTriangle(corners[a], corners[c], corners[b], isWalkable);
            }
        };
        add(face[0], face[1], face[2]);
        add(face[0], face[2], face[3]);
    }
}

void NavigationGeometry::AddMesh(const Mat4& world, const Mesh& mesh, bool isWalkable) {
    const auto indexes = mesh.Indices();
    const auto points = mesh.Vertices();
    // The bound skips an incomplete triangle at the end: seven indices give two triangles.
    for (std::size_t index = 0; index + 2 < indexes.size(); index += 3) {
        const auto at = [&](std::size_t corner) {
            return Vec3(world * Vec4(points[indexes[index + corner]].position, 1));
        };
        AddTriangle(at(0), at(1), at(2), isWalkable);
    }
}

// Gives null as soon as any step fails, not only when there is no walkable ground.
std::unique_ptr<NavigationMesh> NavigationMesh::Build(const NavigationGeometry& geometry,
                                                      const NavigationSettings& settings) {
    if (geometry.indices.empty()) return nullptr;
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    const int triangleCount = static_cast<int>(geometry.indices.size() / 3);
    // Reads the vertices as one flat float array, which holds only while Vec3 is three packed
    // floats.
    const float* vertices = &geometry.vertices.front().x;

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlope;
    // From here on sizes are in cells. Height and radius round up so that clearance isn't lost,
    // and climb rounds down so that no higher step is allowed. A radius of 0.3 with cells of 0.2
    // becomes 2 cells, or 0.4 units.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Areas count cells: at a cell size of 0.2, 64 cells are 2.56 square units. Smaller isolated
    // regions are dropped, and those under the merge size join a neighbour where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    // The most that Detour accepts; dtCreateNavMeshData refuses more.
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(vertices, vertexCount, config.bmin, config.bmax);
    if (const auto& limit = geometry.Limit()) {
        // A large triangle that reaches into the limit counts only within it.
        for (int axis = 0; axis < 3; ++axis) {
            config.bmin[axis] = std::max(config.bmin[axis], limit->min[axis]);
            config.bmax[axis] = std::min(config.bmax[axis], limit->max[axis]);
        }
    }
    // Has to follow the clamping, since the grid's width and height come from the final bounds.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    // A triangle is walked on when it belongs to a walkable collider and is not too steep.
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    // The y of a unit normal is the cosine of the slope. At 45 degrees the bound is about 0.707: a
    // 30 degree ramp gives 0.866 and passes, a wall gives 0 and an underside is negative.
    const float flattest = std::cos(glm::radians(settings.maxSlope));
    for (int triangle = 0; triangle < triangleCount; ++triangle) {
        // Stays RC_NULL_AREA but is still rasterised below, so it blocks the way and takes up
        // headroom.
        if (geometry.walkable[triangle] == 0) continue;
        const Vec3& a = geometry.vertices[geometry.indices[triangle * 3]];
        const Vec3 normal = Cross(geometry.vertices[geometry.indices[triangle * 3 + 1]] - a,
                                  geometry.vertices[geometry.indices[triangle * 3 + 2]] - a);
        const float length = Length(normal);
        // A triangle without area has no normal; the length check avoids dividing by zero.
        if (length > 0.0f && normal.y / length > flattest) areas[triangle] = RC_WALKABLE_AREA;
    }

    rcContext context(false);
    const Owned<rcHeightfield, rcFreeHeightField> field(rcAllocHeightfield());
    if (!rcCreateHeightfield(&context, *field, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch) ||
        !rcRasterizeTriangles(&context, vertices, vertexCount, geometry.indices.data(), areas.data(), triangleCount,
                              *field, config.walkableClimb)) {
        return nullptr;
    }
    // Comes first because it makes low obstacles walkable again, which would undo the ledge filter
    // if run after it. The next two only take walkability away.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *field);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *field);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *field);

    const Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    const Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    const Owned<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
    const Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Each step reads what the one before filled, and && stops at the first failure. Eroding by
    // the radius before regions are built lets paths treat the agent as a point.
    const bool isBuilt =
        rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *field, *compact) &&
        rcErodeWalkableArea(&context, config.walkableRadius, *compact) && rcBuildDistanceField(&context, *compact) &&
        rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) &&
        rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
        rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) &&
        rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                              *detail);
    // The steps can succeed without any walkable ground, which leaves zero polygons.
    if (!isBuilt || polygons->npolys == 0) return nullptr;
    for (int polygon = 0; polygon < polygons->npolys; ++polygon) {
        polygons->flags[polygon] = polygons->areas[polygon] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    }

    dtNavMeshCreateParams parameters{};
    // These pointers are only borrowed: dtCreateNavMeshData copies everything into one block, so
    // the Recast objects can be freed when Build returns.
    parameters.verts = polygons->verts;
    parameters.vertCount = polygons->nverts;
    parameters.polys = polygons->polys;
    parameters.polyAreas = polygons->areas;
    parameters.polyFlags = polygons->flags;
    parameters.polyCount = polygons->npolys;
    parameters.nvp = polygons->nvp;
    parameters.detailMeshes = detail->meshes;
    parameters.detailVerts = detail->verts;
    parameters.detailVertsCount = detail->nverts;
    parameters.detailTris = detail->tris;
    parameters.detailTriCount = detail->ntris;
    // In world units here, unlike the cell counts in `config`.
    parameters.walkableHeight = settings.agentHeight;
    parameters.walkableRadius = settings.agentRadius;
    parameters.walkableClimb = settings.agentClimb;
    rcVcopy(parameters.bmin, polygons->bmin);
    rcVcopy(parameters.bmax, polygons->bmax);
    parameters.cs = config.cs;
    parameters.ch = config.ch;
    parameters.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&parameters, &data, &size)) return nullptr;

    auto built = std::make_unique<Detail>();
    // With DT_TILE_FREE_DATA the mesh owns `data` once init succeeds. After a failure the block
    // still belongs to this function, hence the dtFree.
    if (dtStatusFailed(built->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    // No dtFree here, since the mesh already owns the data and goes with `built`.
    if (dtStatusFailed(built->query->init(built->mesh, kMaxSearchNodes))) return nullptr;
    // The extent of the voxel grid, not a tight box around the walkable polygons.
    const Bounds bounds{Vec3(polygons->bmin[0], polygons->bmin[1], polygons->bmin[2]),
                        Vec3(polygons->bmax[0], polygons->bmax[1], polygons->bmax[2])};
    // The constructor is private, so std::make_unique can't call it.
    return std::unique_ptr<NavigationMesh>(new NavigationMesh(std::move(built), bounds));
}

NavigationMesh::NavigationMesh(std::unique_ptr<Detail> detail, const Bounds& bounds)
    : _detail(std::move(detail)), _bounds(bounds) {}

// Defined here because unique_ptr needs the complete Detail to delete it.
NavigationMesh::~NavigationMesh() = default;

int NavigationMesh::PolygonCount() const {
    // Only the const overload of getTile is public, hence the cast. Tile 0 is the one that Build
    // made.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(_detail->mesh)->getTile(0);
    return tile != nullptr && tile->header != nullptr ? tile->header->polyCount : 0;
}

bool NavigationMesh::FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const {
    corners.clear();
    const dtNavMeshQuery& query = *_detail->query;
    // Half extents of the search box: the start must have mesh within 1 unit sideways and 2 up or
    // down, while the goal below may be up to 8 away on each axis.
    const Vec3 reach(1.0f, 2.0f, 1.0f);
    dtPolyRef start = 0;
    dtPolyRef end = 0;
    Vec3 startPoint;
    Vec3 endPoint;
    // `start` stays 0, Detour's null reference, when nothing is found, and `startPoint` is then
    // not usable.
    query.findNearestPoly(&from.x, &reach.x, &_detail->filter, &start, &startPoint.x);
    if (start == 0) return false;
    const Vec3 farReach(8.0f, 8.0f, 8.0f);
    query.findNearestPoly(&to.x, &farReach.x, &_detail->filter, &end, &endPoint.x);
    // With no mesh near the goal the path is a single corner, the snapped start, and counts as
    // found.
    if (end == 0) {
        corners.push_back(startPoint);
        return true;
    }

    int polygonCount = 0;
    // When the goal can't be reached, Detour still gives the corridor to the polygon it found
    // nearest to it, so the last entry may differ from `end`.
    query.findPath(start, end, &startPoint.x, &endPoint.x, &_detail->filter, _detail->polygons.data(), &polygonCount,
                   kMaxPolygons);
    if (polygonCount == 0) return false;
    // A path that stops short ends at the point of its last polygon nearest the goal.
    if (_detail->polygons[polygonCount - 1] != end) {
        query.closestPointOnPoly(_detail->polygons[polygonCount - 1], &endPoint.x, &endPoint.x, nullptr);
    }
    int cornerCount = 0;
    // Reduces the corridor to the points where the way bends. Corners are packed as three floats,
    // so corner 2 starts at index 6.
    query.findStraightPath(&startPoint.x, &endPoint.x, _detail->polygons.data(), polygonCount, _detail->straight.data(),
                           nullptr, nullptr, &cornerCount, kMaxPolygons);
    for (int corner = 0; corner < cornerCount; ++corner) {
        const float* at = &_detail->straight[corner * 3];
        corners.emplace_back(at[0], at[1], at[2]);
    }
    return !corners.empty();
}

}  // namespace engine
