/*
 * Runs the animation phase of a frame. Step takes back what the constraints did, lets the
 * animators write their poses, then solves the constraints on top of them. Both lists hold Refs,
 * so a member may disappear at any time.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Constraints.h"
#include "engine/base/Faults.h"
#include "engine/scene/Engine.h"

namespace {

template <class T> void AddOnce(std::vector<Ref<T>>& list, T& member) {
    // One that is disabled and enabled again between two frames is still listed, and would
    // otherwise step twice.
    if (std::ranges::find(list, Ref(member)) == list.end()) list.emplace_back(member);
}

/// Those that a callback adds wait for the next frame.
template <class T, class Callback> void ForEachLive(std::vector<Ref<T>>& list, Callback callback) {
    std::erase_if(list, [](const Ref<T>& member) { return !member || !member->IsLive(); });
    // The count is fixed and members are fetched by index, because a callback may make the list
    // grow and move.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        T* member = list[i].Get();
        if (member && member->IsLive()) Guard(*member, [&] { callback(*member); });
    }
}

} // namespace

AnimationSystem::AnimationSystem() {
    Engine::Get().AddStep(Phase::Animators, [this] { Step(); });
}

void AnimationSystem::Add(Animator& animator) { AddOnce(animators, animator); }
void AnimationSystem::Add(Constraint& constraint) { AddOnce(constraints, constraint); }

void AnimationSystem::Step() {
    // In the reverse of the solving order, and before the disabled ones are dropped below, so
    // those are undone too.
    for (auto last = constraints.rbegin(); last != constraints.rend(); ++last) {
        if (*last) (*last)->Undo();
    }
    ForEachLive(animators, [](Animator& animator) { animator.Step(); });
    ForEachLive(constraints, [](Constraint& constraint) {
        if (constraint.weight > 0 && constraint.target) constraint.Solve();
    });
}
