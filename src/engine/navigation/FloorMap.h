// Only engine/navigation includes this.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/navigation/NavSolid.h"

/// The true height of the floor, which a mesh made of cells only comes near.
class FloorMap {
public:
    void Add(const std::array<Vec3, 3>& triangle);
    /// The highest floor that is at most `tolerance` above or below the point.
    std::optional<float> HeightNear(Vec3 point, float tolerance) const;

private:
    std::vector<std::array<Vec3, 3>> triangles;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> squares;
};
