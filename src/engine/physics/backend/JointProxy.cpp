/*
 * Turns a joint into rows that a solver can work on, and turns the solved impulses back into a
 * force that may break it. `BeginStep` finds the bodies and scales the anchors; `BuildRows` and
 * `KeepSolution` then frame each solve, and `EndStep` judges the sum. Forces are kept by slot from
 * one solve to the next, to give the solver a start. Linking and unlinking wake the bodies and
 * have their colliders filtered again.
 */
#include "engine/physics/backend/JointProxy.h"

#include "engine/physics/backend/BodyProxy.h"
#include "engine/physics/backend/Simulation.h"
#include "engine/scene/Time.h"

namespace engine::backend {
namespace {

constexpr int kFirstAngularAxis = 3;
// A stop uses the axis's own index as its slot and a drive the index plus 6, so the drive of axis
// 4 remembers its force in slot 10.
constexpr int kFirstDriveSlot = 6;
constexpr float kNoBound = 1e30f;
/// The part of a rigid row's error that one step takes away, and the fastest that it may do so.
constexpr float kCorrection = 0.2f;
constexpr float kMaxCorrectionSpeed = 30.0f;
/// The part of its last force that a row starts from. Below 1, so that rows which contradict each other stay bounded.
constexpr float kWarmStart = 0.95f;

bool IsDynamic(const BodyProxy* body) {
    return body != nullptr && body->IsDynamic();
}

}  // namespace

JointProxy::JointProxy(Joint& joint) : _joint(joint), _simulation(Service<Simulation>()) {
    _simulation.Add(*this);
    Reconfigure();
}

JointProxy::~JointProxy() {
    Unlink();
    _simulation.Remove(*this);
}

void JointProxy::Reconfigure() {
    _axes = _joint.GetAxes();
    _isDriven = std::any_of(_axes.begin() + kFirstAngularAxis, _axes.end(),
                            [](const JointAxis& axis) { return axis.drive.IsOn(); });
    WakeBodies();
}

void JointProxy::Link(BodyProxy* own, BodyProxy* connected) {
    Unlink();
    _isLinked = true;
    _own = own;
    _connected = connected;
    for (BodyProxy* body : {own, connected}) {
        if (body != nullptr) body->Attach(*this);
    }
    // Comes after both are attached, so that the filter sees the joint. One body is enough, as a
    // pair between the two is listed on both sides.
    if (own != nullptr) own->RefilterColliders();
    WakeBodies();
}

// The bodies are woken first, while the pointers are still there. The remembered forces are
// cleared too, so a later link does not start from those of other bodies.
void JointProxy::Unlink() {
    WakeBodies();
    for (BodyProxy* body : {_own, _connected}) {
        if (body != nullptr) body->Detach(*this);
    }
    if (_own != nullptr) _own->RefilterColliders();
    _own = _connected = nullptr;
    _isLinked = false;
    _lastForces = {};
}

void JointProxy::WakeBodies() {
    for (BodyProxy* body : {_own, _connected}) {
        if (IsDynamic(body)) body->Wake();
    }
}

void JointProxy::BeginStep() {
    _stepImpulse = kZero;
    _wasSolved = false;

    if (!_ownBody) _ownBody = _joint.GetComponent<Body>();
    BodyProxy* own = BodyProxy::Of(_ownBody);
    BodyProxy* connected = BodyProxy::Of(_joint._connectedBody);
    // A null end normally stands for the world. A connected body that was once set but has no
    // proxy now is different: the joint lets go instead of pinning its own body to the world.
    const bool hasLostBody = connected == nullptr && _joint._connectedBody.GetLife().IsSet();
    // Equal ends also cover the case where both are null, which leaves nothing to hold.
    if (_isBroken || hasLostBody || own == connected) {
        if (_isLinked) Unlink();
        return;
    }
    if (!_isLinked || own != _own || connected != _connected) Link(own, connected);

    const Transform& transform = _joint.GetTransform();
    // Without a body of its own, the joint is moved by its object, and a sleeping body at the
    // other end has to be told.
    if (own == nullptr && !Pose::Of(transform).IsNear(_holder)) {
        _holder = Pose::Of(transform);
        WakeBodies();
    }
    _ownAnchor = _joint._anchor * transform.WorldScale();
    _connectedAnchor = _joint.ConnectedAnchor();
    if (connected != nullptr) _connectedAnchor *= _joint._connectedBody->GetTransform().WorldScale();
}

std::span<JointRow> JointProxy::BuildRows(float seconds) {
    const Pose own = _own != nullptr ? _own->GetPose() : _holder;
    const Pose connected = _connected != nullptr ? _connected->GetPose() : Pose();
    const Quat frame = connected.rotation * _joint._restRotation;
    const glm::mat3 directions = glm::mat3_cast(frame);

    // Both bodies are pushed at the same point, so that a gap between the anchors adds no spin of its own.
    const Vec3 point = own * _ownAnchor;
    const Vec3 gap = point - connected * _connectedAnchor;
    const Vec3 ownArm = _own != nullptr ? point - _own->CenterOfMass() : kZero;
    const Vec3 connectedArm = _connected != nullptr ? point - _connected->CenterOfMass() : kZero;

    Quat turn = Inverse(frame) * own.rotation;
    // A quaternion and its negative are the same rotation. The one with positive `w` gives the
    // short way round: -90 degrees instead of 270.
    if (turn.w < 0.0f) turn = -turn;
    const Vec3 sines(turn.x, turn.y, turn.z);
    const Vec3 angles = RotationVector(turn);

    _rowCount = 0;
    for (int index = 0; index < std::ssize(_axes); ++index) {
        const JointAxis& axis = _axes[index];
        const int part = index % 3;
        const Vec3& direction = directions[part];
        JointRow row{.slot = index};
        float position = 0.0f;
        if (index < kFirstAngularAxis) {
            row.linear = direction;
            row.ownAngular = Cross(ownArm, direction);
            row.connectedAngular = -Cross(connectedArm, direction);
            position = Dot(gap, direction);
        } else {
            // A lock holds one part of the quaternion at zero, which stays exact however far a hinge has turned.
            const bool isLocked = axis.motion == JointMotion::Locked;
            // For a lock, this is the direction in which turning changes `2 * sines[part]`. With
            // no turn yet, `w` is 1 and the sines are 0, which leaves the plain axis. The doubled
            // sine is close to the angle when small: 0.1 radians give 0.09996.
            row.ownAngular = isLocked ? direction * turn.w + Cross(frame * sines, direction) : direction;
            row.connectedAngular = -row.ownAngular;
            position = isLocked ? 2.0f * sines[part] : angles[part];
        }

        if (axis.motion != JointMotion::Free) AddStop(row, axis, position, seconds);
        if (axis.motion != JointMotion::Locked && axis.drive.IsOn()) {
            // `AddStop` worked on a copy, so this row's bounds are still untouched. A limited axis
            // can thus yield two rows, a stop and a drive.
            row.slot += kFirstDriveSlot;
            row.minImpulse = -kNoBound;
            row.maxImpulse = kNoBound;
            AddRow(row, axis.drive, position, seconds);
        }
    }
    return Rows();
}

// Between two limits, only the nearer one gets a row, and it can push only inwards. With limits -1
// and 1 and position 0.9, the error is -0.1 and the impulse at most 0; in a step of 0.02 s the
// speed may reach 5, which just arrives at the limit. At 1.2 the error is 0.2, and the row asks
// for -0.2 * 0.2 / 0.02 = -2. Limits that leave no play act as a lock at `low`.
void JointProxy::AddStop(JointRow row, const JointAxis& axis, float position, float seconds) {
    const bool isLimited = axis.motion == JointMotion::Limited;
    const bool hasPlay = isLimited && axis.low < axis.high;
    const bool isNearHigh = position > 0.5f * (axis.low + axis.high);
    const float error = isLimited ? position - (hasPlay && isNearHigh ? axis.high : axis.low) : position;
    row.minImpulse = hasPlay && !isNearHigh ? 0.0f : -kNoBound;
    row.maxImpulse = hasPlay && isNearHigh ? 0.0f : kNoBound;

    const bool isWithin = hasPlay && position > axis.low && position < axis.high;
    if (isLimited && axis.limitSpring.IsOn()) {
        // A springy limit does nothing until it is passed, so inside the range it adds no row.
        if (!isWithin) AddRow(row, axis.limitSpring, error, seconds);
        return;
    }
    row.targetSpeed =
        isWithin ? -error / seconds : Clamp(-error * kCorrection / seconds, -kMaxCorrectionSpeed, kMaxCorrectionSpeed);
    AddRow(row, {}, error, seconds);
}

void JointProxy::AddRow(JointRow row, const JointDrive& spring, float error, float seconds) {
    if (spring.IsOn()) {
        // The spring's force is taken at the end of the step, which is what keeps it stable at any stiffness.
        const float stiffness = std::max(spring.spring, 0.0f);
        const float resistance = std::max(spring.damper, 0.0f) + stiffness * seconds;
        const float maxImpulse = std::max(spring.maxForce, 0.0f) * seconds;
        // With spring 100, damper 10, a step of 0.02 s and an error of 0.5, the resistance is 10 +
        // 100 * 0.02 = 12, the target speed -50 / 12 = -4.17 and the softness 1 / (12 * 0.02) =
        // 4.17.
        row.targetSpeed = -error * stiffness / resistance;
        row.softness = 1.0f / (resistance * seconds);
        // The bounds are only narrowed, so a springy limit still pushes one way.
        row.minImpulse = std::max(row.minImpulse, -maxImpulse);
        row.maxImpulse = std::min(row.maxImpulse, maxImpulse);
    }
    // Forces are remembered instead of impulses, so the start still fits when the step length
    // changes. The clamp drops a force of the wrong sign, as when the nearer limit is now the
    // opposite one.
    row.impulse = Clamp(_lastForces[row.slot] * kWarmStart * seconds, row.minImpulse, row.maxImpulse);
    _rows[_rowCount++] = row;
}

void JointProxy::KeepSolution(float seconds) {
    _wasSolved = true;
    // Slots without a row in this solve fall back to 0, so a limit that is met again later starts
    // afresh.
    _lastForces = {};
    for (const JointRow& row : Rows()) {
        // One infinite or NaN impulse would otherwise spoil the force and, through the warm start,
        // the solves after it.
        if (!std::isfinite(row.impulse)) continue;
        _lastForces[row.slot] = row.impulse / seconds;
        _stepImpulse += row.linear * row.impulse;
    }
}

bool JointProxy::EndStep() {
    if (_isBroken) return false;
    // A sleeping joint goes on carrying what it did.
    if (_wasSolved || !(IsDynamic(_own) || IsDynamic(_connected))) {
        // `_stepImpulse` gathers every solve since `BeginStep`, so it is divided by the whole
        // physics step, not by the length of one solve.
        _joint._currentForce = _stepImpulse / Time::kPhysicsStep;
    }
    const float limit = _joint._breakForce;
    // A limit of 0 or less breaks at once, and an infinite one never does. The break is reported a
    // single time, as the first line returns false from then on.
    _isBroken = limit <= 0.0f || SquaredLength(_joint._currentForce) > limit * limit;
    if (_isBroken) Unlink();
    return _isBroken;
}

}  // namespace engine::backend
