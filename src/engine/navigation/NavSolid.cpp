/*
 * Copies a collider's triangles into faces and measures the box around them.
 */
#include "engine/navigation/NavSolid.h"

#include "engine/physics/Collider.h"

NavSolid::NavSolid(const Collider& collider, bool isObstacle) : isObstacle(isObstacle) {
    std::vector<Vec3> corners;
    collider.AppendTriangles(corners);
    // Without any triangles the box stays inside out, with low above high.
    for (const Vec3& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Vec3 a = corners[i], b = corners[i + 1], c = corners[i + 2];
        faces.push_back({{a, b, c}, Normalized(glm::cross(b - a, c - a)).y});
    }
}
