#pragma once

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

namespace engine::backend {

class Shape;

/// Bullet's collision algorithms, one for each pairing of shapes.
class Narrowphase {
public:
    /// Shapes nearer than this keep their contact points.
    static constexpr float kContactMargin = 0.02f;

    Narrowphase();

    bool Overlap(const Shape& a, const Shape& b);

private:
    friend class ShapeContact;

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btManifoldArray _manifolds;  ///< scratch
};

/// The contact points of two shapes, which Bullet gathers and refines from one step to the next.
class ShapeContact {
public:
    ShapeContact(Narrowphase& narrowphase, const Shape& a, const Shape& b);
    ShapeContact(const ShapeContact&) = delete;
    ShapeContact& operator=(const ShapeContact&) = delete;
    ~ShapeContact();

    void Update();
    void Clear();

    bool HasPoints() const { return _manifold != nullptr && _manifold->getNumContacts() > 0; }
    bool IsOverlapping() const { return HasPoints() && Deepest().getDistance() < 0.0f; }
    /// These two need points. The manifold may list the shapes in either order.
    btPersistentManifold& Manifold() const { return *_manifold; }
    const btManifoldPoint& Deepest() const;

private:
    Narrowphase& _narrowphase;
    const btCollisionObject& _a;
    const btCollisionObject& _b;
    btCollisionAlgorithm* _algorithm = nullptr;
    btPersistentManifold* _manifold = nullptr;
};

}  // namespace engine::backend
