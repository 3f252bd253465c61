/*
 * Solves one batch of bodies with Bullet's sequential impulse solver, which gets its contacts from
 * collider pairs and its joints as hand-built constraint rows. Solve fills the member lists
 * through Gather and then calls solveGroup, which calls back into convertJoints while it sets up
 * and into solveGroupCacheFriendlyFinish once the iterations are done. Impulses are read back by
 * position, so _joints and the rows of each joint must keep their order between those two calls.
 */
#include "engine/physics/backend/Solver.h"

#include "engine/physics/backend/BodyProxy.h"
#include "engine/physics/backend/ColliderProxy.h"
#include "engine/physics/backend/ContactGraph.h"
#include "engine/physics/backend/JointProxy.h"

namespace engine::backend {
namespace {

/// How far resting things are left sunk into each other, so that they never lose their contact points.
constexpr float kSlop = 0.004f;
/// A row on which neither body can yield is left out.
constexpr float kLeastMobility = 1e-7f;

// A missing body has no inverse mass on any axis, so it counts as immovable.
Vec3 InverseMassOf(const BodyProxy* body) {
    return body != nullptr ? body->InverseMass() : kZero;
}

/// Whether `body` is the one to bring in what it shares with `other`: once, and not across batches.
bool Brings(const BodyProxy& body, const BodyProxy* other, bool isFirst) {
    // A partner that is missing or not dynamic is not in the batch itself, so `body` must bring
    // what they share. Two dynamic bodies of one batch both come past here, and `isFirst` holds
    // for one of them. Between dynamic bodies of different batches neither brings it.
    return other == nullptr || !other->IsDynamic() || (isFirst && other->batch == body.batch);
}

}  // namespace

void Solver::Solve(std::span<BodyProxy* const> bodies, float seconds, int iterations) {
    _bodies.clear();
    _manifolds.clear();
    _loans.clear();
    _joints.clear();
    for (BodyProxy* body : bodies) Gather(*body);
    if (_manifolds.empty() && _joints.empty()) return;

    btContactSolverInfo info;
    info.m_timeStep = seconds;
    info.m_numIterations = iterations;
    info.m_linearSlop = kSlop;
    solveGroup(_bodies.data(), static_cast<int>(_bodies.size()), _manifolds.data(), static_cast<int>(_manifolds.size()),
               nullptr, 0, info, nullptr, nullptr);
    // The manifolds must name their colliders again before the next solve, because Borrow compares
    // body 0 with a collider's shape to learn which side it is.
    for (const Loan& loan : _loans) loan.manifold->setBodies(loan.first, loan.second);
}

void Solver::Gather(BodyProxy& body) {
    _bodies.push_back(&body.Bullet());
    for (const ColliderProxy* collider : body.Colliders()) {
        for (const Pair* pair : collider->entry.pairs) {
            if (pair->IsPressing() && Brings(body, pair->Other(*collider).Owner(), pair->a == collider)) Borrow(*pair);
        }
    }
    for (JointProxy* joint : body.Joints()) {
        if (Brings(body, joint->Other(body), joint->Own() == &body)) _joints.push_back(joint);
    }
}

void Solver::Borrow(const Pair& pair) {
    btPersistentManifold& manifold = pair.contact->Manifold();
    _loans.push_back({&manifold, manifold.getBody0(), manifold.getBody1()});
    _manifolds.push_back(&manifold);

    // The manifold may hold the pair's colliders in either order. Its points and normals are
    // stored relative to body 0 and body 1, so each owner must take the place of its own collider.
    const ColliderProxy& first = manifold.getBody0() == &pair.a->GetShape().Bullet() ? *pair.a : *pair.b;
    manifold.setBodies(&BulletOf(first.Owner()), &BulletOf(pair.Other(first).Owner()));
}

// Whatever has no body is represented by the one shared `_scenery`, whose mass of zero lets no
// impulse move it.
btRigidBody& Solver::BulletOf(BodyProxy* body) {
    return body != nullptr ? body->Bullet() : _scenery;
}

// Bullet's own constraint arguments go unused, since Solve passes none. The solver bodies have
// been set up by this point, so AddRow can look them up and push on them.
void Solver::convertJoints(btTypedConstraint**, int, const btContactSolverInfo& info) {
    for (JointProxy* joint : _joints) {
        for (const JointRow& row : joint->BuildRows(info.m_timeStep)) AddRow(*joint, row, info);
    }
}

void Solver::AddRow(const JointProxy& joint, const JointRow& row, const btContactSolverInfo& info) {
    btRigidBody& own = BulletOf(joint.Own());
    btRigidBody& connected = BulletOf(joint.Connected());

    btSolverConstraint out{};
    out.m_solverBodyIdA = getOrInitSolverBody(own, info.m_timeStep);
    out.m_solverBodyIdB = getOrInitSolverBody(connected, info.m_timeStep);
    out.m_contactNormal1 = ToBullet(row.linear);
    out.m_contactNormal2 = ToBullet(-row.linear);
    out.m_relpos1CrossNormal = ToBullet(row.ownAngular);
    out.m_relpos2CrossNormal = ToBullet(row.connectedAngular);
    out.m_angularComponentA = own.getInvInertiaTensorWorld() * out.m_relpos1CrossNormal;
    out.m_angularComponentB = connected.getInvInertiaTensorWorld() * out.m_relpos2CrossNormal;

    // This is the speed that a unit impulse along the row brings about. The linear part is weighed
    // axis by axis: with `linear` (1, 0, 0), inverse masses 1 and 0.5 on x and no angular part, it
    // is 1.5. A softness of 0.5 then makes m_jacDiagABInv 1 / 2 = 0.5 and m_cfm 0.25, and going
    // from speed 3 to a target of 0 gives an m_rhs of -1.5.
    const float mobility = Dot(row.linear * row.linear, InverseMassOf(joint.Own()) + InverseMassOf(joint.Connected())) +
                           out.m_angularComponentA.dot(out.m_relpos1CrossNormal) +
                           out.m_angularComponentB.dot(out.m_relpos2CrossNormal);
    const bool isSolved = mobility > kLeastMobility;
    const float speed = out.m_contactNormal1.dot(own.getLinearVelocity() - connected.getLinearVelocity()) +
                        out.m_relpos1CrossNormal.dot(own.getAngularVelocity()) +
                        out.m_relpos2CrossNormal.dot(connected.getAngularVelocity());
    const float impulse = isSolved ? row.impulse : 0.0f;
    // An immovable row gets no iterations and no impulse, which also avoids dividing by nearly
    // zero. It still goes into the pool, or the finish would hand later rows the wrong impulses.
    out.m_overrideNumSolverIterations = isSolved ? info.m_numIterations : 0;
    out.m_jacDiagABInv = isSolved ? 1.0f / (mobility + row.softness) : 0.0f;
    out.m_cfm = row.softness * out.m_jacDiagABInv;
    out.m_rhs = (row.targetSpeed - speed) * out.m_jacDiagABInv;
    out.m_lowerLimit = row.minImpulse;
    out.m_upperLimit = row.maxImpulse;
    out.m_appliedImpulse = impulse;
    m_tmpSolverNonContactConstraintPool.push_back(out);

    // Taken only now, because adding the second body to the pool can move the first one in memory.
    btSolverBody& first = m_tmpSolverBodyPool[out.m_solverBodyIdA];
    btSolverBody& second = m_tmpSolverBodyPool[out.m_solverBodyIdB];
    // Starts from the impulse that the row brought along. The solver bodies must feel exactly what
    // m_appliedImpulse claims, as the iterations only add corrections to both.
    first.internalApplyImpulse(out.m_contactNormal1 * first.internalGetInvMass(), out.m_angularComponentA, impulse);
    second.internalApplyImpulse(out.m_contactNormal2 * second.internalGetInvMass(), out.m_angularComponentB, impulse);
}

btScalar Solver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count, const btContactSolverInfo& info) {
    // Runs on across joints: with rows of 3 and then 2, the first joint reads 0 to 2 and the
    // second 3 to 4. KeepSolution comes after the joint's rows have their final impulses.
    int next = 0;
    for (JointProxy* joint : _joints) {
        for (JointRow& row : joint->Rows()) row.impulse = m_tmpSolverNonContactConstraintPool[next++].m_appliedImpulse;
        joint->KeepSolution(info.m_timeStep);
    }
    // Bullet would take these rows for those of its own joints.
    m_tmpSolverNonContactConstraintPool.resizeNoInitialize(0);
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, count, info);
}

}  // namespace engine::backend
