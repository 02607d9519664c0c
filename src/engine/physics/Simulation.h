// One step: velocities, who is near whom, constraints, Bullet's solver, new poses, contacts. Bullet's
// own world is left out, as it visits every static collider in each step, and knows neither triggers
// nor layers within one body.
#pragma once

#include <array>
#include <vector>

#include "engine/base/Local.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ProxyTree.h"
#include "engine/physics/Solver.h"

namespace physics {

class Simulation {
public:
    Simulation();
    static Simulation& Get() { return Local<Simulation>(); }

    Vec3 gravity = Physics::kEarthGravity;
    /// For each layer, those that it passes through.
    std::array<LayerMask, 32> ignoredLayers{};
    /// The live ones, in the order in which they came.
    std::vector<BodyState*> bodies;
    ProxyTree tree;
    Contacts contacts;

private:
    /// Where a constraint came from. `own` is part of its first body.
    struct Origin {
        Contact* contact;
        const Proxy* own;
        const Proxy* other;
        /// How fast the first body was rising before the solver had its say.
        float rising;
    };

    void Step();
    void NoteNeighbours(Proxy& part);
    void Constrain(Contact& contact);
    void SmoothSeams();
    void SoftenKerbs();
    void FindGround(BodyState& body);
    template <class Action> void ForEachDynamicBody(Action action);

    Solver solver;
    // Of the running step.
    std::vector<BodyState*> awake;
    std::vector<Constraint> constraints;
    std::vector<Origin> origins;
    std::vector<Gap> gaps;
};

} // namespace physics
