/*
 * Keeps the settings that colliders share and gives each enabled one a `ColliderProxy` in the
 * simulation. Each shape describes itself through `Recipe`, worked out afresh from its stored size
 * and the scale it is given. Changes of size, centre or trigger only mark the proxy stale, and
 * without a proxy the new value simply waits in its field.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Codecs.h"
#include "engine/physics/Body.h"
#include "engine/physics/backend/ColliderProxy.h"
#include "engine/render/Mesh.h"

namespace engine {

using backend::ShapeRecipe;

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("isTrigger", &Collider::_isTrigger)
        .Field("friction", &Collider::_friction)
        .Field("center", &Collider::_center)
        .Operation("SetTrigger", &Collider::SetTrigger);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() {
    _proxy = std::make_unique<backend::ColliderProxy>(*this);
}

void Collider::OnDisable() {
    _proxy.reset();
}

void Collider::Reshape() {
    if (_proxy) _proxy->MarkStale();
}

void Collider::CheckSize(float size) const {
    // Only reports; the size is kept as it is. The negated test catches NaN as well.
    if (!(size > 0.0f)) ReportError("a collider's size must be above 0");
}

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger && _proxy) _proxy->MarkStale();
}

void Collider::SetCenter(const Vec3& center) {
    if (!IsFinite(center)) {
        ReportError("a centre that is not finite was ignored");
        return;
    }
    _center = center;
    Reshape();
}

Body* Collider::GetBody() const {
    // Starts at the collider's own object. A disabled body does not end the search, so a collider
    // below it goes to the next enabled body further up.
    for (const Transform* level = &GetTransform(); level != nullptr; level = level->Parent()) {
        Body* body = level->GetComponent<Body>();
        if (body != nullptr && body->IsEnabled()) return body;
    }
    return nullptr;
}

Bounds Collider::GetBounds() const {
    const Transform& transform = GetTransform();
    // Needs no proxy, so it works for a disabled collider too. The scale is already in the recipe,
    // which leaves only place and rotation to add.
    return Recipe(transform.WorldScale()).WorldBounds(transform.TransformPoint(_center), transform.Rotation());
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Base<Collider>().Field("size", &BoxCollider::_size);
}

void BoxCollider::OnCreate() {
    CheckSize(std::min({_size.x, _size.y, _size.z}));
}

void BoxCollider::SetSize(const Vec3& size) {
    _size = size;
    Reshape();
}

ShapeRecipe BoxCollider::Recipe(const Vec3& scale) const {
    // Half extents. A mirrored scale must not make them negative: a size of 2 under a scale of -3
    // gives 3.
    return {ShapeRecipe::Kind::Box, _size * glm::abs(scale) * 0.5f};
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Base<Collider>().Field("radius", &SphereCollider::_radius);
}

void SphereCollider::OnCreate() {
    CheckSize(_radius);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

ShapeRecipe SphereCollider::Recipe(const Vec3& scale) const {
    const Vec3 stretch = glm::abs(scale);
    // A sphere cannot be squashed, so one part of the scale decides: a radius of 0.5 under (1, -4,
    // 2) becomes 2.
    return {ShapeRecipe::Kind::Sphere, Vec3(_radius * std::max({stretch.x, stretch.y, stretch.z}))};
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Base<Collider>()
        .Field("radius", &CapsuleCollider::_radius)
        .Field("height", &CapsuleCollider::_height)
        .Field("direction", &CapsuleCollider::_direction);
}

void CapsuleCollider::OnCreate() {
    CheckSize(std::min(_radius, _height));
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    Reshape();
}

ShapeRecipe CapsuleCollider::Recipe(const Vec3& scale) const {
    const int along = static_cast<int>(_direction);
    const Vec3 stretch = glm::abs(scale);
    // The two axes across the capsule set its radius. For Y, which is 1, the remainders pick 2 and
    // 0, that is z and x.
    const float radius = _radius * std::max(stretch[(along + 1) % 3], stretch[(along + 2) % 3]);
    // Measured from centre to tip, caps included, so it cannot be less than the radius. Radius 0.5
    // and height 2 along Y under (3, 1, 1) give a radius of 1.5 and a half height raised from 1 to
    // 1.5, which is a sphere.
    const float halfHeight = std::max(0.5f * _height * stretch[along], radius);

    Vec3 axis;
    axis[along] = 1.0f;
    // The extents are laid out with the length along y, and the rotation then turns that onto the
    // chosen axis.
    return {ShapeRecipe::Kind::Capsule, {radius, halfHeight, radius}, FromToRotation(kUp, axis)};
}

void MeshCollider::Describe(Schema<MeshCollider>& schema) {
    schema.Base<Collider>().Required("mesh", &MeshCollider::_mesh).Field("convex", &MeshCollider::_convex);
}

void MeshCollider::OnCreate() {
    if (_mesh && _mesh->Indices().empty()) ReportError("the collider's mesh has no triangles");
}

void MeshCollider::SetMesh(Asset<Mesh> mesh) {
    _mesh = std::move(mesh);
    // Replaces the proxy instead of marking it stale as the other setters do. The new one is built
    // before the old one is destroyed.
    if (IsActiveAndEnabled()) OnEnable();
}

ShapeRecipe MeshCollider::Recipe(const Vec3& scale) const {
    // The second value is the scale itself here, not half extents, because the mesh brings its own
    // size.
    return {_convex ? ShapeRecipe::Kind::Hull : ShapeRecipe::Kind::Triangles, scale, kIdentity, _mesh.get()};
}

}  // namespace engine
