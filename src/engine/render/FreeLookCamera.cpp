/*
 * Each late update places the object on a curve through the orbits, turned by the yaw, and lets an
 * enabled collider pull it straight towards the target, so the one look direction holds either
 * way.
 */
#include "engine/render/FreeLookCamera.h"

#include "engine/physics/Physics.h"

void FreeLookCamera::OnLateUpdate() {
    xAxis = SignedAngle(xAxis);
    yAxis = Clamp01(yAxis);
    if (!target) return;

    // The parabola through the three orbits.
    const float t = yAxis;
    // The weights sum to 1: at t = 0.5 they are 0, 1, 0, the middle orbit alone, and at 0.25 they
    // are 0.375, 0.75, -0.125.
    const std::array weights{(1 - t) * (1 - 2 * t), 4 * t * (1 - t), t * (2 * t - 1)};
    Vec3 offset;
    for (std::size_t i = 0; i < orbits.size(); ++i) offset += Vec3{0, orbits[i].height, -orbits[i].radius} * weights[i];
    offset = Euler(0, xAxis, 0) * offset;

    Vec3 position = target->Position() + offset;
    const auto* collider = Object().Find<FreeLookCollider>();
    if (collider && collider->IsEnabled()) position = collider->Reachable(target->Position(), position);
    Object().SetPose(position, LookRotation(-offset));
}

Vec3 FreeLookCollider::Reachable(Vec3 target, Vec3 wanted) const {
    const auto hit =
        Physics::SphereCast(target, radius, wanted - target, Distance(target, wanted), {obstacles, Triggers::Ignore});
    return hit ? MoveTowards(target, wanted, hit->distance) : wanted;
}
