#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/math/Geometry.h"
#include "engine/physics/backend/Narrowphase.h"

namespace engine::backend {

class ColliderProxy;
class ContactEvents;
struct PhysicsSettings;

/// Two colliders that are near each other and able to meet.
struct Pair {
    enum class Kind { None, Solid, Trigger };

    ColliderProxy& Other(const ColliderProxy& one) const { return &one == a ? *b : *a; }
    bool IsPressing() const { return kind == Kind::Solid && isTouching; }

    ColliderProxy* a = nullptr;
    ColliderProxy* b = nullptr;
    Kind kind = Kind::None;
    bool isTouching = false;
    std::uint64_t lastUpdate = 0;
    std::optional<ShapeContact> contact;
};

/// Knows where the colliders are and which of them touch. It looks only at those that have moved, and always in the
/// same order.
class ContactGraph {
public:
    ContactGraph(const PhysicsSettings& settings, ContactEvents& events) : _settings(settings), _events(events) {}

    /// Takes in a collider with a shape, or its new place.
    void Move(ColliderProxy& collider);
    /// Its contacts end without an exit.
    void Remove(ColliderProxy& collider);
    /// Call before its shape is replaced. What touches it is still known to.
    void ForgetPoints(ColliderProxy& collider);
    /// Call when what it may meet has changed. A contact that is still allowed goes on; the others end without an exit.
    void Refilter(ColliderProxy& collider);

    /// Brings the contacts up to date, and notes those that began or ended.
    void Update();

    /// The colliders that may be in a box or on a ray, oldest first. Good until the next call.
    std::span<ColliderProxy* const> Near(const Bounds& bounds);
    std::span<ColliderProxy* const> Along(const Ray& ray, float distance);
    Narrowphase& GetNarrowphase() { return _narrowphase; }

    Pair::Kind KindOf(const ColliderProxy& a, const ColliderProxy& b) const;

private:
    void Enqueue(ColliderProxy& collider);
    void FindPairs(ColliderProxy& collider);
    void UpdatePairs(ColliderProxy& collider);
    void UpdateTouch(Pair& pair);
    void Announce(const Pair& pair);
    void Drop(Pair& pair);
    std::span<ColliderProxy* const> SortedFinds();

    const PhysicsSettings& _settings;
    ContactEvents& _events;
    Narrowphase _narrowphase;
    btDbvt _tree;
    std::deque<Pair> _pairs;
    std::vector<Pair*> _unusedPairs;
    std::vector<ColliderProxy*> _moved;
    std::vector<ColliderProxy*> _found;
    std::uint64_t _updateCount = 0;
};

}  // namespace engine::backend
