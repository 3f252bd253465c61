#include "engine/physics/backend/Narrowphase.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/backend/Shape.h"

namespace engine::backend {
namespace {

btCollisionObjectWrapper Wrap(const btCollisionObject& object) {
    return {nullptr, object.getCollisionShape(), &object, object.getWorldTransform(), -1, -1};
}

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
    btManifoldResult result(&first, &second);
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
