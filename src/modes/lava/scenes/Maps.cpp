// The eight lava maps. Each is an island with two ways up and two dead ends, and a landmark that stands
// in the lava beyond the shore and names the map.
#include <array>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scenes.h"
#include "game/data/GameConfig.h"
#include "game/data/SceneIndex.h"
#include "game/manager/Game.h"
#include "modes/lava/LMConfig.h"
#include "modes/lava/LMGameController.h"
#include "modes/lava/scenes/Routes.h"

namespace LavaMode {

namespace {

// How far from the middle the routes start, just outside the circle of 3.6 on which the bots
// spawn.
constexpr float kOut = 4;
// Each start goes with the yaw that leads away from the middle: 90 with kEast, -90 with kWest, 0
// with kNorth and 180 with kSouth. A mismatched pair would send the route sideways or back across
// the start.
const Vec3 kEast{kOut, 0, 0}, kWest{-kOut, 0, 0}, kNorth{0, 0, kOut}, kSouth{0, 0, -kOut};
/// Where the landmark stands: in the lava, beyond the far shore.
constexpr float kLandmarkOut = 36;
constexpr float kIglooBack = 8;
/// What stands there stands in the lava, its foot a little under the surface that the lava starts at.
constexpr float kLandmarkFoot = -0.5f;

// The position is the solid's middle, not its foot: a cylinder 16 high at y 6 reaches from -2 to
// 14, so its foot is under the sea's first surface at -0.4.
Shape Solid(ShapeKind kind, Vec3 position, Vec3 size, Color color, Vec3 euler = {}) {
    return {.kind = kind, .position = position, .size = size, .color = color, .euler = euler};
}

void RopeBridge(SceneObject& root) {
    // The theme's colours go by position: ground, route, safe, trim.
    LavaMap map(root, {Color::Hex(0x8BD66A), Paint::Wood, Color::Hex(0xB98A5E), Palette::Gold});
    // The order of the route calls counts in every map: LavaMap leaves the name PilotWay to the
    // first route that ends safe and calls later safe ones SafeRoute.
    CliffAndBridge(map, kEast, 90);
    StairsAndHops(map, kWest, -90);
    LowHops(map, kNorth, 0);
    LowLedge(map, kSouth, 180);
    // Two cliffs with a sagging rope bridge between them.
    for (const float x : {-14.0f, 14.0f}) {
        map.Shape(Solid(ShapeKind::Cylinder, {x, 6, kLandmarkOut}, {10, 16, 10}, Color::Hex(0x9C7A5B)));
        map.Shape(Solid(ShapeKind::Dome, {x, 14, kLandmarkOut}, {10, 3, 10}, Color::Hex(0x6CC24A)));
    }
    for (int i = -4; i <= 4; ++i) {
        // The planks follow a parabola that is lowest in the middle: i = 0 gives 13.2 - 0.96 =
        // 12.24, and i = 4 or -4 gives 13.2, a little below the cliff tops at 14.
        const float sag = 13.2f - 0.06f * float(16 - i * i);
        map.Shape(Solid(ShapeKind::Box, {2.2f * float(i), sag, kLandmarkOut}, {1.8f, 0.2f, 2.6f}, Paint::Wood));
    }
    // The two ropes run just outside the planks, which reach 1.3 to either side. Turned 90 degrees
    // about z, each lies along x from -10 to 10, so its ends are buried in the cliffs, whose inner
    // sides are at 9.
    for (const float z : {kLandmarkOut - 1.4f, kLandmarkOut + 1.4f}) {
        map.Shape(Solid(ShapeKind::Cylinder, {0, 13.6f, z}, {0.12f, 20, 0.12f}, Color::Hex(0xE9D3A6), {0, 0, 90}));
    }
    // The yaw comes from the place, so the trees face different ways but the same ways each time
    // the map is built: x = -20 gives -140, x = 8 gives 56.
    for (const Vec3& at : {Vec3{-20, 0, -20}, Vec3{20, 0, -18}, Vec3{-21, 0, 10}, Vec3{8, 0, -21}})
        map.Dress("tree", at, at.x * 7);
    // The round reads this only in StartGame, so the builder may set it last; it replaces the
    // default of 20 seconds.
    map.round._timeLavaRise = 22;
}

void PirateShip(SceneObject& root) {
    LavaMap map(root, {Color::Hex(0xF4D99A), Color::Hex(0x8A5A3B), Color::Hex(0xA0643E), Palette::Red});
    RampAndLadder(map, kNorth, 0);
    CliffAndBridge(map, kSouth, 180, 4.8f);
    LowLookout(map, kEast, 90);
    LowHops(map, kWest, -90);
    // The parts are placed relative to this point, so the whole ship moves with it.
    const Vec3 ship{0, 0, kLandmarkOut};
    map.Shape(Solid(ShapeKind::Bevel, ship + Vec3{0, 2, 0}, {22, 5, 8}, Color::Hex(0x7A4A2B)));
    map.Shape(Solid(ShapeKind::Wedge, ship + Vec3{13.5f, 2.5f, 0}, {8, 6, 5}, Color::Hex(0x7A4A2B), {0, 90, 0}));
    map.Shape(Solid(ShapeKind::Box, ship + Vec3{0, 4.6f, 0}, {22.4f, 0.4f, 8.4f}, Palette::Gold));
    map.Shape(Solid(ShapeKind::Cylinder, ship + Vec3{0, 12, 0}, {0.7f, 16, 0.7f}, Color::Hex(0x5A3A22)));
    map.Shape(Solid(ShapeKind::Box, ship + Vec3{0, 12, 0.4f}, {10, 7, 0.3f}, Color::Hex(0xFFF6E6)));
    map.Shape(Solid(ShapeKind::Box, ship + Vec3{1.5f, 20.5f, 0}, {3, 1.8f, 0.1f}, Palette::Ink));
    // A sphere flattened to a disc. It fills z from -0.15 to -0.05 and the flag from -0.05 to
    // 0.05, so it lies on the side that faces the island instead of being sunk in the cloth.
    map.Shape(Solid(ShapeKind::Sphere, ship + Vec3{1.5f, 20.6f, -0.1f}, {0.8f, 0.8f, 0.1f}, kWhite));
    for (const Vec3& at : {Vec3{-21, 0, -21}, Vec3{21, 0, -20}}) map.Dress("tw_palm", at, at.x * 5);
    map.round._timeLavaRise = 20;
}

void ObbyTree(SceneObject& root) {
    LavaMap map(root, {Color::Hex(0x6FCB58), Color::Hex(0x8B5E34), Color::Hex(0x4FAE3C), Palette::Pink});
    HopsUp(map, kEast, 90);
    RampAndLadder(map, kWest, -90, 3.4f);
    LowLedge(map, kNorth, 0);
    LowLookout(map, kSouth, 180);
    const Vec3 tree{0, 0, kLandmarkOut};
    map.Shape(Solid(ShapeKind::Cylinder, tree + Vec3{0, 8, 0}, {4, 20, 4}, Color::Hex(0x8B5E34)));
    // The first crown, at 19, covers the end of the trunk at 18; the others overlap it lower down.
    for (const Vec3& leaf : {Vec3{0, 19, 0}, Vec3{-5, 15, 1}, Vec3{5, 16, -1}, Vec3{0, 13, 4}}) {
        map.Shape(Solid(ShapeKind::Sphere, tree + leaf, {9, 7, 9}, Color::Hex(0x4FAE3C)));
    }
    for (const Vec3& at : {Vec3{-20, 0, -20}, Vec3{20, 0, -21}, Vec3{-21, 0, 21}})
        map.Dress("bush", at, at.z * 3, 1.5f);
    map.round._timeLavaRise = 24;
}

void SandCastle(SceneObject& root) {
    LavaMap map(root, {Color::Hex(0xF6DFA4), Color::Hex(0xE8B96A), Color::Hex(0xF0C987), Palette::Blue});
    StairsAndHops(map, kNorth, 0);
    HopsUp(map, kSouth, 180);
    LowHops(map, kEast, 90);
    LowLedge(map, kWest, -90);
    const Vec3 castle{0, 0, kLandmarkOut};
    map.Shape(Solid(ShapeKind::Box, castle + Vec3{0, 3, 0}, {20, 6, 6}, Color::Hex(0xE8C27A)));
    for (const float x : {-10.0f, 10.0f, 0.0f}) {
        // The middle tower is the taller one. The comparison with 0 is exact because x comes
        // straight from the list.
        const float high = x == 0 ? 12.0f : 9.0f;
        map.Shape(Solid(ShapeKind::Cylinder, castle + Vec3{x, high / 2, 0}, {4.4f, high, 4.4f}, Color::Hex(0xF0CF8E)));
        // Half the cone's height of 3.6 is added, so that its base sits on the tower's top: for
        // the middle tower the cone runs from 12 to 15.6, where the flag is.
        map.Shape(Solid(ShapeKind::Cone, castle + Vec3{x, high + 1.8f, 0}, {5, 3.6f, 5}, Color::Hex(0xFF7A59)));
    }
    map.Shape(Solid(ShapeKind::Box, castle + Vec3{0, 15.5f, 0}, {2, 1.2f, 0.1f}, Palette::Blue));
    for (const Vec3& at : {Vec3{-21, 0, -21}, Vec3{21, 0, -20}}) map.Dress("tw_umbrella", at, at.x * 4);
    map.round._timeLavaRise = 20;
}

void ObbyMountain(SceneObject& root) {
    LavaMap map(root, {Color::Hex(0x9BC36B), Color::Hex(0x8E8E9E), Color::Hex(0xB5B5C4), Palette::Orange});
    CliffAndBridge(map, kWest, -90, 5.0f);
    RampAndLadder(map, kEast, 90);
    LowLookout(map, kNorth, 0);
    LowHops(map, kSouth, 180);
    // The mountain is 22 deep, so at kLandmarkOut itself its base would begin at 36 - 11 = 25,
    // right at the shore. Six further out, it begins at 31.
    const Vec3 peak{0, 0, kLandmarkOut + 6};
    map.Shape(Solid(ShapeKind::Cone, peak + Vec3{0, 11, 0}, {30, 22, 22}, Color::Hex(0x8E8E9E), {}));
    // The snow shares the mountain's tip at 22 and starts at 17, where the rock is about 6.8 by 5
    // wide; at 10.6 by 7.8 the cap is wider, so the rock does not show through it.
    map.Shape(Solid(ShapeKind::Cone, peak + Vec3{0, 19.5f, 0}, {10.6f, 5, 7.8f}, kWhite));
    map.Shape(Solid(ShapeKind::Cone, peak + Vec3{-14, 7, -2}, {16, 14, 14}, Color::Hex(0x7E7E90)));
    for (const Vec3& at : {Vec3{-21, 0, -20}, Vec3{20, 0, -21}, Vec3{21, 0, 21}}) map.Dress("boulder", at, at.x * 9);
    map.round._timeLavaRise = 24;
}

void Aquarium(SceneObject& root) {
    LavaMap map(root, {Color::Hex(0x9FE3F2), Color::Hex(0x3FA7D6), Color::Hex(0x5CC8E8), Palette::Pink});
    HopsUp(map, kNorth, 0);
    CliffAndBridge(map, kEast, 90);
    LowLedge(map, kSouth, 180);
    LowLookout(map, kWest, -90);
    const Vec3 tank{0, 0, kLandmarkOut};
    map.Shape(Solid(ShapeKind::Box, tank + Vec3{0, 7, 0}, {26, 14, 8}, Color::Hex(0x4FC3F7, 0.45f)));
    map.Shape(Solid(ShapeKind::Box, tank + Vec3{0, 14.2f, 0}, {26.4f, 0.5f, 8.4f}, Color::Hex(0x2B6E9E)));
    constexpr std::array kFish{Palette::Orange, Palette::Gold, Palette::Pink, Palette::Purple, Palette::Teal};
    for (int i = 0; i < 10; ++i) {
        // Remainders scatter the fish without chance and keep them in the tank: x runs from -10 to
        // 9.8, y from 3 to 11 and z from -1 to 1. For i = 4, 28 % 9 = 1, which gives x -1.2, y 4
        // and z 0.
        const Vec3 at = tank + Vec3{-10 + 2.2f * float(i), 3 + float((i * 7) % 9), float(i % 3) - 1};
        map.Shape(Solid(ShapeKind::Sphere, at, {1.4f, 0.9f, 0.6f}, kFish[std::size_t(i) % kFish.size()]));
        // The tail takes the same colour index as the body, so a change to one must be made to the
        // other.
        map.Shape(Solid(ShapeKind::Cone, at + Vec3{-0.9f, 0, 0}, {0.7f, 0.7f, 0.3f},
                        kFish[std::size_t(i) % kFish.size()], {0, 0, 90}));
    }
    for (const float x : {-8.0f, -3.0f, 5.0f, 9.0f}) {
        map.Shape(Solid(ShapeKind::Cylinder, tank + Vec3{x, 1.5f, 1}, {0.8f, 3, 0.8f}, Color::Hex(0xFF6F91)));
    }
    map.round._timeLavaRise = 22;
}

void SnowLand(SceneObject& root) {
    LavaMap map(root, {Color::Hex(0xEEF5FF), Color::Hex(0x9CC7F0), Color::Hex(0xCFE6FA), Palette::Blue});
    RampAndLadder(map, kSouth, 180, 3.4f);
    StairsAndHops(map, kEast, 90, 0.95f);
    LowHops(map, kWest, -90);
    LowLedge(map, kNorth, 0);
    // So big an igloo stands well out, so that its doorway does not reach the shore and the dead end.
    map.Dress("tw_igloo", {0, kLandmarkFoot, kLandmarkOut + kIglooBack}, 180, 4);
    map.Dress("tw_snowman", {-12, kLandmarkFoot, kLandmarkOut - 2}, 160, 3);
    for (const Vec3& at :
         {Vec3{-21, 0, -21}, Vec3{21, 0, -20}, Vec3{-21, 0, 20}, Vec3{14, kLandmarkFoot, kLandmarkOut}}) {
        // Only the last pine has z above 30: it stands out in the lava and is three times as
        // large, while those on the island keep their size.
        map.Dress("tw_pine", at, at.x * 11, at.z > 30 ? 3 : 1);
    }
    map.round._timeLavaRise = 22;
}

void Space(SceneObject& root) {
    LavaMap map(root, {Color::Hex(0x5B5F8F), Color::Hex(0x7E5BEF), Color::Hex(0x9B7BFF), Palette::Teal});
    StairsAndHops(map, kSouth, 180);
    CliffAndBridge(map, kNorth, 0, 4.8f);
    LowLookout(map, kEast, 90);
    LowHops(map, kWest, -90);
    const Vec3 sky{0, 14, kLandmarkOut};
    map.Shape(Solid(ShapeKind::Sphere, sky, {12, 12, 12}, Color::Hex(0xFFB347)));
    // The ring shares the ball's centre and is 20 wide against 12, so it stands clear of it all
    // round, tilted by the two angles.
    map.Shape(Solid(ShapeKind::Torus, sky, {20, 0.5f, 20}, Color::Hex(0xFFE3A3), {18, 0, 12}));
    map.Shape(Solid(ShapeKind::Sphere, sky + Vec3{-16, 6, 4}, {4, 4, 4}, Color::Hex(0x6BD3FF)));
    const Vec3 rocket{16, 0, kLandmarkOut - 4};
    map.Shape(Solid(ShapeKind::Cylinder, rocket + Vec3{0, 5, 0}, {2.4f, 8, 2.4f}, kWhite));
    map.Shape(Solid(ShapeKind::Cone, rocket + Vec3{0, 10.5f, 0}, {2.4f, 3, 2.4f}, Palette::Red));
    for (int i = 0; i < 16; ++i) {
        // The heights repeat after seven stars and the depths after five, so no two of the sixteen
        // share both. For i = 3 the star is at x -18, y 18 + 1 = 19 and z 44 - 4 = 40.
        const Vec3 at{-30 + 4.0f * float(i), 18 + float((i * 5) % 7), kLandmarkOut + 8 - float((i * 3) % 5)};
        map.Shape(Solid(ShapeKind::Sphere, at, {0.5f, 0.5f, 0.5f}, kWhite));
    }
    map.round._timeLavaRise = 24;
}

using Builder = void (*)(SceneObject&);
// The place in this list is the map's number less one, so reordering it changes which map a
// number, a name and a saved Level stand for. With fewer builders than kMapCount the last entries
// would be null.
constexpr std::array<Builder, LMConfig::kMapCount> kMaps{RopeBridge,   PirateShip, ObbyTree, SandCastle,
                                                         ObbyMountain, Aquarium,   SnowLand, Space};

} // namespace

void RegisterLavaMaps() {
    for (int i = 0; i < LMConfig::kMapCount; ++i) {
        // Indices count from 0 and names from 1. The name comes from the same SceneName that the
        // flow loads and unloads by, so the two agree.
        Scenes::Register({SceneIndex::FirstLavaMap + i, LMConfig::SceneName(i + 1), kMaps[std::size_t(i)]});
    }
}

// Uses the map's own builder, so the picture follows any change to the map. A builder gets nothing
// but a root here and must not count on a round having started.
TexturePtr MapPicture(int number, int width, int height) {
    // The number from MapNumber has to be 1 to kMapCount: 1 picks the first builder, and a 0 would
    // become a huge index in the unsigned cast.
    const Builder build = kMaps[std::size_t(LMConfig::MapNumber(number) - 1)];
    const LightingData& lighting = Game::Config().lightingDataCollection.lightingData.at(GameType::LavaMode);
    return PictureOf(build, PictureSettings::Scenic(width, height, {-30, 26, -34}, {4, 2, 10}, lighting));
}

} // namespace LavaMode
