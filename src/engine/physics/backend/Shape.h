#pragma once

#include <memory>
#include <optional>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/physics/Physics.h"
#include "engine/physics/backend/BulletMath.h"
#include "engine/physics/backend/ShapeRecipe.h"

namespace engine::backend {

/// A Bullet shape at a place in the world: a collider's, or the probe of a query.
class Shape {
public:
    /// The recipe must have substance.
    Shape(const ShapeRecipe& recipe, const Pose& pose);

    void Place(const Pose& pose);
    const Bounds& GetBounds() const { return _bounds; }
    btCollisionObject& Bullet() { return _object; }
    const btCollisionObject& Bullet() const { return _object; }
    bool IsConvex() const { return _shape->isConvex(); }
    /// Lets a box or hull lie on a mesh with a whole face at once instead of a point a step. Too slow to do for all.
    void PrepareFaces() const;
    /// The faces of a box with these half sizes, as Bullet would find them but without the search.
    static btConvexPolyhedron ScaledBoxFaces(const Vec3& extents);
    /// Along its own axes.
    Bounds LocalBounds() const;

    /// These leave the hit's collider unset. `ray` has a direction of length 1.
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance) const;
    std::optional<RayHit> SweptBy(const Shape& convex, const Vec3& direction, float maxDistance) const;

private:
    std::unique_ptr<btCollisionShape> Build();
    std::unique_ptr<btCollisionShape> BuildHull() const;
    std::unique_ptr<btCollisionShape> BuildTriangles();
    std::optional<RayHit> RaycastInBullet(const Ray& ray, float maxDistance) const;

    ShapeRecipe _recipe;
    Pose _pose;
    Bounds _bounds;
    std::unique_ptr<btTriangleMesh> _triangles;
    std::unique_ptr<btTriangleInfoMap> _seams;
    std::unique_ptr<btCollisionShape> _shape;
    btCollisionObject _object;
};

}  // namespace engine::backend
