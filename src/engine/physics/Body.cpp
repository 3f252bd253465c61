/*
 * Holds a rigid body's settings and passes changes, pushes and questions on to a `BodyProxy`,
 * which exists only from `OnEnable` to `OnDisable`. Setters store their value whether or not there
 * is a proxy, so a body can be set up before it is enabled. Velocities and forces go through
 * `BodyProxy::DynamicOf` and are dropped when it gives null. Moves write the transform first and
 * then tell the proxy how far it went.
 */
#include "engine/physics/Body.h"

#include "engine/assets/Codecs.h"
#include "engine/physics/backend/BodyProxy.h"
#include "engine/physics/backend/Simulation.h"

namespace engine {

using backend::BodyProxy;

namespace {

constexpr float kLeastMass = 1e-4f;
constexpr float kGreatestMass = 1e6f;

}  // namespace

void Codec<Axes>::Read(const Node& node, Axes& axes, const References&) {
    // A null node reads as no letters, which leaves all three axes false. Order and repeats do not
    // matter, so `zx` equals `xz`, but capitals are refused.
    const std::string_view letters = node.IsNull() ? std::string_view() : node.Text();
    if (letters.find_first_not_of("xyz") != letters.npos) node.Fail("expected some of the letters x, y and z");
    const auto has = [&](char letter) { return letters.find(letter) != letters.npos; };
    axes = {has('x'), has('y'), has('z')};
}

void Body::Describe(Schema<Body>& schema) {
    schema.Field("mass", &Body::_mass)
        .Field("drag", &Body::_drag)
        .Field("angularDrag", &Body::_angularDrag)
        .Field("useGravity", &Body::_useGravity)
        .Field("isKinematic", &Body::_isKinematic)
        .Field("freezePosition", &Body::_freezePosition)
        .Field("freezeRotation", &Body::_freezeRotation)
        .Field("centerOfMass", &Body::_centerOfMass)
        .Field("inertia", &Body::_inertia)
        .Operation("SetKinematic", &Body::SetKinematic)
        .Operation("SetUseGravity", &Body::SetUseGravity)
        .Operation("WakeUp", &Body::WakeUp);
}

Body::Body() = default;
Body::~Body() = default;

void Body::OnCreate() {
    // Sends the loaded mass through the setter's checks. The field holds 1 meanwhile, so a loaded
    // mass of -5 is reported and leaves a body of 1 kg.
    SetMass(std::exchange(_mass, 1.0f));
    if (_inertia && std::min({_inertia->x, _inertia->y, _inertia->z}) <= 0.0f) {
        ReportError("the inertia must be above 0");
        // Without a value of its own, the body falls back on the inertia its colliders give.
        _inertia.reset();
    }
}

void Body::OnEnable() {
    _proxy = std::make_unique<BodyProxy>(*this);
}

void Body::OnDisable() {
    _proxy.reset();
}

bool Body::Accepts(const Vec3& vector) const {
    if (!IsFinite(vector)) ReportError("a vector that is not finite was ignored");
    return IsFinite(vector);
}

void Body::Reconfigure() {
    if (_proxy) _proxy->Reconfigure();
}

void Body::SetMass(float mass) {
    // Written as a negation so that NaN is refused too. A refused mass leaves the old one in
    // place, while a tiny positive one such as 0.00001 is raised to 0.0001.
    if (!(mass > 0.0f)) {
        ReportError("the mass must be above 0");
        return;
    }
    _mass = Clamp(mass, kLeastMass, kGreatestMass);
    Reconfigure();
}

void Body::SetDrag(float drag) {
    _drag = drag;
}

void Body::SetAngularDrag(float drag) {
    _angularDrag = drag;
}

void Body::SetUseGravity(bool useGravity) {
    // `std::exchange` stores the new value and returns the old one, so the proxy is reconfigured
    // only on a real change. The setters below work the same way.
    if (std::exchange(_useGravity, useGravity) != useGravity) Reconfigure();
}

void Body::SetKinematic(bool isKinematic) {
    if (std::exchange(_isKinematic, isKinematic) != isKinematic) Reconfigure();
}

void Body::SetFrozenPosition(Axes axes) {
    if (std::exchange(_freezePosition, axes) != axes) Reconfigure();
}

void Body::SetFrozenRotation(Axes axes) {
    if (std::exchange(_freezeRotation, axes) != axes) Reconfigure();
}

Vec3 Body::WorldCenterOfMass() const {
    // Outside the simulation the colliders are not consulted: a centre that was never set counts
    // as the object's origin.
    if (!_proxy) return backend::Pose::Of(GetTransform()) * _centerOfMass.value_or(kZero);
    Service<backend::Simulation>().Sync();
    return _proxy->CenterOfMass();
}

void Body::SetCenterOfMass(const Vec3& center) {
    if (!Accepts(center)) return;
    _centerOfMass = center;
    Reconfigure();
}

void Body::ResetInertia() {
    if (_proxy) _proxy->InvalidateMass();
}

Vec3 Body::Velocity() const {
    return _proxy ? _proxy->Velocity() : kZero;
}

void Body::SetVelocity(const Vec3& velocity) {
    BodyProxy* proxy = BodyProxy::DynamicOf(*this);
    // The vector is checked first, so a bad one is reported even when the body would ignore it
    // anyway.
    if (!Accepts(velocity) || proxy == nullptr) return;
    // The proxy takes both velocities together, so the one that is not changing is read back and
    // handed in again.
    proxy->SetVelocities(velocity, proxy->AngularVelocity());
    // Setting zero does not wake a sleeping body, so code may do it every frame and let the body
    // rest.
    if (velocity != kZero) proxy->Wake();
}

Vec3 Body::AngularVelocity() const {
    return _proxy ? _proxy->AngularVelocity() : kZero;
}

void Body::SetAngularVelocity(const Vec3& velocity) {
    BodyProxy* proxy = BodyProxy::DynamicOf(*this);
    if (!Accepts(velocity) || proxy == nullptr) return;
    proxy->SetVelocities(proxy->Velocity(), velocity);
    if (velocity != kZero) proxy->Wake();
}

void Body::Halt() {
    // Uses the proxy directly and not `DynamicOf`, so the call is not limited to dynamic bodies.
    if (_proxy) _proxy->SetVelocities(kZero, kZero);
}

void Body::AddForce(const Vec3& force, ForceMode mode) {
    BodyProxy* proxy = BodyProxy::DynamicOf(*this);
    if (Accepts(force) && proxy != nullptr) proxy->Push(force, kZero, mode);
}

void Body::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    BodyProxy* proxy = BodyProxy::DynamicOf(*this);
    if (!Accepts(force) || !Accepts(position) || proxy == nullptr) return;
    // A push off the centre also turns the body, by lever arm cross force: a force of (0, 10, 0)
    // applied 2 to the right of the centre along x gives a torque of (0, 0, 20).
    proxy->Push(force, Cross(position - proxy->CenterOfMass(), force), mode);
}

void Body::AddTorque(const Vec3& torque, ForceMode mode) {
    BodyProxy* proxy = BodyProxy::DynamicOf(*this);
    if (Accepts(torque) && proxy != nullptr) proxy->Push(kZero, torque, mode);
}

void Body::MovePosition(const Vec3& position) {
    // Must be read before the transform is written, or the distance handed to `Glide` would be
    // zero.
    const Vec3 before = GetTransform().Position();
    GetTransform().SetPosition(position);
    if (_proxy) _proxy->Glide(GetTransform().Position() - before, kIdentity);
}

void Body::MoveRotation(const Quat& rotation) {
    const Quat before = GetTransform().Rotation();
    GetTransform().SetRotation(rotation);
    // The turn in world space that leads from the old rotation to the new one: applied on the left
    // of `before`, it yields the present rotation. The reverse order would express it in the
    // body's own axes.
    if (_proxy) _proxy->Glide(kZero, GetTransform().Rotation() * Inverse(before));
}

bool Body::IsSleeping() const {
    if (!_proxy) return true;
    Service<backend::Simulation>().Sync();
    return !_proxy->IsAwake();
}

void Body::WakeUp() {
    if (BodyProxy* proxy = BodyProxy::DynamicOf(*this)) proxy->Wake();
}

}  // namespace engine
