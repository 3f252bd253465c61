#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Object.h"

namespace engine {

/// Where a ray or a swept shape meets a collider.
struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;
};

enum class Triggers { Hit, Ignore };

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = kAllLayers;
    Triggers triggers = Triggers::Hit;
};

/// Questions to the physical world. They see every transform as it is now. A ray or sweep ignores a collider that it
/// starts in, and with a zero direction hits nothing; other directions need not have length 1.
namespace Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::max();

/// Builds the physical world now: its first body would otherwise pay for that in the middle of a frame.
void Prepare();
Vec3 Gravity();

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kUnlimited, QueryFilter filter = {});
/// Replaces `hits` with one hit for each collider on the ray, nearest first. Keep the list to save allocations.
void RaycastAll(const Ray& ray, float maxDistance, std::vector<RayHit>& hits, QueryFilter filter = {});

/// The first thing that a sphere meets when its centre moves along `ray`.
std::optional<RayHit> SweepSphere(const Ray& ray, float radius, float maxDistance, QueryFilter filter = {});
/// The first thing that a body's solid colliders would meet, on the layers that they collide with.
std::optional<RayHit> SweepBody(const Body& body, const Vec3& direction, float maxDistance,
                                Triggers triggers = Triggers::Hit);

/// The colliders that touch a shape, in the order in which they were switched on.
std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, QueryFilter filter = {});
/// `from` and `to` are the centres of the capsule's two ends.
std::vector<Ref<Collider>> OverlapCapsule(const Vec3& from, const Vec3& to, float radius, QueryFilter filter = {});

}  // namespace Physics
}  // namespace engine
