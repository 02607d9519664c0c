/*
 * Finds floor heights by filing each triangle under every ground square its bounding box touches,
 * so a query tests just the triangles of the one square that holds its point.
 */
#include "engine/navigation/FloorMap.h"

namespace {

constexpr float kSquareSize = 4;
/// Lets a point on the seam between two triangles belong to both.
constexpr float kSeam = 1e-4f;

// Rounds down rather than towards zero, so -0.5 falls in square -1 and not in 0.
int SquareOf(float coordinate) { return int(std::floor(coordinate / kSquareSize)); }
std::uint64_t Key(int x, int z) { return std::uint64_t(std::uint32_t(x)) << 32 | std::uint32_t(z); }
float GroundCross(Vec3 a, Vec3 b) { return a.x * b.z - a.z * b.x; }

std::optional<float> HeightOn(const std::array<Vec3, 3>& triangle, Vec3 point) {
    const Vec3 first = triangle[1] - triangle[0], second = triangle[2] - triangle[0], offset = point - triangle[0];
    const float area = GroundCross(first, second);
    // For corners (0,0,0), (4,2,0), (0,0,4) and a point at x 2, z 1, the area is 16, u is 0.5 and
    // v 0.25, which gives height 1.
    const float u = GroundCross(offset, second) / area, v = GroundCross(first, offset) / area;
    if (u < -kSeam || v < -kSeam || u + v > 1 + kSeam) return std::nullopt;
    return triangle[0].y + u * first.y + v * second.y;
}

} // namespace

void FloorMap::Add(const std::array<Vec3, 3>& triangle) {
    const auto& [a, b, c] = triangle;
    const Vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
    for (int x = SquareOf(low.x); x <= SquareOf(high.x); ++x) {
        // The size is the index that the triangle gets below, so it must be stored afterwards.
        for (int z = SquareOf(low.z); z <= SquareOf(high.z); ++z) squares[Key(x, z)].push_back(triangles.size());
    }
    triangles.push_back(triangle);
}

std::optional<float> FloorMap::HeightNear(Vec3 point, float tolerance) const {
    const auto square = squares.find(Key(SquareOf(point.x), SquareOf(point.z)));
    if (square == squares.end()) return std::nullopt;
    std::optional<float> highest;
    for (const std::uint32_t index : square->second) {
        const std::optional<float> height = HeightOn(triangles[index], point);
        if (height && std::abs(*height - point.y) <= tolerance) highest = std::max(*height, highest.value_or(*height));
    }
    return highest;
}
