/*
 * Picks the target of a blow: the nearest living one among the colliders that a sphere query
 * finds.
 */
#include "game/player/Combat.h"

#include <limits>

#include "engine/physics/Physics.h"

TWIAttackTarget* FindNearestAttackTarget(const SceneObject& seeker, const TargetSearch& search) {
    std::vector<Collider*> found = Physics::OverlapSphere(search.center, search.radius, search.layers);
    // The cut comes before any distance is measured: with `most` at 2, just the first two
    // colliders returned compete.
    found.resize(std::min(found.size(), std::size_t(search.most)));
    TWIAttackTarget* nearest = nullptr;
    float shortest = std::numeric_limits<float>::infinity();
    for (const Collider* collider : found) {
        auto* target = collider->Object().Find<TWIAttackTarget>();
        const float distance = Distance(seeker.Position(), collider->Position());
        if (distance >= shortest || !target || target->IsDie() || &target->GetTransform() == &seeker) continue;
        nearest = target;
        shortest = distance;
    }
    return nearest;
}
