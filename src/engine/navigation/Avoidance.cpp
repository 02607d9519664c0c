#include "engine/navigation/Avoidance.h"

namespace {
constexpr float kLookAheadSeconds = 0.6f;
/// Agents aim to pass each other with this much air between them.
constexpr float kElbowRoom = 0.2f;
constexpr float kStrength = 3;
constexpr float kWidestStep = 1.2f;
/// Over this last stretch an agent minds the others less and less, so that it always arrives.
constexpr float kHomeStretch = 1.5f;
constexpr float kDeadAhead = 1e-3f;
} // namespace

Vec3 Crowd::Sidestep(Vec3 velocity, float distanceLeft) const {
    const CrowdMember& me = members[self];
    const Vec3 ahead = Normalized(velocity);
    const Vec3 right{ahead.z, 0, -ahead.x};
    float step = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const CrowdMember& other = members[i];
        const Vec3 offset = other.position - me.position;
        const float room = me.radius + other.radius + kElbowRoom;
        const float aside = glm::dot(offset, right);
        if (i == self || std::abs(aside) >= room || offset.y > me.height || -offset.y > other.height) continue;

        const float along = glm::dot(offset, ahead);
        const float closingSpeed = std::max(glm::dot(velocity - other.velocity, ahead), 0.0f);
        const float range = room + (along > 0 ? closingSpeed * kLookAheadSeconds : 0);
        if (std::abs(along) >= range || along > distanceLeft + room) continue;

        // Two who meet head on both keep right; two on the very same spot must choose differently.
        const bool goRight = std::abs(aside) > kDeadAhead   ? aside < 0
                             : std::abs(along) > kDeadAhead ? along > 0
                                                            : self < i;
        step += (goRight ? kStrength : -kStrength) * (1 - std::abs(aside) / room) * (1 - std::abs(along) / range);
    }
    return right * std::clamp(step, -kWidestStep, kWidestStep) * Clamp01(distanceLeft / kHomeStretch);
}
