#include "engine/physics/backend/Shape.h"

#include <unordered_map>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "engine/render/Mesh.h"

namespace engine::backend {
namespace {

/// How far a hull stands out from its mesh. Bullet's default would leave things visibly afloat.
constexpr float kHullMargin = 0.015f;

/// The stretch of a ray's line that lies in a box.
struct Crossing {
    float entry = -Physics::kUnlimited;
    float exit = Physics::kUnlimited;
    Vec3 normal;  ///< At the entry.
};

std::optional<Crossing> CrossBox(const Ray& ray, const Bounds& box) {
    Crossing crossing;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.min[axis] - ray.origin[axis];
        const float toMax = box.max[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        if (std::abs(speed) < 1e-9f) {
            if (toMin > 0.0f || toMax < 0.0f) return std::nullopt;
            continue;
        }
        const float entry = std::min(toMin / speed, toMax / speed);
        if (entry > crossing.entry) {
            crossing.entry = entry;
            crossing.normal = kZero;
            crossing.normal[axis] = -Sign(speed);
        }
        crossing.exit = std::min(crossing.exit, std::max(toMin / speed, toMax / speed));
    }
    if (crossing.entry > crossing.exit || crossing.exit < 0.0f) return std::nullopt;
    return crossing;
}

/// Where a ray that starts outside a sphere enters it.
std::optional<float> EnterSphere(const Ray& ray, const Vec3& center, float radius) {
    const float nearest = Dot(center - ray.origin, ray.direction);
    const float halfChordSquared = radius * radius - SquaredLength(ray.PointAt(nearest) - center);
    if (halfChordSquared < 0.0f) return std::nullopt;
    const float entry = nearest - std::sqrt(halfChordSquared);
    return entry >= 0.0f ? std::optional(entry) : std::nullopt;
}

/// Bullet's faces of a box two units wide, found once: finding them takes a search that costs a tenth of a
/// millisecond, too much for every box whose size changes as it shrinks or grows.
const btConvexPolyhedron& UnitBoxFaces() {
    static const btConvexPolyhedron faces = [] {
        btBoxShape box(btVector3(1.0f, 1.0f, 1.0f));
        box.initializePolyhedralFeatures();
        return *box.getConvexPolyhedron();
    }();
    return faces;
}

/// The corners of a mesh's hull at its own size. Stretching a hull stretches its corners and keeps them corners, so a
/// collider that grows or shrinks, or a second copy of a thing, need not search its mesh again: with hundreds of
/// vertices, that search takes a few tenths of a millisecond.
std::span<const btVector3> HullCorners(const Mesh& mesh) {
    struct Corners {
        Life mesh;
        std::uint64_t version = 0;
        std::vector<btVector3> points;
    };
    thread_local std::unordered_map<const Mesh*, Corners> found;

    Corners& corners = found[&mesh];
    if (corners.mesh == LifeOf(mesh) && corners.version == mesh.Version()) return corners.points;
    btConvexHullShape hull;
    for (const Vertex& vertex : mesh.Vertices()) hull.addPoint(ToBullet(vertex.position), false);
    hull.optimizeConvexHull();
    corners = {LifeOf(mesh), mesh.Version(), {hull.getPoints(), hull.getPoints() + hull.getNumPoints()}};
    return corners.points;
}

Bounds AabbOf(const btCollisionShape& shape, const btTransform& transform) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(transform, min, max);
    return {FromBullet(min), FromBullet(max)};
}

}  // namespace

Shape::Shape(const ShapeRecipe& recipe, const Pose& pose) : _recipe(recipe) {
    _shape = Build();
    _object.setCollisionShape(_shape.get());
    Place(pose);
}

std::unique_ptr<btCollisionShape> Shape::Build() {
    using enum ShapeRecipe::Kind;
    const Vec3& extents = _recipe.extents;
    if (_recipe.kind == Box) return std::make_unique<btBoxShape>(ToBullet(extents));
    if (_recipe.kind == Hull) return BuildHull();
    if (_recipe.kind == Triangles) return BuildTriangles();
    if (extents.y <= extents.x) return std::make_unique<btSphereShape>(extents.x);
    return std::make_unique<btCapsuleShape>(extents.x, 2.0f * (extents.y - extents.x));
}

std::unique_ptr<btCollisionShape> Shape::BuildHull() const {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kHullMargin);
    const btVector3 scale = ToBullet(_recipe.extents);
    for (const btVector3& corner : HullCorners(*_recipe.mesh)) hull->addPoint(corner * scale, false);
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btCollisionShape> Shape::BuildTriangles() {
    const Vec3& scale = _recipe.extents;
    const std::span<const std::uint32_t> indices = _recipe.mesh->Indices();
    const auto corner = [&](std::size_t i) { return ToBullet(_recipe.mesh->Vertices()[indices[i]].position * scale); };
    const std::size_t mirrored = scale.x * scale.y * scale.z < 0.0f ? 1 : 0;

    _triangles = std::make_unique<btTriangleMesh>();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        _triangles->addTriangle(corner(i), corner(i + 1 + mirrored), corner(i + 2 - mirrored));
    }
    auto shape = std::make_unique<btBvhTriangleMeshShape>(_triangles.get(), true);
    _seams = std::make_unique<btTriangleInfoMap>();
    btGenerateInternalEdgeInfo(shape.get(), _seams.get());
    return shape;
}

void Shape::PrepareFaces() const {
    if (!_shape->isPolyhedral()) return;
    auto& polyhedron = static_cast<btPolyhedralConvexShape&>(*_shape);
    if (polyhedron.getConvexPolyhedron() != nullptr) return;
    if (_recipe.kind != ShapeRecipe::Kind::Box) {
        polyhedron.initializePolyhedralFeatures();
        return;
    }
    btConvexPolyhedron faces = ScaledBoxFaces(_recipe.extents);
    polyhedron.setPolyhedralFeatures(faces);
}

btConvexPolyhedron Shape::ScaledBoxFaces(const Vec3& extents) {
    // Stretching the unit box keeps every face, its corners' order and the inner box inside it; the planes' normals
    // and the edges' directions follow the stretch.
    const btVector3 scale = ToBullet(extents);
    btConvexPolyhedron faces = UnitBoxFaces();
    for (btVector3& corner : std::span(&faces.m_vertices[0], faces.m_vertices.size())) corner *= scale;
    for (btFace& face : std::span(&faces.m_faces[0], faces.m_faces.size())) {
        const btVector3 normal = (btVector3(face.m_plane[0], face.m_plane[1], face.m_plane[2]) / scale).normalized();
        for (int axis = 0; axis < 3; ++axis) face.m_plane[axis] = normal[axis];
        face.m_plane[3] = -normal.dot(faces.m_vertices[face.m_indices[0]]);
    }
    for (btVector3& edge : std::span(&faces.m_uniqueEdges[0], faces.m_uniqueEdges.size())) {
        edge = (edge * scale).normalized();
    }
    faces.m_localCenter *= scale;
    faces.m_extents *= scale;
    faces.m_radius *= std::min({scale.x(), scale.y(), scale.z()});
    faces.mC *= scale;
    faces.mE *= scale;
    return faces;
}

void Shape::Place(const Pose& pose) {
    _pose = pose;
    _object.setWorldTransform(ToBullet(pose));
    _bounds = AabbOf(*_shape, _object.getWorldTransform());
}

Bounds Shape::LocalBounds() const {
    return AabbOf(*_shape, btTransform::getIdentity());
}

// Bullet finds a convex shape by iteration, to about a hundredth of a unit. Boxes and spheres can be exact.
std::optional<RayHit> Shape::Raycast(const Ray& ray, float maxDistance) const {
    if (_recipe.kind == ShapeRecipe::Kind::Box) {
        const Pose toLocal = _pose.Inverted();
        const auto crossing =
            CrossBox({toLocal * ray.origin, toLocal.rotation * ray.direction}, {-_recipe.extents, _recipe.extents});
        if (!crossing || crossing->entry < 0.0f || crossing->entry > maxDistance) return std::nullopt;
        return RayHit{{}, ray.PointAt(crossing->entry), _pose.rotation * crossing->normal, crossing->entry};
    }
    if (_recipe.kind == ShapeRecipe::Kind::Sphere) {
        const std::optional<float> entry = EnterSphere(ray, _pose.position, _recipe.extents.x);
        if (!entry || *entry > maxDistance) return std::nullopt;
        return RayHit{{}, ray.PointAt(*entry), Normalized(ray.PointAt(*entry) - _pose.position), *entry};
    }
    return RaycastInBullet(ray, maxDistance);
}

std::optional<RayHit> Shape::RaycastInBullet(const Ray& ray, float maxDistance) const {
    // Only the stretch near the shape is cast, since the precision is relative to the length.
    constexpr float kRunUp = 0.1f;
    const std::optional<Crossing> crossing = CrossBox(ray, {_bounds.min - kRunUp, _bounds.max + kRunUp});
    if (!crossing) return std::nullopt;
    const float begin = std::max(crossing->entry, 0.0f);
    const float end = std::min(crossing->exit, maxDistance);
    if (begin >= end) return std::nullopt;

    const btTransform from = ToBullet(Pose{ray.PointAt(begin)});
    const btTransform to = ToBullet(Pose{ray.PointAt(end)});
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    const btCollisionObjectWrapper target(nullptr, _shape.get(), &_object, _object.getWorldTransform(), -1, -1);
    btCollisionWorld::rayTestSingleInternal(from, to, &target, result);
    if (!result.hasHit()) return std::nullopt;

    const float distance = Lerp(begin, end, result.m_closestHitFraction);
    return RayHit{{}, ray.PointAt(distance), Normalized(FromBullet(result.m_hitNormalWorld)), distance};
}

std::optional<RayHit> Shape::SweptBy(const Shape& convex, const Vec3& direction, float maxDistance) const {
    const btTransform& from = convex._object.getWorldTransform();
    const btTransform to(from.getBasis(), from.getOrigin() + ToBullet(direction * maxDistance));
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    const btCollisionObjectWrapper target(nullptr, _shape.get(), &_object, _object.getWorldTransform(), -1, -1);
    btCollisionWorld::objectQuerySingleInternal(static_cast<const btConvexShape*>(convex._shape.get()), from, to,
                                                &target, result, 0.0f);
    if (!result.hasHit()) return std::nullopt;
    return RayHit{{},
                  FromBullet(result.m_hitPointWorld),
                  Normalized(FromBullet(result.m_hitNormalWorld)),
                  maxDistance * result.m_closestHitFraction};
}

}  // namespace engine::backend
