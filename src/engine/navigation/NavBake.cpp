#include "engine/navigation/NavBake.h"

#include <atomic>
#include <exception>
#include <map>
#include <optional>
#include <system_error>
#include <thread>

namespace {

constexpr int kCornersPerPolygon = 6;
// In cells.
constexpr int kSmallestIsland = 2;
constexpr int kMergeRegionsBelow = 400;
constexpr float kOutlineError = 0.98f; // At 1, a strip one cell wide would vanish.
// In metres.
constexpr float kLongestEdge = 12;
constexpr float kHeightSampleSpacing = 1.2f;
constexpr float kHeightError = 0.15f;

// A thread of its own pays for itself only over a few tiles.
constexpr std::size_t kLeastTilesPerThread = 2;
constexpr unsigned kMostThreads = 4;

/// Threads that bake beside the calling one.
std::size_t HelperThreads() { return std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads) - 1; }

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("a navigation mesh could not be baked");
}

/// The whole number of cells that covers a length, forgiving the rounding of floats.
int CellsFor(float length, float cell) { return int(std::ceil(length / cell - 1e-3f)); }

class TileBaker {
public:
    explicit TileBaker(const NavBake& bake)
        : bake(bake), cell(bake.settings.cellSize), radius(CellsFor(bake.settings.agentRadius, cell)),
          border(radius + 3), headroom(CellsFor(bake.settings.agentHeight, NavBake::kCellHeight)),
          climb(CellsFor(bake.settings.stepHeight, NavBake::kCellHeight)),
          leastUpness(std::cos(glm::radians(bake.settings.maxSlopeDegrees)) - 1e-3f) {}

    /// How far beyond its edges a tile must know the solids.
    float Margin() const { return float(border) * cell; }

    bool IsFloor(const NavSolid& solid, const NavSolid::Face& face) const {
        return !solid.isObstacle && face.upness >= leastUpness;
    }

    /// False when nothing in the tile can be walked on.
    bool Bake(NavBake::Tile& tile, const std::vector<const NavSolid*>& solids) {
        const Owned<rcHeightfield> field = EmptyTile(tile, solids);
        for (const NavSolid* solid : solids) {
            if (solid->high.y - solid->low.y < bake.settings.agentHeight) {
                AddFaces(*solid, *field);
            } else {
                AddFilled(*solid, *field);
            }
        }
        rcFilterWalkableLowHeightSpans(&context, headroom, *field);

        const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        Require(rcBuildCompactHeightfield(&context, headroom, climb, *field, *open));
        if (open->spanCount == 0) return false;
        Require(rcErodeWalkableArea(&context, radius, *open));
        Require(rcBuildDistanceField(&context, *open));
        // Where all floor is edge, as on a lone beam, no regions would be looked for at all.
        open->maxDistance = std::max<unsigned short>(open->maxDistance, 2);
        Require(rcBuildRegions(&context, *open, border, kSmallestIsland, kMergeRegionsBelow));

        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        Require(rcBuildContours(&context, *open, kOutlineError, CellsFor(kLongestEdge, cell), *outlines));
        if (outlines->nconts == 0) return false;
        Require(rcBuildPolyMesh(&context, *outlines, kCornersPerPolygon, *tile.polygons));
        Require(
            rcBuildPolyMeshDetail(&context, *tile.polygons, *open, kHeightSampleSpacing, kHeightError, *tile.heights));
        return tile.polygons->npolys > 0;
    }

private:
    Owned<rcHeightfield> EmptyField(Vec3 low, int width, int depth, float top) {
        const Vec3 high{low.x + float(width) * cell, top, low.z + float(depth) * cell};
        Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
        Require(rcCreateHeightfield(&context, *field, width, depth, &low.x, &high.x, cell, NavBake::kCellHeight));
        return field;
    }

    Owned<rcHeightfield> EmptyTile(const NavBake::Tile& tile, const std::vector<const NavSolid*>& solids) {
        float bottom = INFINITY, top = -INFINITY;
        for (const NavSolid* solid : solids) {
            bottom = std::min(bottom, solid->low.y);
            top = std::max(top, solid->high.y);
        }
        // Floors tend to lie at round heights. In the middle of a cell, rounding cannot make them uneven.
        bottom = std::floor(bottom) - 0.45f * NavBake::kCellHeight;
        const int side = bake.TileCells() + 2 * border;
        const Vec3 low{float(tile.x) * bake.TileSize() - Margin(), bottom, float(tile.z) * bake.TileSize() - Margin()};
        return EmptyField(low, side, side, top + 1);
    }

    void AddFaces(const NavSolid& solid, rcHeightfield& field) {
        for (const NavSolid::Face& face : solid.faces) {
            const auto& [a, b, c] = face.corners;
            const unsigned char area = IsFloor(solid, face) ? RC_WALKABLE_AREA : RC_NULL_AREA;
            Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, field, MergeWithin(solid)));
        }
    }

    /// The faces alone would leave a room inside a solid that is tall enough to stand in.
    void AddFilled(const NavSolid& solid, rcHeightfield& field) {
        const auto column = [&](float coordinate, int axis, int extra) {
            return std::clamp(int(std::floor((coordinate - field.bmin[axis]) / cell)) + extra, 0, field.width);
        };
        const int left = column(solid.low.x, 0, -1), width = column(solid.high.x, 0, 2) - left;
        const int near = column(solid.low.z, 2, -1), depth = column(solid.high.z, 2, 2) - near;
        if (width == 0 || depth == 0) return;

        const Vec3 low{field.bmin[0] + float(left) * cell, field.bmin[1], field.bmin[2] + float(near) * cell};
        const Owned<rcHeightfield> shell = EmptyField(low, width, depth, field.bmax[1]);
        AddFaces(solid, *shell);
        for (int i = 0; i < width * depth; ++i) {
            const rcSpan* bottom = shell->spans[i];
            if (!bottom) continue;
            const rcSpan* top = bottom;
            while (top->next) top = top->next;
            Require(rcAddSpan(&context, field, left + i % width, near + i / width, bottom->smin, top->smax, top->area,
                              MergeWithin(solid)));
        }
    }

    /// A span whose top is within this many cells of a floor's counts as floor; an obstacle's never does.
    int MergeWithin(const NavSolid& solid) const { return solid.isObstacle ? -1 : climb; }

    rcContext context{false};
    const NavBake& bake;
    float cell;
    int radius, border, headroom, climb;
    float leastUpness;
};

} // namespace

NavBake::NavBake(const std::vector<NavSolid>& solids, const NavBakeSettings& settings) : settings(settings) {
    TileBaker baker(*this);
    const auto tileOf = [&](float coordinate) { return int(std::floor(coordinate / TileSize())); };
    std::map<std::pair<int, int>, std::vector<const NavSolid*>> solidsByTile;
    // Obstacles come last, so that they win over the floor that they lie on.
    for (const bool obstacles : {false, true}) {
        for (const NavSolid& solid : solids) {
            if (solid.isObstacle != obstacles || solid.faces.empty()) continue;
            const Vec3 low = solid.low - baker.Margin(), high = solid.high + baker.Margin();
            for (int x = tileOf(low.x); x <= tileOf(high.x); ++x) {
                for (int z = tileOf(low.z); z <= tileOf(high.z); ++z) solidsByTile[{x, z}].push_back(&solid);
            }
            for (const NavSolid::Face& face : solid.faces) {
                if (baker.IsFloor(solid, face)) floor.Add(face.corners);
            }
        }
    }
    // Each tile is baked on its own, so several are baked at once; they are kept in the same order.
    const std::vector work(solidsByTile.begin(), solidsByTile.end());
    std::vector<std::optional<Tile>> baked(work.size());
    std::vector<std::exception_ptr> failures(work.size());
    std::atomic<std::size_t> next = 0;
    const auto bakeTiles = [&] {
        TileBaker worker(*this);
        for (std::size_t i = next++; i < work.size(); i = next++) {
            try {
                Tile tile{work[i].first.first, work[i].first.second};
                if (worker.Bake(tile, work[i].second)) baked[i] = std::move(tile);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    {
        const std::size_t helpers = std::min<std::size_t>(HelperThreads(), work.size() / kLeastTilesPerThread);
        std::vector<std::jthread> threads;
        threads.reserve(helpers);
        try {
            for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(bakeTiles);
        } catch (const std::system_error&) {
            // Where no more threads can be had, the ones there are bake it all.
        }
        bakeTiles();
    }
    for (std::size_t i = 0; i < work.size(); ++i) {
        if (failures[i]) std::rethrow_exception(failures[i]);
        if (baked[i]) tiles.push_back(std::move(*baked[i]));
    }
}
