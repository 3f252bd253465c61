/*
 * Finds which colliders are near each other, tracks which of them touch, and reports each change
 * as an event. `Move` puts a collider's padded box in a Bullet tree and queues it; `Update` then
 * makes pairs for queued colliders whose box changed and tests the pairs of all queued ones. A
 * pair is listed in the entries of both its colliders, and is returned to a pool by `Drop`. The
 * queries and the pair search share one result list, so a span from one is overwritten by the
 * next.
 */
#include "engine/physics/backend/ContactGraph.h"

#include "engine/physics/backend/BodyProxy.h"
#include "engine/physics/backend/ColliderProxy.h"
#include "engine/physics/backend/ContactEvents.h"
#include "engine/physics/backend/PhysicsSettings.h"

namespace engine::backend {
namespace {

/// How far a collider can move before the tree has to hear of it.
constexpr float kLeeway = 0.08f;

btDbvtVolume VolumeOf(const Bounds& bounds, float margin) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min - margin), ToBullet(bounds.max + margin));
}

btDbvtVolume ContactVolume(const ColliderProxy& collider) {
    return VolumeOf(collider.GetShape().GetBounds(), Narrowphase::kContactMargin);
}

struct Collector final : btDbvt::ICollide {
    explicit Collector(std::vector<ColliderProxy*>& list) : found(list) { found.clear(); }

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<ColliderProxy*>(leaf->data)); }

    std::vector<ColliderProxy*>& found;
};

Vec3 VelocityAt(const ColliderProxy& collider, const Vec3& point) {
    return collider.Owner() != nullptr ? collider.Owner()->VelocityAt(point) : kZero;
}

void WakeBoth(const Pair& pair) {
    for (const ColliderProxy* collider : {pair.a, pair.b}) {
        if (collider->IsDynamic()) collider->Owner()->Wake();
    }
}

}  // namespace

void ContactGraph::Move(ColliderProxy& collider) {
    ColliderProxy::Entry& entry = collider.entry;
    // The tree is touched only once the shape's contact volume leaves its padded leaf. A shape
    // from 0 to 1 on an axis gets a leaf from -0.08 to 1.08, so small movements cost no new search
    // for pairs, though the pairs it has are still tested.
    if (entry.leaf == nullptr || !entry.leaf->volume.Contain(ContactVolume(collider))) {
        btDbvtVolume roomy = VolumeOf(collider.GetShape().GetBounds(), kLeeway);
        if (entry.leaf == nullptr) {
            entry.leaf = _tree.insert(roomy, &collider);
        } else {
            _tree.update(entry.leaf, roomy);
        }
        entry.needsPairs = true;
    }
    Enqueue(collider);
}

void ContactGraph::Enqueue(ColliderProxy& collider) {
    if (!std::exchange(collider.entry.isQueued, true)) _moved.push_back(&collider);
}

// `Drop` takes the pair out of this list, which is what ends the loop. The queue must let go of
// the collider as well, or `Update` would follow a pointer to one that is gone.
void ContactGraph::Remove(ColliderProxy& collider) {
    ColliderProxy::Entry& entry = collider.entry;
    while (!entry.pairs.empty()) Drop(*entry.pairs.back());
    if (entry.leaf != nullptr) _tree.remove(std::exchange(entry.leaf, nullptr));
    if (std::exchange(entry.isQueued, false)) std::erase(_moved, &collider);
}

void ContactGraph::ForgetPoints(ColliderProxy& collider) {
    // `isTouching` is left as it is, so if the new shape still touches, `UpdateTouch` builds a
    // fresh contact and announces nothing.
    for (Pair* pair : collider.entry.pairs) pair->contact.reset();
}

void ContactGraph::Refilter(ColliderProxy& collider) {
    ColliderProxy::Entry& entry = collider.entry;
    if (entry.leaf == nullptr) return;
    // Runs backwards because `Drop` erases from this very list: removing entry 3 shifts only those
    // already looked at.
    for (std::size_t i = entry.pairs.size(); i-- > 0;) {
        Pair& pair = *entry.pairs[i];
        if (KindOf(*pair.a, *pair.b) != pair.kind) Drop(pair);
    }
    // The leaf has not moved, but colliders that were ruled out before may now be allowed, so the
    // search has to run again.
    entry.needsPairs = true;
    Enqueue(collider);
}

Pair::Kind ContactGraph::KindOf(const ColliderProxy& a, const ColliderProxy& b) const {
    // Two colliders without a body both have a null owner, so they count as having the same one
    // and never pair, not even as triggers. This also rules out a collider's own leaf when
    // `FindPairs` comes across it.
    if (a.Owner() == b.Owner() || _settings.ignoredLayers[a.Layer()].Has(b.Layer())) return Pair::Kind::None;
    // Comes before the test for dynamic bodies, so a trigger can also meet something that no force
    // moves.
    if (a.IsTrigger() || b.IsTrigger()) return Pair::Kind::Trigger;
    if (!a.IsDynamic() && !b.IsDynamic()) return Pair::Kind::None;
    const bool isJoined = a.Owner() != nullptr && b.Owner() != nullptr && a.Owner()->PassesThrough(*b.Owner());
    return isJoined ? Pair::Kind::None : Pair::Kind::Solid;
}

void ContactGraph::Update() {
    // Counted up before any pair is looked at, so a new pair, whose `lastUpdate` is 0, is due at
    // once.
    ++_updateCount;
    for (ColliderProxy* collider : _moved) {
        if (std::exchange(collider->entry.needsPairs, false)) FindPairs(*collider);
    }
    for (ColliderProxy* collider : _moved) UpdatePairs(*collider);
    // The flags are lowered only when all pairs are done, since `UpdateTouch` reads `wasDisplaced`
    // from both ends of a pair.
    for (ColliderProxy* collider : _moved) {
        collider->entry.isQueued = false;
        collider->entry.wasDisplaced = false;
    }
    _moved.clear();
}

void ContactGraph::FindPairs(ColliderProxy& collider) {
    Collector collector(_found);
    _tree.collideTV(_tree.m_root, collider.entry.leaf->volume, collector);
    for (ColliderProxy* other : SortedFinds()) {
        const Pair::Kind kind = KindOf(collider, *other);
        const auto isWithOther = [&](const Pair* pair) { return &pair->Other(collider) == other; };
        if (kind == Pair::Kind::None || std::ranges::any_of(collider.entry.pairs, isWithOther)) continue;

        // Pairs live in a deque, which keeps their addresses when it grows at the end; the
        // colliders hold plain pointers to them.
        if (_unusedPairs.empty()) _unusedPairs.push_back(&_pairs.emplace_back());
        Pair& pair = *_unusedPairs.back();
        _unusedPairs.pop_back();
        pair.a = &collider;
        pair.b = other;
        pair.kind = kind;
        collider.entry.pairs.push_back(&pair);
        other->entry.pairs.push_back(&pair);
    }
}

void ContactGraph::UpdatePairs(ColliderProxy& collider) {
    std::vector<Pair*>& pairs = collider.entry.pairs;
    for (std::size_t i = 0; i < pairs.size();) {
        Pair& pair = *pairs[i];
        // When both ends have moved, the pair is reached from each, but only the first visit finds
        // an old count and does the work.
        if (std::exchange(pair.lastUpdate, _updateCount) != _updateCount) {
            // Has to come before `Drop`, which is silent: this is where a pair that has drifted
            // apart gets its exit announced.
            UpdateTouch(pair);
            if (!Intersect(pair.a->entry.leaf->volume, pair.b->entry.leaf->volume)) {
                Drop(pair);
                // `Drop` has moved the next pair into slot `i`, so the index stays.
                continue;
            }
        }
        ++i;
    }
}

void ContactGraph::UpdateTouch(Pair& pair) {
    const bool wasTouching = pair.isTouching;
    // Only one of the boxes is widened, so the gap allowed between them is one margin and not two.
    if (Intersect(ContactVolume(*pair.a), VolumeOf(pair.b->GetShape().GetBounds(), 0.0f))) {
        if (!pair.contact) pair.contact.emplace(_narrowphase, pair.a->GetShape(), pair.b->GetShape());
        pair.contact->Update();
        // A trigger is entered by overlapping it, but left only beyond the margin, so that it never flickers.
        const bool needsOverlap = pair.kind == Pair::Kind::Trigger && !wasTouching;
        pair.isTouching = needsOverlap ? pair.contact->IsOverlapping() : pair.contact->HasPoints();
    } else {
        if (pair.contact) pair.contact->Clear();
        pair.isTouching = false;
    }

    const bool wasDisplaced = pair.a->entry.wasDisplaced || pair.b->entry.wasDisplaced;
    // Bodies at rest would not notice that code has moved something into them or away from under
    // them.
    if (pair.kind == Pair::Kind::Solid && wasDisplaced && (wasTouching || pair.isTouching)) WakeBoth(pair);
    if (pair.isTouching != wasTouching) Announce(pair);
}

void ContactGraph::Announce(const Pair& pair) {
    ContactEvent event{&pair.a->Source(), &pair.b->Source(), pair.kind == Pair::Kind::Trigger, pair.isTouching};
    // Only a solid contact that has just begun has points to describe; exits and triggers go
    // without vectors.
    if (pair.IsPressing()) {
        const btManifoldPoint& deepest = pair.contact->Deepest();
        // The manifold may hold the two shapes in the opposite order to the pair, in which case
        // its normal is turned around.
        const bool isInOrder = pair.contact->Manifold().getBody0() == &pair.a->GetShape().Bullet();
        event.point = FromBullet(deepest.getPositionWorldOnB());
        event.normal = FromBullet(isInOrder ? deepest.m_normalWorldOnB : -deepest.m_normalWorldOnB);
        event.relativeVelocity = VelocityAt(*pair.b, event.point) - VelocityAt(*pair.a, event.point);
    }
    _events.Add(event);
}

void ContactGraph::Drop(Pair& pair) {
    // What rested on the other side may now have to fall. This is asked before `isTouching` is
    // cleared, as the answer depends on it.
    if (pair.IsPressing()) WakeBoth(pair);
    std::erase(pair.a->entry.pairs, &pair);
    std::erase(pair.b->entry.pairs, &pair);
    pair.contact.reset();
    pair.isTouching = false;
    _unusedPairs.push_back(&pair);
}

std::span<ColliderProxy* const> ContactGraph::Near(const Bounds& bounds) {
    Collector collector(_found);
    _tree.collideTV(_tree.m_root, VolumeOf(bounds, 0.0f), collector);
    return SortedFinds();
}

std::span<ColliderProxy* const> ContactGraph::Along(const Ray& ray, float distance) {
    Collector collector(_found);
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.PointAt(distance));
    // A ray of no length has no direction to follow, and finds nothing.
    if (from != to) btDbvt::rayTest(_tree.m_root, from, to, collector);
    return SortedFinds();
}

// The order in which the tree yields its leaves depends on how it was built up; sorting by id
// makes the outcome independent of that.
std::span<ColliderProxy* const> ContactGraph::SortedFinds() {
    std::ranges::sort(_found, {}, &ColliderProxy::Id);
    return _found;
}

}  // namespace engine::backend
