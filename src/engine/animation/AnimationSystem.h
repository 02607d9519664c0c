// Steps every live animator, then every live constraint. Only engine/animation includes this.
#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "engine/base/Ref.h"

class Animator;
class Constraint;

class AnimationSystem {
public:
    AnimationSystem();

    /// Each stays listed until a frame finds it disabled or gone.
    void Add(Animator& animator);
    void Add(Constraint& constraint);

    float RandomPhase() { return phases.Value(); }

private:
    void Step();

    std::vector<Ref<Animator>> animators;
    std::vector<Ref<Constraint>> constraints;
    RandomGenerator phases;
};
