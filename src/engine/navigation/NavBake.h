// Only engine/navigation includes this.
#pragma once

#include <recastnavigation/Recast.h>

#include "engine/navigation/FloorMap.h"
#include "engine/navigation/NavMeshSurface.h"

template <class T> using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The walkable polygons of a surface. They are made in square tiles, counted from the world's origin,
/// so that the empty air round a long course costs nothing.
struct NavBake {
    static constexpr float kCellHeight = 0.1f;
    /// A link reaches no further than the next tile, so this is also the longest that is sure to work.
    static constexpr float kLeastTileSize = 32;

    struct Tile {
        int x, z;
        Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
        Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
    };

    NavBake(const std::vector<NavSolid>& solids, const NavBakeSettings& settings);

    int TileCells() const { return int(std::ceil(kLeastTileSize / settings.cellSize)); }
    float TileSize() const { return float(TileCells()) * settings.cellSize; }

    NavBakeSettings settings;
    std::vector<Tile> tiles;
    FloorMap floor;
};
