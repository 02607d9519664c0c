#include "engine/navigation/NavLink.h"

#include "engine/navigation/NavWorld.h"

void NavLink::OnEnable() { Local<NavWorld>().Add(*this); }
void NavLink::OnDisable() { Local<NavWorld>().Remove(*this); }

Vec3 NavJump::At(float progress) const {
    const Vec3 straight = Lerp(start, end, progress);
    if (arcHeight <= 0) return straight;
    // The parabola through both ends whose top is arcHeight above the higher one.
    const float rootOfBulge = std::sqrt(arcHeight) + std::sqrt(arcHeight + std::abs(end.y - start.y));
    return straight + kUp * (rootOfBulge * rootOfBulge * progress * (1 - progress));
}
