#pragma once

#include <span>
#include <vector>

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine::backend {

class BodyProxy;
class JointProxy;
struct JointRow;
struct Pair;

/// Bullet's impulse solver, fed with contacts between colliders and with our joints' rows. Bullet's own joints will not
/// do: their springs blow up when stiff, and they start every step from nothing, which leaves a long chain limp.
class Solver final : private btSequentialImpulseConstraintSolver {
public:
    /// Changes the velocities of `bodies`, which are dynamic, awake and all of one batch, to suit their contacts and
    /// joints.
    void Solve(std::span<BodyProxy* const> bodies, float seconds, int iterations);

private:
    /// A manifold that names the bodies while it is solved, and the colliders that it must name again afterwards.
    struct Loan {
        btPersistentManifold* manifold;
        const btCollisionObject* first;
        const btCollisionObject* second;
    };

    void Gather(BodyProxy& body);
    void Borrow(const Pair& pair);
    btRigidBody& BulletOf(BodyProxy* body);
    void AddRow(const JointProxy& joint, const JointRow& row, const btContactSolverInfo& info);

    void convertJoints(btTypedConstraint**, int, const btContactSolverInfo& info) override;
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                           const btContactSolverInfo& info) override;

    btRigidBody _scenery{0.0f, nullptr, nullptr};
    std::vector<btCollisionObject*> _bodies;
    std::vector<btPersistentManifold*> _manifolds;
    std::vector<Loan> _loans;
    std::vector<JointProxy*> _joints;
};

}  // namespace engine::backend
