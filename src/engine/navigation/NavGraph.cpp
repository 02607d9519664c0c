/*
 * Joins a bake's tiles and the links between them into one Detour mesh, and finds the spot of it
 * nearest to a point. The constructor assembles the mesh without links, uses it to place the ends
 * of each candidate, and assembles it again with those that fit. Nearest and SpotIn take the place
 * from the mesh but the height from the bake's floor, and GoalFor widens the reach for targets far
 * away.
 */
#include "engine/navigation/NavGraph.h"

#include <recastnavigation/DetourNavMeshBuilder.h>

namespace {

// The default filter passes only polygons with some flag set, so one with 0 could not be entered.
constexpr unsigned short kPassable = 1;
constexpr int kSearchNodes = 8192;
constexpr int kFewestPolygonSlots = 16;
constexpr float kLinkEndRadius = 0.3f;
/// How far the polygons may lie above or below the real floor.
constexpr float kFloorTolerance = 0.8f;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("a navigation mesh is too large to be searched");
}

} // namespace

// A link's ends must be moved onto the mesh before they can join it, so it is first assembled without.
NavGraph::NavGraph(std::shared_ptr<const NavBake> baked, const std::vector<Link>& candidates) : bake(std::move(baked)) {
    Assemble();
    for (const Link& link : candidates) {
        const std::optional<NavSpot> start = Nearest(link.jump.start, kNavReach);
        const std::optional<NavSpot> end = Nearest(link.jump.end, kNavReach);
        if (start && end)
            links.push_back({{ClearOfTileEdges(*start), ClearOfTileEdges(*end), link.jump.arcHeight}, link.twoWay});
    }
    if (!links.empty()) Assemble();
}

// A link's end is looked for in one tile only, and on the line between two that may be the wrong one.
Vec3 NavGraph::ClearOfTileEdges(NavSpot spot) const {
    constexpr float kClearance = 0.002f;
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    // The unchecked lookup needs a polygon of the present mesh, such as Nearest has just returned.
    mesh->getTileAndPolyByRefUnsafe(spot.polygon, &tile, &polygon);
    for (const int axis : {0, 2}) {
        // In a tile from 0 to 32, an x of 32 becomes 31.998.
        spot.position[axis] = std::clamp(spot.position[axis], tile->header->bmin[axis] + kClearance,
                                         tile->header->bmax[axis] - kClearance);
    }
    return spot.position;
}

void NavGraph::Assemble() {
    dtNavMeshParams layout{};
    layout.tileWidth = layout.tileHeight = bake->TileSize();
    layout.maxTiles = std::max(int(bake->tiles.size()), 1);
    layout.maxPolys = kFewestPolygonSlots;
    // A link takes a polygon slot in the tile it starts in, and all may start in the same one: 40
    // polygons and 3 links need 43.
    for (const NavBake::Tile& tile : bake->tiles)
        layout.maxPolys = std::max(layout.maxPolys, tile.polygons->npolys + int(links.size()));

    mesh.reset(dtAllocNavMesh());
    // With 32-bit references, tile and polygon numbers share 22 bits: 1000 tiles take 10, which
    // leaves 12, or 4096 polygons in each.
    Require(dtStatusSucceed(mesh->init(&layout)));
    for (const NavBake::Tile& tile : bake->tiles) AddTile(tile);
    // The query keeps a pointer to the mesh, so it is set up anew after each replacement.
    Require(dtStatusSucceed(query->init(mesh.get(), kSearchNodes)));
}

void NavGraph::AddTile(const NavBake::Tile& tile) {
    const rcPolyMesh& polygons = *tile.polygons;
    const std::vector<unsigned short> flags(polygons.npolys + links.size(), kPassable);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = flags.data();
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = tile.heights->meshes;
    params.detailVerts = tile.heights->verts;
    params.detailVertsCount = tile.heights->nverts;
    params.detailTris = tile.heights->tris;
    params.detailTriCount = tile.heights->ntris;
    params.tileX = tile.x;
    params.tileY = tile.z;
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);
    params.walkableHeight = bake->settings.agentHeight;
    params.walkableRadius = bake->settings.agentRadius;
    // Detour also uses the climb as the vertical tolerance when it joins tiles and link ends, so a
    // stepHeight of 0.2 still gives 0.4.
    params.walkableClimb = std::max(bake->settings.stepHeight, 4 * NavBake::kCellHeight);
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.buildBvTree = true;

    // Every tile is told of every link, and keeps those that start in it.
    std::vector<Vec3> ends;
    std::vector<unsigned char> directions;
    std::vector<unsigned int> indexes;
    for (const Link& link : links) {
        ends.insert(ends.end(), {link.jump.start, link.jump.end});
        directions.push_back(link.twoWay ? DT_OFFMESH_CON_BIDIR : 0);
        // FindRoute gets from a connection back to its link by this index.
        indexes.push_back(indexes.size());
    }
    const std::vector<float> radii(links.size(), kLinkEndRadius);
    const std::vector<unsigned char> areas(links.size(), RC_WALKABLE_AREA);
    params.offMeshConVerts = reinterpret_cast<const float*>(ends.data());
    params.offMeshConRad = radii.data();
    params.offMeshConFlags = flags.data();
    params.offMeshConAreas = areas.data();
    params.offMeshConDir = directions.data();
    params.offMeshConUserID = indexes.data();
    params.offMeshConCount = int(links.size());

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // The flag hands the data to the mesh, which frees it.
    Require(dtStatusSucceed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr)));
}

std::optional<NavSpot> NavGraph::Nearest(Vec3 point, Vec3 reach) const {
    // Polygons may lie off the floor, so the search goes 0.8 m further up and down, and the
    // floor's height is held to the reach afterwards. With 2.5 m, a polygon 3 m up counts if its
    // floor is 2.4 m up.
    const Vec3 extents = reach + kUp * kFloorTolerance;
    dtPolyRef polygon = 0;
    Vec3 found;
    query->findNearestPoly(&point.x, &extents.x, &filter, &polygon, &found.x);
    if (!polygon) return std::nullopt;
    const NavSpot spot = SpotIn(polygon, found);
    const Vec3 offset = glm::abs(spot.position - point);
    if (offset.x > reach.x || offset.y > reach.y || offset.z > reach.z) return std::nullopt;
    return spot;
}

NavSpot NavGraph::SpotIn(dtPolyRef polygon, Vec3 point) const {
    Vec3 found = point;
    query->closestPointOnPoly(polygon, &point.x, &found.x, nullptr);
    // Where the floor map has no height within the tolerance, the polygon's own less one cell
    // serves.
    found.y = bake->floor.HeightNear(found, kFloorTolerance).value_or(found.y - NavBake::kCellHeight);
    return {polygon, found};
}

NavGoal NavGraph::GoalFor(Vec3 target, NavSpot from) const {
    if (const std::optional<NavSpot> spot = Nearest(target, kNavReach)) return {*spot, true};
    for (const float reach : {8.0f, 64.0f, 512.0f}) {
        if (const std::optional<NavSpot> spot = Nearest(target, Vec3{reach})) return {*spot, false};
    }
    return {from, false};
}
