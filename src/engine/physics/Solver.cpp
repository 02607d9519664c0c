/*
 * Loads the bodies and constraints of one step into Bullet objects, runs Bullet's solver once over
 * all of them, and copies velocities, poses and impulses back. The bodies must be loaded before
 * the constraints, because a constraint finds its Bullet body by the slot that AddBody writes into
 * the BodyState. Bullet objects are drawn from pools that grow and are reused in order, so each
 * use has to overwrite what an earlier step left behind.
 */
#include "engine/physics/Solver.h"

#include "engine/physics/Bullet.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>

namespace physics {
namespace {

btContactSolverInfo SolverSettings() {
    btContactSolverInfo settings;
    settings.m_timeStep = Time::kPhysicsStep;
    settings.m_numIterations = 16;
    settings.m_leastSquaresResidualThreshold = 1e-10;
    // Every point is new, so nothing starts warm; but only in that mode does Bullet report the impulses.
    settings.m_solverMode = SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_USE_WARMSTARTING;
    // Every overlap is undone by moving the bodies, half of it in a step, and never by giving them speed.
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_erp2 = 0.5;
    return settings;
}

} // namespace

/// Bullet's bodies and manifolds last for one step only; their memory is kept for the next.
struct Solver::Workbench {
    btRigidBody& NextBody(int flags) {
        // All of the stock is in use when both sizes match, and only then does it grow. Clearing
        // the flags turns off the gyroscopic force that Bullet gives new bodies.
        if (used.size() == stock.size()) stock.emplace_back(0, nullptr, nullptr).setFlags(0);
        btRigidBody& body = stock[used.size()];
        body.setWorldArrayIndex(int(used.size()));
        body.setCollisionFlags(flags);
        used.push_back(&body);
        return body;
    }

    void AddBody(BodyState& state) {
        state.slot = int(used.size());
        btRigidBody& body = NextBody(btCollisionObject::CF_DYNAMIC_OBJECT);
        const Pose center = state.Center();
        body.setMassProps(state.Mass(), ToBullet(state.inertia));
        body.setLinearFactor(ToBullet(AllBut(state.rigidbody.frozenPosition)));
        // Placing the body also turns its inertia into world space, so the mass has to be set
        // before.
        body.setCenterOfMassTransform(ToBullet(center.position, center.rotation));
        body.setLinearVelocity(ToBullet(state.rigidbody.velocity));
        body.setAngularVelocity(ToBullet(state.rigidbody.angularVelocity));
    }

    btRigidBody& Surface(Vec3 velocity) {
        if (velocity == Vec3{}) return ground;
        btRigidBody& body = NextBody(btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(0, {0, 0, 0});
        // setMassProps changes only the local inertia; without this, a body that was dynamic in an
        // earlier step would still turn when pushed.
        body.updateInertiaTensor();
        body.setLinearVelocity(ToBullet(velocity));
        body.setAngularVelocity({0, 0, 0});
        return body;
    }

    void Fill(btPersistentManifold& manifold, const Constraint& constraint, std::span<const Gap> gaps) {
        btRigidBody& second = constraint.second ? stock[constraint.second->slot] : Surface(constraint.surfaceVelocity);
        manifold.setBodies(&stock[constraint.first->slot], &second);
        manifold.setContactProcessingThreshold(BT_LARGE_FLOAT);
        // A manifold has room for four points, so a constraint may bring no more gaps than that.
        manifold.setNumContacts(int(gaps.size()));
        for (int i = 0; const Gap& gap : gaps) {
            // Bullet would take an open gap off the rebound, so what bounces does so a moment early.
            const float open = gap.distance - glm::dot(constraint.approach, gap.normal) - kRestingGap;
            btManifoldPoint& point = manifold.getContactPoint(i++);
            // A whole new point also clears the old impulse, which warm starting would apply
            // again.
            point = {{0, 0, 0}, {0, 0, 0}, ToBullet(gap.normal), constraint.bounce > 0 ? std::min(open, 0.0f) : open};
            point.m_positionWorldOnA = ToBullet(gap.point + gap.normal * gap.distance - constraint.approach);
            point.m_positionWorldOnB = ToBullet(gap.point);
            point.m_combinedFriction = constraint.friction;
            point.m_combinedRestitution = constraint.bounce;
        }
    }

    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo settings = SolverSettings();
    btRigidBody ground{0, nullptr, nullptr};
    std::deque<btRigidBody> stock;
    std::vector<btCollisionObject*> used;
    std::deque<btPersistentManifold> manifoldStock;
    std::vector<btPersistentManifold*> manifolds;
};

Solver::Solver() : bench(std::make_unique<Workbench>()) {}
Solver::~Solver() = default;

void Solver::Solve(std::span<BodyState* const> bodies, std::span<Constraint> constraints, std::span<const Gap> gaps) {
    if (bodies.empty()) return;
    bench->used.clear();
    bench->manifolds.clear();
    if (bench->manifoldStock.size() < constraints.size()) bench->manifoldStock.resize(constraints.size());
    for (BodyState* body : bodies) bench->AddBody(*body);
    for (const Constraint& constraint : constraints) {
        btPersistentManifold& manifold = bench->manifoldStock[bench->manifolds.size()];
        bench->Fill(manifold, constraint, gaps.subspan(constraint.firstGap, constraint.gapCount));
        bench->manifolds.push_back(&manifold);
    }

    // Moving surfaces join used while the manifolds are filled, so its size is final only here.
    bench->solver.solveGroup(bench->used.data(), int(bench->used.size()), bench->manifolds.data(),
                             int(bench->manifolds.size()), nullptr, 0, bench->settings, nullptr, nullptr);

    for (std::size_t i = 0; i < constraints.size(); ++i) {
        for (std::size_t point = 0; point < constraints[i].gapCount; ++point) {
            // Adds up over the points: 3 and 5 give 8, on top of what the constraint held before.
            constraints[i].impulse += float(bench->manifolds[i]->getContactPoint(int(point)).m_appliedImpulse);
        }
    }
    for (BodyState* body : bodies) {
        const btRigidBody& solved = bench->stock[body->slot];
        body->rigidbody.velocity = FromBullet(solved.getLinearVelocity());
        body->rigidbody.angularVelocity = FromBullet(solved.getAngularVelocity());
        body->Advance({FromBullet(solved.getCenterOfMassPosition()), FromBullet(solved.getOrientation())});
    }
}

} // namespace physics
