/*
 * Answers each question by having NavWorld locate a place for the first point and asking that
 * place's graph. Without a place, a path is Invalid and a ray is blocked where it began.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavWorld.h"

float NavPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1].position, corners[i].position);
    return length;
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance) {
    const std::optional<NavPlace> place = Local<NavWorld>().Locate(point, Vec3{maxDistance});
    // The reach counts along each axis, and a box of 1 m has its corners 1.73 m away.
    if (!place || Distance(place->spot.position, point) > maxDistance) return std::nullopt;
    return place->spot.position;
}

NavPath NavMesh::CalculatePath(Vec3 from, Vec3 to) {
    const std::optional<NavPlace> start = Local<NavWorld>().Locate(from, kNavReach);
    return start ? start->graph->FindPath(start->spot, to) : NavPath{};
}

NavRayHit NavMesh::Raycast(Vec3 from, Vec3 to) {
    const std::optional<NavPlace> start = Local<NavWorld>().Locate(from, kNavReach);
    return start ? start->graph->Raycast(start->spot, to) : NavRayHit{from, true};
}
