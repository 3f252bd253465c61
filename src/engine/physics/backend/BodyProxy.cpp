/*
 * Carries one body's state between its scene transform, its settings and a Bullet rigid body.
 * Outside changes only mark the pose or mass stale and note the body with the simulation once;
 * SyncPose and SyncMass take them in later. In a step, Accelerate turns gathered forces into
 * velocity, Advance turns velocity into a pose, and EndStep clears the forces, so it must come
 * last; Show then writes the pose to the transform. Bullet's transform sits at the centre of mass
 * while _pose sits at the object's origin, so conversions between them go through _localCenter.
 */
#include "engine/physics/backend/BodyProxy.h"

#include "engine/physics/backend/ColliderProxy.h"
#include "engine/physics/backend/JointProxy.h"
#include "engine/physics/backend/MassSpread.h"
#include "engine/physics/backend/Simulation.h"
#include "engine/scene/Time.h"

namespace engine::backend {
namespace {

/// Bullet skips the contacts of a body that cannot shift at all, although they could still stop it turning.
constexpr float kFrozenMobility = 1e-5f;
/// A kinematic body that is moved every frame must never seem asleep, even when a frame holds two steps.
constexpr float kKinematicSleepDelay = 2.5f * Time::kPhysicsStep;

Vec3 FreeMask(Axes frozen) {
    return {frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f};
}

// Keeps the direction and cuts the length: (6, 8, 0) with a limit of 5 has a square of 100 against
// 25, and is scaled by 5 / 10 to (3, 4, 0). A square that is NaN, or that overflows past a finite
// limit, gives zero.
Vec3 Limited(const Vec3& velocity, float maxSpeed) {
    const float squared = SquaredLength(velocity);
    if (squared <= maxSpeed * maxSpeed) return velocity;
    return std::isfinite(squared) ? velocity * (maxSpeed / std::sqrt(squared)) : kZero;
}

}  // namespace

BodyProxy* BodyProxy::DynamicOf(const Body& body) {
    BodyProxy* proxy = Of(&body);
    if (proxy == nullptr || !proxy->_isDynamic) return nullptr;
    proxy->_simulation.Sync();
    return proxy;
}

BodyProxy::BodyProxy(Body& body)
    : _body(body), _simulation(Service<Simulation>()), _pose(Pose::Of(body.GetTransform())), _shownPose(_pose) {
    _rigid.setFlags(0);  // no gyroscopic force, which has no meaning with frozen axes
    _rigid.setCenterOfMassTransform(ToBullet(_pose));
    // The simulation must know the body before Reconfigure, which notes its mass as stale there.
    _simulation.Add(*this);
    body.GetTransform().AddObserver(*this);
    Reconfigure();
    for (const Ref<Collider>& collider : body.GetComponentsInChildren<Collider>()) {
        if (ColliderProxy* proxy = ColliderProxy::Of(*collider)) proxy->OnReparented();
    }
}

BodyProxy::~BodyProxy() {
    // The loops below fetch the last entry anew each time, because detaching erases from the very
    // list being emptied. They end only if Unlink and Disown really remove the entry.
    _body.GetTransform().RemoveObserver(*this);
    while (!_joints.empty()) _joints.back()->Unlink();
    while (!_colliders.empty()) _colliders.back()->Disown();
    _simulation.Remove(*this);
}

void BodyProxy::Attach(ColliderProxy& collider) {
    _colliders.push_back(&collider);
    InvalidateMass();
}

void BodyProxy::Detach(ColliderProxy& collider) {
    std::erase(_colliders, &collider);
    InvalidateMass();
}

void BodyProxy::Attach(JointProxy& joint) {
    _joints.push_back(&joint);
}

void BodyProxy::Detach(JointProxy& joint) {
    std::erase(_joints, &joint);
}

bool BodyProxy::PassesThrough(const BodyProxy& other) const {
    return std::ranges::any_of(_joints, [&](const JointProxy* joint) {
        return joint->Other(*this) == &other && !joint->Source().IsCollisionEnabled();
    });
}

void BodyProxy::RefilterColliders() {
    for (ColliderProxy* collider : _colliders) _simulation.Contacts().Refilter(*collider);
}

void BodyProxy::Reconfigure() {
    _freeAxes = FreeMask(_body._freezePosition);
    _freeTurns = FreeMask(_body._freezeRotation);
    // The two flags are opposites, so being equal means that the kind has changed. A new proxy
    // starts as not dynamic, so a dynamic body passes through here once at creation. Sleep drops
    // the old motion and forces.
    if (_isDynamic == _body._isKinematic) {
        _isDynamic = !_body._isKinematic;
        Sleep();
        RefilterColliders();
        for (JointProxy* joint : _joints) joint->WakeBodies();
    }
    // Setting the present velocities again cuts them to the axes just read above.
    SetVelocities(Velocity(), AngularVelocity());
    InvalidateMass();
    if (_isDynamic) Wake();
}

void BodyProxy::MarkStale() {
    // Only the first move since the last SyncPose is noted; later ones find the flag already set.
    if (!std::exchange(_isStale, true)) _simulation.NoteStale(*this);
}

void BodyProxy::InvalidateMass() {
    if (!std::exchange(_isMassStale, true)) _simulation.NoteStaleMass(*this);
}

void BodyProxy::SyncPose() {
    _isStale = false;
    const Pose pose = Pose::Of(_body.GetTransform());
    // Compared with what the transform last said, not with _pose, so that the body's own Show does
    // not count as a move from outside.
    if (pose.IsNear(_shownPose)) return;

    _shownPose = pose;
    _blendedStep = 0;  // a warp is drawn at once, never smeared along the way
    Place(pose, true);
    Wake();
    for (JointProxy* joint : _joints) joint->WakeBodies();
}

void BodyProxy::SyncMass() {
    _isMassStale = false;
    if (_isDynamic) CheckShapes();
    const MassSpread spread = MassSpread::Of(_colliders, _body._centerOfMass);
    // Bullet takes a mass of 0 as immovable, which is how a kinematic body pushes others without
    // being pushed.
    const float mass = _isDynamic ? _body._mass : 0.0f;
    // The spread's inertia is per unit of mass: 0.4 with a mass of 5 gives 2. An inertia set on
    // the body is used as it is.
    const Vec3 inertia = _body._inertia.value_or(spread.inertia * _body._mass);
    _localCenter = spread.center;
    _innerRadius = spread.innerRadius;

    // To Bullet, no inertia about an axis means that nothing can turn the body about it.
    _rigid.setMassProps(mass, ToBullet(_isDynamic ? inertia * _freeTurns : kZero));
    _rigid.setCollisionFlags(_isDynamic ? btCollisionObject::CF_DYNAMIC_OBJECT
                                        : btCollisionObject::CF_KINEMATIC_OBJECT);
    _rigid.setLinearFactor(ToBullet(glm::max(_freeAxes, kFrozenMobility)));
    // The local centre may have shifted, so Bullet's transform is placed again although _pose has
    // not changed.
    _rigid.setCenterOfMassTransform(ToBullet(Pose{_pose * _localCenter, _pose.rotation}));
}

void BodyProxy::CheckShapes() const {
    for (const ColliderProxy* collider : _colliders) {
        if (collider->HasShape() && !collider->IsTrigger() && !collider->GetShape().IsConvex()) {
            collider->Source().ReportError("a mesh collider on a dynamic body must be convex");
        }
    }
}

void BodyProxy::Place(const Pose& pose, bool isDisplaced) {
    _pose = pose;
    _rigid.setCenterOfMassTransform(ToBullet(Pose{pose * _localCenter, pose.rotation}));
    for (ColliderProxy* collider : _colliders) collider->FollowOwner(isDisplaced);
}

void BodyProxy::SetVelocities(const Vec3& linear, const Vec3& angular) {
    const PhysicsSettings& settings = _simulation.Settings();
    const Quat& rotation = _pose.rotation;
    // Turns are frozen about the body's own axes, positions along the world's. The spin goes into
    // body space, is masked, and comes back: with x frozen and the body turned 90 degrees about z,
    // a spin about the world's y is removed.
    const Vec3 spin = _freeTurns == kOne ? angular : rotation * (_freeTurns * (Inverse(rotation) * angular));
    _rigid.setLinearVelocity(ToBullet(Limited(linear * _freeAxes, settings.maxSpeed)));
    _rigid.setAngularVelocity(ToBullet(Limited(spin, settings.maxAngularSpeed)));
}

void BodyProxy::Push(const Vec3& force, const Vec3& torque, ForceMode mode) {
    if (force == kZero && torque == kZero) return;
    Wake();
    if (mode == ForceMode::Impulse) {
        SetVelocities(Velocity() + force * InverseMass(),
                      AngularVelocity() + FromBullet(_rigid.getInvInertiaTensorWorld() * ToBullet(torque)));
        return;
    }
    // An acceleration is stored as a force, and the inverse mass in Accelerate cancels the factor:
    // 3 on a mass of 4 is kept as 12 and acts as 3.
    const float scale = mode == ForceMode::Acceleration ? _body._mass : 1.0f;
    _force += force * scale;
    _torque += torque * scale;
}

void BodyProxy::Glide(const Vec3& shift, const Quat& turn) {
    if (_isDynamic) return;
    const Vec3 spin = RotationVector(turn) / Time::kPhysicsStep;
    // Bullet's velocity is that of the centre of mass, but `shift` moves the origin. While the
    // body turns, an offset centre also swings round the origin, and this adds that part.
    const Vec3 swing = Cross(spin, _pose.rotation * _localCenter);
    // Adding to the present velocity lets several moves before one step sum up; EndStep clears
    // them.
    SetVelocities(Velocity() + shift / Time::kPhysicsStep + swing, AngularVelocity() + spin);
    if (Velocity() != kZero || AngularVelocity() != kZero) Rouse();
}

void BodyProxy::Wake() {
    _isAwake = true;
    _stillTime = 0.0f;
}

bool BodyProxy::IsDrowsy() const {
    return _stillTime >= (_isDynamic ? _simulation.Settings().sleepDelay : kKinematicSleepDelay);
}

void BodyProxy::Sleep() {
    _isAwake = false;
    // Forces gathered before sleep must not act when the body wakes.
    _force = _torque = kZero;
    SetVelocities(kZero, kZero);
}

void BodyProxy::BeginBlendedStep(std::uint64_t step) {
    _stepStartPose = _pose;
    _blendedStep = step;
}

std::optional<Pose> BodyProxy::BlendedPose(std::uint64_t step, float blend) const {
    if (_blendedStep != step || !_isDynamic || !Pose::Of(_body.GetTransform()).IsNear(_shownPose)) return std::nullopt;
    return Pose{Lerp(_stepStartPose.position, _pose.position, blend),
                Slerp(_stepStartPose.rotation, _pose.rotation, blend)};
}

void BodyProxy::Accelerate(float seconds) {
    const Vec3 gravity = _body._useGravity ? _simulation.Settings().gravity : kZero;
    const Vec3 linear = Velocity() + (gravity + _force * _rigid.getInvMass()) * seconds;
    const Vec3 angular =
        AngularVelocity() + FromBullet(_rigid.getInvInertiaTensorWorld() * ToBullet(_torque)) * seconds;
    // Dividing slows a body without ever reversing it: a drag of 100 over 0.02 s leaves a third of
    // the speed, where subtracting drag times time would give -1 times it. Negative drag counts as
    // 0.
    SetVelocities(linear / (1.0f + std::max(_body._drag, 0.0f) * seconds),
                  angular / (1.0f + std::max(_body._angularDrag, 0.0f) * seconds));
}

void BodyProxy::Advance(float seconds) {
    // The solver has already pushed Bullet's transform out of whatever it had sunk into.
    const btTransform& pushed = _rigid.getCenterOfMassTransform();
    const btQuaternion basis = pushed.getRotation();
    Quat rotation(basis.w(), basis.x(), basis.y(), basis.z());
    // A quaternion and its negative are the same turn; taking the sign nearer the last pose keeps
    // it from flipping between steps.
    if (glm::dot(rotation, _pose.rotation) < 0.0f) rotation = -rotation;

    // The solver may have left velocities beyond the limits or about frozen axes, so they are cut
    // before they move anything.
    SetVelocities(Velocity(), AngularVelocity());
    const Vec3 turn = AngularVelocity() * seconds;
    const float angle = Length(turn);
    if (angle > 0.0f) rotation = glm::angleAxis(angle, turn / angle) * rotation;
    // With all turns frozen the old rotation is kept exactly, so rounding cannot build up into a
    // slow drift.
    rotation = _freeTurns == kZero ? _pose.rotation : glm::normalize(rotation);

    // The centre moves, and the origin is worked out from it: a centre at (5, 0, 0) with a local
    // centre of (1, 0, 0) and no rotation puts the origin at (4, 0, 0).
    const Vec3 center = FromBullet(pushed.getOrigin()) + Velocity() * seconds;
    const Pose next{center - rotation * _localCenter, rotation};
    if (!IsFinite(next.position) || !IsFinite(rotation)) {
        // Kept still rather than spread through the joints: but a solver that blew up must not pass unseen.
        _body.ReportError("the simulation gave it a pose that is not finite; it keeps its last");
        SetVelocities(kZero, kZero);
        // Placing the old pose also overwrites Bullet's transform, which may hold the bad values.
        return Place(_pose, false);
    }
    Place(next, false);
}

void BodyProxy::EndStep() {
    _force = _torque = kZero;
    // A glide's speed lasts one step. As it is cleared before the test below, a kinematic body
    // gathers still time even while gliding, and only Wake resets it; its delay of 2.5 steps is
    // reached in the third.
    if (!_isDynamic) SetVelocities(kZero, kZero);

    const float slow = _simulation.Settings().sleepSpeed;
    const bool isStill = SquaredLength(Velocity()) < slow * slow && SquaredLength(AngularVelocity()) < slow * slow;
    _stillTime = isStill ? _stillTime + Time::kPhysicsStep : 0.0f;
}

void BodyProxy::Show() {
    Transform& transform = _body.GetTransform();
    transform.SetPose(_pose.position, _pose.rotation);
    // Read back rather than copied from _pose, since the trip through the hierarchy rounds it and
    // later comparisons must match what the transform returns.
    _shownPose = Pose::Of(transform);
}

bool BodyProxy::ShowAgain() {
    if (!_isDynamic || Pose::Of(_body.GetTransform()).IsNear(_shownPose)) return false;
    Show();
    return true;
}

}  // namespace engine::backend
