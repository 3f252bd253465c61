/*
 * Answers rays, sweeps and overlap tests against the colliders in the simulation. A query that can
 * find something first syncs the simulation, then takes candidates from the contact graph by ray
 * or by bounds, drops those that its filter excludes, and runs the exact shape test on the rest.
 * Rays and sweeps describe their motion by one path type, which normalizes the direction and caps
 * the length; a path that goes nowhere ends the query before any sync.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/backend/BodyProxy.h"
#include "engine/physics/backend/ColliderProxy.h"
#include "engine/physics/backend/Simulation.h"

namespace engine::Physics {

using namespace backend;

namespace {

/// No query reaches further than this, which keeps its arithmetic precise.
constexpr float kHorizon = 10000.0f;

ContactGraph& SyncedContacts() {
    auto& simulation = Service<Simulation>();
    simulation.Sync();
    return simulation.Contacts();
}

bool Sees(const QueryFilter& filter, const ColliderProxy& collider) {
    return filter.layers.Has(collider.Layer()) && (filter.triggers == Triggers::Hit || !collider.IsTrigger());
}

/// A ray with a direction of length 1, and how far it goes.
struct Path {
    // A direction that is not finite becomes zero, which GoesAnywhere then rejects. The default
    // distance, kUnlimited, comes out as 10000.
    Path(const Ray& along, float maxDistance)
        : ray{along.origin, IsFinite(along.direction) ? Normalized(along.direction) : kZero},
          length(std::min(maxDistance, kHorizon)) {}

    // A NaN distance passes through std::min above, but fails the comparison with 0 here.
    bool GoesAnywhere() const { return IsFinite(ray.origin) && ray.direction != kZero && length > 0.0f; }

    Ray ray;
    float length;
};

template <class Visit>
void VisitRayHits(const Path& path, const QueryFilter& filter, Visit visit) {
    if (!path.GoesAnywhere()) return;
    for (const ColliderProxy* collider : SyncedContacts().Along(path.ray, path.length)) {
        if (!Sees(filter, *collider)) continue;
        if (std::optional<RayHit> hit = collider->GetShape().Raycast(path.ray, path.length)) {
            hit->collider = &collider->Source();
            visit(*hit);
        }
    }
}

void KeepNearer(std::optional<RayHit>& nearest, const RayHit& hit) {
    // The comparison is strict, so of two hits at the same distance the first one visited stays.
    if (!nearest || hit.distance < nearest->distance) nearest = hit;
}

void Sweep(const Shape& shape, const Path& path, const QueryFilter& filter, const BodyProxy* mover,
           std::optional<RayHit>& nearest) {
    const Vec3 travel = path.ray.direction * path.length;
    // The box moves in a straight line, so its start together with both corners at the end
    // encloses the whole path. A box from -1 to 1 in x that travels 5 gives -1 to 6.
    Bounds swept = shape.GetBounds();
    swept.Include(shape.GetBounds().min + travel);
    swept.Include(shape.GetBounds().max + travel);

    ContactGraph& contacts = SyncedContacts();
    for (const ColliderProxy* collider : contacts.Near(swept)) {
        // Without this a body would meet its own colliders; a bare shape has no mover and skips
        // only by filter.
        if (!Sees(filter, *collider) || (mover != nullptr && collider->Owner() == mover)) continue;
        std::optional<RayHit> hit = collider->GetShape().SweptBy(shape, path.ray.direction, path.length);
        // A collider that the shape already touches at the start is dropped. The test comes after
        // the sweep, so candidates that the sweep misses never pay for it.
        if (!hit || contacts.GetNarrowphase().Overlap(shape, collider->GetShape())) continue;
        hit->collider = &collider->Source();
        KeepNearer(nearest, *hit);
    }
}

std::vector<Ref<Collider>> Overlap(const ShapeRecipe& recipe, const Pose& pose, const QueryFilter& filter) {
    std::vector<Ref<Collider>> found;
    if (!recipe.HasSubstance() || !IsFinite(pose.position)) return found;

    const Shape probe(recipe, pose);
    ContactGraph& contacts = SyncedContacts();
    for (const ColliderProxy* collider : contacts.Near(probe.GetBounds())) {
        if (Sees(filter, *collider) && contacts.GetNarrowphase().Overlap(probe, collider->GetShape())) {
            found.emplace_back(&collider->Source());
        }
    }
    return found;
}

}  // namespace

void Prepare() {
    Service<Simulation>();
}

Vec3 Gravity() {
    return Service<Simulation>().Settings().gravity;
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, QueryFilter filter) {
    std::optional<RayHit> nearest;
    VisitRayHits({ray, maxDistance}, filter, [&](const RayHit& hit) { KeepNearer(nearest, hit); });
    return nearest;
}

void RaycastAll(const Ray& ray, float maxDistance, std::vector<RayHit>& hits, QueryFilter filter) {
    hits.clear();
    VisitRayHits({ray, maxDistance}, filter, [&](const RayHit& hit) {
        // Inserting at the upper bound keeps the list sorted as it grows, and puts equal distances
        // in the order visited: a new 2 among 2 and 5 goes between them.
        hits.insert(std::ranges::upper_bound(hits, hit.distance, {}, &RayHit::distance), hit);
    });
}

std::optional<RayHit> SweepSphere(const Ray& ray, float radius, float maxDistance, QueryFilter filter) {
    const ShapeRecipe sphere{ShapeRecipe::Kind::Sphere, Vec3(radius)};
    // A sphere without substance cannot be swept as a shape, so its centre is cast as a ray.
    if (!sphere.HasSubstance()) return Raycast(ray, maxDistance, filter);

    std::optional<RayHit> nearest;
    const Path path(ray, maxDistance);
    if (path.GoesAnywhere()) Sweep(Shape(sphere, {ray.origin}), path, filter, nullptr, nearest);
    return nearest;
}

std::optional<RayHit> SweepBody(const Body& body, const Vec3& direction, float maxDistance, Triggers triggers) {
    std::optional<RayHit> nearest;
    const BodyProxy* mover = BodyProxy::Of(&body);
    // Sweep takes only the direction and length from the path, as the start lies in each
    // collider's shape; the zero origin merely passes the finiteness test.
    const Path path({kZero, direction}, maxDistance);
    if (mover == nullptr || !path.GoesAnywhere()) return nearest;

    auto& simulation = Service<Simulation>();
    // The mover's colliders and shapes are read before Sweep does its own sync, so they must be up
    // to date already.
    simulation.Sync();
    for (const ColliderProxy* collider : mover->Colliders()) {
        if (!collider->IsSolidConvex()) continue;
        // Inverting the ignored layers gives the ones to hit: if only bit 2 is ignored, every
        // other bit is set.
        const LayerMask layers(~simulation.Settings().ignoredLayers[collider->Layer()].bits);
        // All the colliders share `nearest`, so the result is the closest hit of the whole body.
        Sweep(collider->GetShape(), path, {layers, triggers}, mover, nearest);
    }
    return nearest;
}

std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, QueryFilter filter) {
    return Overlap({ShapeRecipe::Kind::Sphere, Vec3(radius)}, {center}, filter);
}

std::vector<Ref<Collider>> OverlapCapsule(const Vec3& from, const Vec3& to, float radius, QueryFilter filter) {
    // The y entry is half the full length with both caps. Ends 2 apart with a radius of 0.5 give
    // 0.5 * 2 + 0.5 = 1.5, for a length of 3.
    const ShapeRecipe capsule{ShapeRecipe::Kind::Capsule, {radius, 0.5f * Distance(from, to) + radius, radius}};
    return Overlap(capsule, {0.5f * (from + to), FromToRotation(kUp, to - from)}, filter);
}

}  // namespace engine::Physics
