#pragma once

#include <memory>
#include <span>

#include "engine/physics/BodyState.h"

namespace physics {

/// Bodies rest this far apart, so that a ray from a character's feet starts above the floor.
inline constexpr float kRestingGap = 0.002f;

/// Keeps two sides apart for one step. A side without a body does not yield.
struct Constraint {
    BodyState* first = nullptr;
    BodyState* second = nullptr;
    /// Of the second side, if it has no body.
    Vec3 surfaceVelocity;
    float friction = 0;
    float bounce = 0;
    /// Its gaps, as a stretch of the list that the solver is given. An open one may close, but no further.
    std::size_t firstGap = 0;
    std::size_t gapCount = 0;
    /// How far the first side has to go to where the gaps' points are.
    Vec3 approach;
    /// Set by the solver: how hard the sides were pressed together.
    float impulse = 0;
};

/// Hands a step's bodies and constraints to Bullet's solver, and advances the bodies by what it finds.
class Solver {
public:
    Solver();
    ~Solver();
    void Solve(std::span<BodyState* const> bodies, std::span<Constraint> constraints, std::span<const Gap> gaps);

private:
    struct Workbench;
    std::unique_ptr<Workbench> bench;
};

} // namespace physics
