/*
 * Answers queries in two passes: the simulation's tree gathers the proxies whose bounds come near
 * the probe, then the filter and the exact geometry decide. The tree catches up with moved
 * colliders before it answers, so a query can run between physics steps. Its answer is one shared
 * list that the next question overwrites, so these loops ask nothing of the tree while they walk
 * it. The settings go straight into the same simulation.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Simulation.h"

using namespace physics;

namespace {

/// Stands for a ray without an end.
constexpr float kLongestRay = 10000;

bool Admits(const QueryFilter& filter, const Proxy& proxy) {
    if (filter.triggers == Triggers::Ignore && proxy.collider.IsTrigger()) return false;
    // A collider without a body is never left out by `except`, not even when that is null.
    return proxy.collider.Object().IsIn(filter.layers) && !(proxy.body && &proxy.body->rigidbody == filter.except);
}

bool Reaches(const Volume& probe, const QueryFilter& filter, const Proxy& proxy) {
    // The cheap filter runs first and spares the measuring. A gap of exactly 0 counts as reaching.
    return Admits(filter, proxy) && Measure(probe, proxy.volume, Depth::Skip).distance <= 0;
}

bool Check(const Volume& probe, const QueryFilter& filter) {
    return std::ranges::any_of(Simulation::Get().tree.Within(probe.WorldBounds()),
                               [&](const Proxy* proxy) { return Reaches(probe, filter, *proxy); });
}

std::vector<Collider*> Overlap(const Volume& probe, const QueryFilter& filter) {
    // A sphere of radius 0 at the probe's centre, so that measuring from it gives the distance
    // from the centre to each surface.
    const Volume center(Geometry::Round(0), probe.position);
    std::vector<std::pair<float, Collider*>> found;
    for (const Proxy* proxy : Simulation::Get().tree.Within(probe.WorldBounds())) {
        if (!Reaches(probe, filter, *proxy)) continue;
        // Colliders around the centre have negative distances. Raised to 0, they tie: -0.3 and
        // -0.1 both become 0, and the stable sort leaves them in serial order.
        found.emplace_back(std::max(Measure(center, proxy->volume, Depth::Skip).distance, 0.0f), &proxy->collider);
    }
    std::ranges::stable_sort(found, {}, [](const auto& entry) { return entry.first; });
    std::vector<Collider*> colliders;
    for (const auto& [distance, collider] : found) colliders.push_back(collider);
    return colliders;
}

} // namespace

Vec3 Physics::Gravity() { return Simulation::Get().gravity; }
void Physics::SetGravity(Vec3 gravity) { Simulation::Get().gravity = gravity; }

void Physics::SetLayersCollide(int first, int second, bool collide) {
    auto& ignored = Simulation::Get().ignoredLayers;
    // `at` throws for a layer outside 0 to 31, and both lookups come before the first write, so a
    // bad number changes nothing. Both masks are kept alike because a step consults only that of
    // the moving part's layer: ignoring 2 and 5 adds 5 to the mask of 2, and 2 to that of 5.
    LayerMask &ofFirst = ignored.at(first), &ofSecond = ignored.at(second);
    ofFirst = collide ? ofFirst & ~MaskOf(second) : ofFirst | MaskOf(second);
    ofSecond = collide ? ofSecond & ~MaskOf(first) : ofSecond | MaskOf(first);
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float distance, QueryFilter filter) {
    return SphereCast(origin, 0, direction, distance, filter);
}

std::optional<RaycastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float distance,
                                              QueryFilter filter) {
    // An infinite distance becomes 10000 and a negative one 0, which leaves no motion and so no
    // hit.
    distance = std::clamp(distance, 0.0f, kLongestRay);
    const Vec3 motion = Normalized(direction) * distance;
    if (motion == Vec3{}) return {};
    const Volume probe(Geometry::Round(radius), origin);
    ProxyTree& tree = Simulation::Get().tree;
    std::optional<RaycastHit> nearest;
    // Both lists come in serial order but not by distance, so every candidate has to be cast
    // against.
    for (const Proxy* proxy :
         radius > 0 ? tree.Within(probe.WorldBounds().Swept(motion)) : tree.Along(origin, origin + motion)) {
        if (!Admits(filter, *proxy)) continue;
        const std::optional<Impact> impact = Cast(probe, motion, proxy->volume);
        // The fraction is a share of the whole motion: 0.25 of 8 metres is a hit at 2. Because of
        // `>=`, the lower serial wins a tie.
        if (!impact || (nearest && impact->fraction * distance >= nearest->distance)) continue;
        nearest = {proxy->collider, impact->gap.point, impact->gap.normal, impact->fraction * distance};
    }
    return nearest;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
    return Overlap(Volume(Geometry::Round(radius), center), filter);
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, QueryFilter filter) {
    return Overlap(Volume(Geometry::Box(halfSize), center, rotation), filter);
}

bool Physics::CheckSphere(Vec3 center, float radius, QueryFilter filter) {
    return Check(Volume(Geometry::Round(radius), center), filter);
}

bool Physics::CheckBox(Vec3 center, Vec3 halfSize, Quat rotation, QueryFilter filter) {
    return Check(Volume(Geometry::Box(halfSize), center, rotation), filter);
}
