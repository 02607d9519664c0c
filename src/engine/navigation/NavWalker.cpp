#include "engine/navigation/NavWalker.h"

namespace {
constexpr int kCornersAhead = 5;
/// A corner this near is passed: so close to it, rounding blurs which side of it one is on.
constexpr float kAtCorner = 0.01f;
} // namespace

void NavWalker::Stand(NavSpot spot) {
    route = {{{spot.position, spot.position, {spot.polygon}}}};
    goal.reset();
    distanceAfterLeg = 0;
}

void NavWalker::HeadFor(Vec3 target) {
    const NavGoal next = graph->GoalFor(target, Spot());
    // A target that is being chased mostly stays in its polygon, and then the route holds.
    if (goal && goal->spot.polygon == next.spot.polygon) {
        NavLeg& last = route.legs.back();
        last.end = graph->SpotIn(last.polygons.back(), next.spot.position).position;
    } else {
        route = graph->FindRoute(Spot(), next.spot);
    }
    goal = next;
    MeasureLaterLegs();
}

NavPathStatus NavWalker::Status() const {
    return !goal || (route.reachesGoal && goal->isNearTarget) ? NavPathStatus::Complete : NavPathStatus::Partial;
}

void NavWalker::MeasureLaterLegs() {
    distanceAfterLeg = 0;
    for (std::size_t i = 1; i < route.legs.size(); ++i)
        distanceAfterLeg += Distance(route.legs[i - 1].end, route.legs[i].start) + graph->Length(route.legs[i]);
}

NavWalker::Stride NavWalker::Ahead(float distance) {
    const std::vector<NavSpot> corners = graph->Corners(Leg(), kCornersAhead);
    // The search goes by the middles of edges, which leaves needless bends on open ground.
    if (corners.size() > 2) graph->Shortcut(route.legs.front(), corners[2].position);

    Vec3 point = Leg().start;
    for (const NavSpot& corner : std::span(corners).subspan(1)) {
        const Vec3 way = Flat(corner.position - point);
        if (Length(way) < kAtCorner && &corner != &corners.back()) continue;
        if (Length(way) > distance) return {point + way * (distance / Length(way))};
        distance -= Length(way);
        point = corner.position;
    }
    return {point, corners.size() < kCornersAhead};
}

void NavWalker::Land() {
    route.legs.pop_front();
    MeasureLaterLegs();
}
