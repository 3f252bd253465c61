#include "engine/physics/backend/Narrowphase.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/physics/backend/Shape.h"

namespace engine::backend {
namespace {

constexpr float kSameDirection = 0.9999f;  ///< cosine

btCollisionObjectWrapper Wrap(const btCollisionObject& object) {
    return {nullptr, object.getCollisionShape(), &object, object.getWorldTransform(), -1, -1};
}

/// Turns the normal of a contact with a mesh's inner edge toward that of the surface, so that nothing trips on seams.
class SeamlessResult final : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;

    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        const bool isFirst = m_body0Wrap->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
        const btCollisionObjectWrapper* triangle = isFirst ? m_body0Wrap : m_body1Wrap;
        if (triangle->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) {
            btManifoldResult::addContactPoint(normal, point, distance);
            return;
        }
        btManifoldPoint contact({0, 0, 0}, triangle->getWorldTransform().invXform(point), normal, distance);
        contact.m_positionWorldOnA = point + normal * distance;
        contact.m_positionWorldOnB = point;
        const btCollisionObjectWrapper* convex = isFirst ? m_body1Wrap : m_body0Wrap;
        btAdjustInternalEdgeContacts(contact, triangle, convex, triangle->m_partId, triangle->m_index);

        // A spinning ball would kick itself off a point beside the one that it rests on.
        const bool isBall = convex->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
        if (isBall && contact.m_normalWorldOnB.dot(normal) < kSameDirection) return;
        btManifoldResult::addContactPoint(contact.m_normalWorldOnB, contact.m_positionWorldOnB, distance);
    }
};

}  // namespace

Narrowphase::Narrowphase() : _dispatcher(&_configuration) {
    // Without its flags Bullet keeps points within `kContactMargin`, whatever the size of the shapes.
    _dispatcher.setDispatcherFlags(0);
}

bool Narrowphase::Overlap(const Shape& a, const Shape& b) {
    ShapeContact contact(*this, a, b);
    contact.Update();
    return contact.IsOverlapping();
}

ShapeContact::ShapeContact(Narrowphase& narrowphase, const Shape& a, const Shape& b)
    : _narrowphase(narrowphase), _a(a.Bullet()), _b(b.Bullet()) {
    if (!a.IsConvex()) b.PrepareFaces();
    if (!b.IsConvex()) a.PrepareFaces();
    const btCollisionObjectWrapper first = Wrap(_a);
    const btCollisionObjectWrapper second = Wrap(_b);
    _algorithm = narrowphase._dispatcher.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
}

ShapeContact::~ShapeContact() {
    std::destroy_at(_algorithm);
    _narrowphase._dispatcher.freeCollisionAlgorithm(_algorithm);
}

void ShapeContact::Update() {
    const btCollisionObjectWrapper first = Wrap(_a);
    const btCollisionObjectWrapper second = Wrap(_b);
    SeamlessResult result(&first, &second);
    // Two spheres get no margin without this, while against a mesh it would make Bullet throw the points away.
    if (_a.getCollisionShape()->isConvex() && _b.getCollisionShape()->isConvex()) {
        result.m_closestPointDistanceThreshold = Narrowphase::kContactMargin;
    }
    _algorithm->processCollision(&first, &second, btDispatcherInfo(), &result);
    if (_manifold != nullptr) return;

    btManifoldArray& manifolds = _narrowphase._manifolds;
    manifolds.resizeNoInitialize(0);
    _algorithm->getAllContactManifolds(manifolds);
    if (manifolds.size() > 0) _manifold = manifolds[0];
}

void ShapeContact::Clear() {
    if (_manifold != nullptr) _manifold->clearManifold();
}

const btManifoldPoint& ShapeContact::Deepest() const {
    const btManifoldPoint* deepest = &_manifold->getContactPoint(0);
    for (int i = 1; i < _manifold->getNumContacts(); ++i) {
        const btManifoldPoint& point = _manifold->getContactPoint(i);
        if (point.getDistance() < deepest->getDistance()) deepest = &point;
    }
    return *deepest;
}

}  // namespace engine::backend
