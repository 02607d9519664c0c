// Craft Haven's town: a square of building plots round a windmill, a ring road with traffic, and beyond
// it the portals to the north, the pool to the east, the garden to the west and the court to the south.
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scenes.h"
#include "game/data/GameConfig.h"
#include "game/data/SceneIndex.h"
#include "game/data/Tags.h"
#include "game/manager/Game.h"
#include "game/scenery/Pieces.h"
#include "modes/craft_haven/CraftHavenController.h"
#include "modes/craft_haven/MapSetUp.h"
#include "modes/craft_haven/scenes/TownKit.h"

namespace {

// Half the side of the bordered square; the pool, garden, court and houses have to fit between the
// ring road and this line.
constexpr float kHalfTown = 61;
// Distance from the middle to the road's centre line. With a width of 8 the road covers 26 to 34
// on each side.
constexpr float kRing = 30;
constexpr float kRoadWidth = 8;
// Height of the border and of the ceiling alike, so the two meet without a gap.
constexpr float kSky = 32;
constexpr Color kAsphalt = Color::Hex(0x5E6B7D);
constexpr Color kPavement = Color::Hex(0xE8DFCF);
constexpr Color kPlot = Color::Hex(0xE0B071);

/// The ring road, on a navigation mesh of its own, so that cars keep to it.
void Roads(Town& town) {
    SceneObject& roads = town.root.AddChild("Roads");
    // Baked for a radius of 1.2, slightly more than the 1 of the traffic's agents, so the cars'
    // bodies stay off the road's edge.
    roads.Add<NavMeshSurface>(NavBakeSettings{.agentRadius = 1.2f, .cellSize = 0.3f});
    town.map.roads = roads.Get<NavMeshSurface>();
    // 2 * 30 + 8 = 68, so the two roads along x cover the corners. The two along z are 68 - 16 =
    // 52 long and fit between them, which avoids overlapping slabs.
    const float length = 2 * kRing + kRoadWidth;
    for (const float side : {-kRing, kRing}) {
        town.Road(roads, {0, 0, side}, {length, kRoadWidth}, kAsphalt);
        town.Road(roads, {side, 0, 0}, {kRoadWidth, length - 2 * kRoadWidth}, kAsphalt);
    }
    // Corners and the middle of each side, each facing along the road, clockwise.
    const Vec3 points[] = {{-kRing, 0, kRing}, {0, 0, kRing},  {kRing, 0, kRing},   {kRing, 0, 0},
                           {kRing, 0, -kRing}, {0, 0, -kRing}, {-kRing, 0, -kRing}, {-kRing, 0, 0}};
    for (std::size_t i = 0; i < std::size(points); ++i) {
        // The remainder closes the ring: the eighth point faces the first. SpawnCar copies this
        // rotation, so a new car starts out facing along its road.
        const Vec3 next = points[(i + 1) % std::size(points)];
        SceneObject& point = roads.AddChild("CarPoint", points[i]).SetLocalEuler({0, YawOf(next - points[i]), 0});
        town.map.listPosCarMove.emplace_back(point);
    }
}

/// The square inside the ring: four plots to build on, round the windmill.
void Square(Town& town) {
    SceneObject& root = town.root;
    // 60 - 8 = 52 on a side, which ends exactly at the road's inner edge.
    Platform(root,
             {.at = {0, 0.05f, 0}, .size = {2 * kRing - kRoadWidth, 0.3f, 2 * kRing - kRoadWidth}, .color = kPavement});
    // Each plot is 14 by 12, so in x they cover 5 to 19 on either side. That leaves an aisle 10
    // wide down the middle for the windmill and the benches.
    for (const Vec2& corner : {Vec2{-12, -6}, Vec2{12, -6}, Vec2{-12, 12}, Vec2{12, 12}}) {
        town.Plot({corner.x, 0.05f, corner.y}, {14, 12}, kPlot);
    }
    Prop(root, "windmill", {0, 0.05f, 4}, 20, 1.2f);
    for (const Vec3& spot : {Vec3{-3, 0.05f, -13}, Vec3{3, 0.05f, -13}, Vec3{-21, 0.05f, 3}, Vec3{21, 0.05f, 3}}) {
        Prop(root, "ch_lamp", spot);
    }
    Prop(root, "ch_bench", {-3, 0.05f, -3}, 90);
    Prop(root, "ch_bench", {3, 0.05f, -3}, -90);
    // South of the plots and without a turn, so the player starts looking up the aisle at the
    // windmill. MapSetUp::Initialize reads the position and angles of this point.
    town.map.posSpawnPlayer = root.AddChild("PlayerSpawn", {0, 0.4f, -16});
    town.Car({6, 0.3f, -18}, 0);
    town.Stall({-7.5f, 0.05f, -14}, 0);
}

void Portals(Town& town) {
    const GameType modes[] = {GameType::Skyvault, GameType::LavaMode, GameType::ToiletWar, GameType::ColorRun,
                              GameType::HideAndSeek};
    // Five arches 10 apart, from -20 to 20, turned by 180 degrees to face the town.
    float x = -20;
    for (const GameType mode : modes) {
        town.Portal({x, 0, 47}, 180, mode);
        x += 10;
    }
    for (const float side : {-1.0f, 1.0f}) Prop(town.root, "ch_lamp", {side * 26, 0, 42});
}

void Houses(Town& town) {
    const Color walls[] = {Color::Hex(0xF6DFA4), Color::Hex(0xFFD6E0), Color::Hex(0xCDE7FF), Color::Hex(0xD9F5C8)};
    const Color roofs[] = {Color::Hex(0xF0362F), Color::Hex(0x4FA3FF), Color::Hex(0x8E5A34), Color::Hex(0xA76BFF)};
    int k = 0;
    // The gap between -40 and 40 leaves room for the portals in the north and the court in the
    // south.
    for (const float along : {-50.0f, -40.0f, 40.0f, 50.0f}) {
        town.House({along, 0, 55}, 180, walls[k % 4], roofs[k % 4]);
        // Walls and roofs are shifted by different steps, so the south row does not mirror the
        // north. For k = 3 the south house takes wall 0 and roof 1.
        town.House({along, 0, -55}, 0, walls[(k + 1) % 4], roofs[(k + 2) % 4]);
        ++k;
    }
}

void Build(SceneObject& root) {
    root.AddChild("CraftHavenController").Add<CraftHavenController>();
    root.Add<MapHaven>();
    BakeNavigation(root, {.cellSize = 0.3f});
    // Town keeps this MapSetUp as map, and the methods below fill its lists. They have to be
    // complete before its delayed Initialize reads them.
    Town town(root, root.AddChild("MapSetUp").Add<MapSetUp>());
    // The ground measures 128 and the border 122, so the floor runs 3 past the border on each side
    // and leaves no slit at its foot.
    Ground(root, {.size = {2 * kHalfTown + 6, 1, 2 * kHalfTown + 6}, .color = Paint::Grass});
    Border(root, {}, {2 * kHalfTown, kSky, 2 * kHalfTown});
    town.Ceiling(kSky, 2 * kHalfTown);
    // Lies 20 below the town and far wider than it, to catch whatever falls out.
    KillFloor(root, {0, -20, 0}, {400, 400});
    Roads(town);
    Square(town);
    Portals(town);
    town.Pool({47, 0, 0});
    town.Garden({-47, 0, 0});
    town.Court({0, 0, -47});
    Houses(town);
}

} // namespace

TexturePtr CraftHavenCardPicture() {
    // The picture uses the same Build as the scene, so a change to the town shows on the card too.
    const LightingData& lighting = Game::Config().lightingDataCollection.lightingData.at(GameType::CraftHaven);
    return PictureOf(Build, PictureSettings::Scenic(192, 166, {-9, 8, -27}, {-1, 1, -12}, lighting));
}

void RegisterCraftHavenTown() { Scenes::Register({SceneIndex::CraftHaven, "CraftHaven", Build}); }
