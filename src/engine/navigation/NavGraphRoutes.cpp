/*
 * Finds ways across the mesh and keeps them up to date as they are walked. FindRoute has Search
 * list the polygons to cross and cuts the list at each link into legs. Corners draws the taut line
 * through a leg, from which FindPath and Length work, while Advance and Shortcut replace the first
 * polygons of a leg in place. Cast and Search return at least one polygon, since their callers
 * take the last.
 */
#include <recastnavigation/DetourNode.h>
#include <recastnavigation/DetourPathCorridor.h>

#include <span>

#include "engine/navigation/NavGraph.h"

namespace {

constexpr int kMostPolygons = 2048;
constexpr int kMostCorners = 256;
/// The polygons that one step or one ray can pass.
constexpr int kMostInStep = 16;
constexpr int kMostInRay = 128;

using Splice = int (*)(dtPolyRef*, int, int, const dtPolyRef*, int);

// The merge may lengthen the list, so room is made for both parts and the surplus cut off after. A
// leg through A, B, C, D becomes B, C, D when a step visits A, E, B; a shortcut over A, E, C makes
// it A, E, C, D.
void SpliceStart(Splice splice, std::vector<dtPolyRef>& polygons, std::span<const dtPolyRef> visited) {
    const int count = int(polygons.size());
    polygons.resize(count + visited.size());
    polygons.resize(splice(polygons.data(), count, int(polygons.size()), visited.data(), int(visited.size())));
}

} // namespace

NavGraph::Ray NavGraph::Cast(NavSpot from, Vec3 to) const {
    dtPolyRef polygons[kMostInRay];
    int count = 0;
    float freePart = 0;
    Vec3 normal;
    query->raycast(from.polygon, &from.position.x, &to.x, &filter, &freePart, &normal.x, polygons, &count, kMostInRay);
    if (count == 0) return {{from.polygon}, 0};
    return {{polygons, polygons + count}, freePart};
}

NavRayHit NavGraph::Raycast(NavSpot from, Vec3 to) const {
    const Ray ray = Cast(from, to);
    // freePart is huge when nothing is in the way, hence the cap at 1.
    const Vec3 end = from.position + Flat(to - from.position) * std::min(ray.freePart, 1.0f);
    return {SpotIn(ray.polygons.back(), end).position, ray.freePart < 1};
}

std::vector<dtPolyRef> NavGraph::Search(NavSpot from, NavSpot to) const {
    // A polygon is convex, so a ray that gets into the goal's can go on to the goal, and no search
    // is needed.
    if (Ray ray = Cast(from, to.position); ray.polygons.back() == to.polygon) return std::move(ray.polygons);
    dtPolyRef polygons[kMostPolygons];
    int count = 0;
    query->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter, polygons, &count,
                    kMostPolygons);
    if (count == 0) return {from.polygon};
    // A search that falls short can end on a link, which would open a leg without polygons.
    if (mesh->getOffMeshConnectionByRef(polygons[count - 1])) --count;
    return {polygons, polygons + count};
}

// A failed search judges polygons by where it entered them, which for a large one can be far from its best point.
NavSpot NavGraph::NearestSearched(Vec3 point, NavSpot from) const {
    // The pool keeps the nodes of the last findPath, so this must run before another search. Its
    // indexes begin at 1.
    const dtNodePool& searched = *query->getNodePool();
    NavSpot best = from;
    for (int i = 1; i <= searched.getNodeCount(); ++i) {
        NavSpot spot{searched.getNodeAtIdx(i)->id};
        if (mesh->getOffMeshConnectionByRef(spot.polygon)) continue;
        query->closestPointOnPolyBoundary(spot.polygon, &point.x, &spot.position.x);
        // For a point over or under the polygon, Detour returns the point itself: a floor 5 m
        // below would seem 0 m away until SpotIn gives its height.
        if (Flat(spot.position) == Flat(point)) spot = SpotIn(spot.polygon, point);
        if (Distance(spot.position, point) < Distance(best.position, point)) best = spot;
    }
    return best;
}

NavRoute NavGraph::FindRoute(NavSpot from, NavSpot goal) const {
    std::vector<dtPolyRef> polygons = Search(from, goal);
    NavRoute route{{{.start = from.position}}, polygons.back() == goal.polygon};
    if (!route.reachesGoal) polygons = Search(from, NearestSearched(goal.position, from));

    for (const dtPolyRef polygon : polygons) {
        NavLeg& leg = route.legs.back();
        const dtOffMeshConnection* connection = mesh->getOffMeshConnectionByRef(polygon);
        if (!connection) {
            leg.polygons.push_back(polygon);
            continue;
        }
        NavJump jump = links[connection->userId].jump;
        Vec3 entry, exit;
        mesh->getOffMeshConnectionPolyEndPoints(leg.polygons.back(), polygon, &entry.x, &exit.x);
        // A two-way link crossed backwards is entered at its end, so the copy is turned round.
        if (Distance(entry, jump.end) < Distance(entry, jump.start)) std::swap(jump.start, jump.end);
        leg.end = jump.start;
        leg.jump = jump;
        route.legs.push_back({.start = jump.end});
    }
    route.legs.back().end = SpotIn(polygons.back(), goal.position).position;
    return route;
}

NavPath NavGraph::FindPath(NavSpot from, Vec3 target) const {
    const NavGoal goal = GoalFor(target, from);
    const NavRoute route = FindRoute(from, goal.spot);
    // A route may reach a goal that merely stands in for a far target, and that is still Partial.
    NavPath path{route.reachesGoal && goal.isNearTarget ? NavPathStatus::Complete : NavPathStatus::Partial};
    for (const NavLeg& leg : route.legs) {
        for (const NavSpot& corner : Corners(leg, kMostCorners)) {
            // Detour gives the final corner polygon 0, so the leg's last one is used.
            const dtPolyRef polygon = corner.polygon ? corner.polygon : leg.polygons.back();
            path.corners.push_back({SpotIn(polygon, corner.position).position});
        }
        path.corners.back().startsLink = leg.jump.has_value();
    }
    return path;
}

std::vector<NavSpot> NavGraph::Corners(const NavLeg& leg, int most) const {
    float points[kMostCorners][3];
    dtPolyRef polygons[kMostCorners];
    int count = 0;
    query->findStraightPath(&leg.start.x, &leg.end.x, leg.polygons.data(), int(leg.polygons.size()), points[0], nullptr,
                            polygons, &count, std::min(most, kMostCorners));
    if (count == 0) return {{leg.polygons.front(), leg.start}};
    std::vector<NavSpot> corners(count);
    for (int i = 0; i < count; ++i) corners[i] = {polygons[i], {points[i][0], points[i][1], points[i][2]}};
    return corners;
}

float NavGraph::Length(const NavLeg& leg) const {
    const std::vector<NavSpot> corners = Corners(leg, kMostCorners);
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1].position, corners[i].position);
    return length;
}

void NavGraph::Advance(NavLeg& leg, Vec3 towards) const {
    dtPolyRef visited[kMostInStep];
    int count = 0;
    Vec3 reached = leg.start;
    query->moveAlongSurface(leg.polygons.front(), &leg.start.x, &towards.x, &filter, &reached.x, visited, &count,
                            kMostInStep);
    SpliceStart(dtMergeCorridorStartMoved, leg.polygons, {visited, visited + count});
    // Only after the splice is the first polygon the one that was reached.
    leg.start = SpotIn(leg.polygons.front(), reached).position;
}

void NavGraph::Shortcut(NavLeg& leg, Vec3 corner) const {
    constexpr float kAllButTheCorner = 0.99f;
    const Ray ray = Cast({leg.polygons.front(), leg.start}, corner);
    // A corner lies on the mesh's edge, where the ray may stop just short: 9.95 m of 10 is enough.
    if (ray.freePart > kAllButTheCorner) SpliceStart(dtMergeCorridorStartShortcut, leg.polygons, ray.polygons);
}
