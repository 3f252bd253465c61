#pragma once

#include <array>
#include <span>

#include "engine/physics/Joint.h"
#include "engine/physics/backend/BulletMath.h"

namespace engine::backend {

class BodyProxy;
class Simulation;

/// One demand of a joint on the speed of its own body relative to the connected one:
/// speed + softness * impulse = targetSpeed, with the impulse within its bounds.
struct JointRow {
    Vec3 linear;  ///< The connected body gets the opposite.
    Vec3 ownAngular;
    Vec3 connectedAngular;
    float targetSpeed = 0.0f;
    float softness = 0.0f;
    float minImpulse = 0.0f;
    float maxImpulse = 0.0f;
    float impulse = 0.0f;  ///< The solver starts from this, and leaves its answer here.
    int slot = 0;          ///< Tells the same row from one step to the next.
};

/// A joint's presence in the simulation. It states the joint as rows for the solver, and adds up what they carried.
class JointProxy {
public:
    explicit JointProxy(Joint& joint);
    JointProxy(const JointProxy&) = delete;
    JointProxy& operator=(const JointProxy&) = delete;
    ~JointProxy();

    Joint& Source() const { return _joint; }
    /// Null for an end that has no body.
    BodyProxy* Own() const { return _own; }
    BodyProxy* Connected() const { return _connected; }
    BodyProxy* Other(const BodyProxy& one) const { return &one == _own ? _connected : _own; }
    /// It has a spring that resists turning, which takes finer steps.
    bool IsDriven() const { return _isDriven; }

    /// Takes over the component's settings.
    void Reconfigure();
    /// Lets go of the bodies, until the next step finds them again.
    void Unlink();
    void WakeBodies();

    void BeginStep();
    std::span<JointRow> BuildRows(float seconds);
    std::span<JointRow> Rows() { return {_rows.data(), _rowCount}; }
    void KeepSolution(float seconds);
    /// Says whether it broke.
    bool EndStep();

private:
    static constexpr std::size_t kMaxRows = 2 * std::tuple_size_v<JointAxes>;

    void Link(BodyProxy* own, BodyProxy* connected);
    void AddStop(JointRow row, const JointAxis& axis, float position, float seconds);
    void AddRow(JointRow row, const JointDrive& spring, float error, float seconds);

    Joint& _joint;
    Simulation& _simulation;
    JointAxes _axes;
    Ref<Body> _ownBody;
    BodyProxy* _own = nullptr;
    BodyProxy* _connected = nullptr;
    Pose _holder;     ///< Where its object is, while that has no body.
    Vec3 _ownAnchor;  ///< These two are scaled.
    Vec3 _connectedAnchor;

    std::array<JointRow, kMaxRows> _rows;
    std::size_t _rowCount = 0;
    std::array<float, kMaxRows> _lastForces{};
    Vec3 _stepImpulse;
    bool _isDriven = false;
    bool _isLinked = false;
    bool _wasSolved = false;
    bool _isBroken = false;
};

}  // namespace engine::backend
