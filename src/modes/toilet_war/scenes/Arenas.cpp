// The four arenas of Toilet War, one a level, in turn.
#include "engine/scene/Scenes.h"
#include "game/data/SceneIndex.h"
#include "modes/toilet_war/scenes/ArenaKit.h"

namespace {

constexpr ArenaTheme kPark{Color::Hex(0x7BD36A), Color::Hex(0x3E9B4F), Color::Hex(0xC98A4B), Color::Hex(0xF3E2C0)};
constexpr ArenaTheme kBeach{Color::Hex(0xF6DFA4), Color::Hex(0x5EC8F2), Color::Hex(0xFF8A5C), Color::Hex(0xFFFFFF)};
constexpr ArenaTheme kSnow{Color::Hex(0xEEF5FF), Color::Hex(0x9CC7F0), Color::Hex(0x8FB8DE), Color::Hex(0xFFFFFF)};
/// Where the fences meet: a tower stands in each corner, built into both fences, so that no nook is left
/// between it and them where a player would be shut out of sight.
constexpr float kTowerCorner = 24;
constexpr ArenaTheme kCastle{Color::Hex(0xC9C2B8), Color::Hex(0x8C8378), Color::Hex(0xA89F94), Color::Hex(0xE5484D)};

// Every arena puts its places on the same plan, so that each is fair: the player starts at the south
// edge, help waits in the corners, and bosses and allies gather round nine centres spread over the yard,
// clear of the help, so that the fight starts as a few skirmishes rather than one brawl.
void CommonPlaces(Arena& arena) {
    arena.SpawnCentres({{0, 0, 8},
                        {-13, 0, 10},
                        {13, 0, 10},
                        {-12, 0, -6},
                        {12, 0, -6},
                        {-7, 0, 16},
                        {7, 0, 16},
                        {-19, 0, 3},
                        {19, 0, -5}});
    arena.PlayerStart({0, 0, -19}, 0);
    arena.HealBoxes({{-19, 0, -19}, {19, 0, 19}, {-19, 0, 19}});
    arena.CameraMen({{7, 0, -15}, {-19, 0, -12}, {20, 0, 3}});
}

void Park(SceneObject& root) {
    Arena arena(root, kPark);
    arena.Yard();
    arena.Dress("tw_fountain", {0, 0, 0});
    arena.Cover({0, 0, 0}, {4.4f, 0.7f, 4.4f});
    arena.Cover({-8, 0, 4}, {3, 1.2f, 0.8f});
    arena.Cover({8, 0, 4}, {3, 1.2f, 0.8f}, 20);
    arena.Cover({-6, 0, -9}, {0.8f, 1.2f, 3});
    arena.Cover({7, 0, -10}, {2.5f, 1.2f, 0.8f}, -30);
    arena.Dress("tw_bench", {-4, 0, -13}, 90);
    arena.Dress("tw_bench", {4, 0, 15}, -90);
    for (const Vec3& spot :
         {Vec3{-17, 0, -10}, Vec3{17, 0, -3}, Vec3{-16, 0, 15}, Vec3{16, 0, 14}, Vec3{-3, 0, 19}, Vec3{9, 0, 20}}) {
        arena.Dress("tw_tree", spot, spot.x * 20);
    }
    CommonPlaces(arena);
}

void Beach(SceneObject& root) {
    Arena arena(root, kBeach);
    arena.Yard();
    arena.Dress("tw_lighthouse", {0, 0, 20}, 0, 1);
    arena.Cover({-9, 0, 2}, {2.6f, 1, 2.6f}, 15);
    arena.Cover({9, 0, 1}, {2.6f, 1, 2.6f}, -10);
    arena.Cover({0, 0, -8}, {4, 0.8f, 1});
    arena.Cover({-15, 0, -12}, {1, 1.1f, 3.5f});
    for (const Vec3& spot : {Vec3{-18, 0, -2}, Vec3{18, 0, 6}, Vec3{-6, 0, 14}, Vec3{11, 0, -20}, Vec3{15, 0, -12}}) {
        arena.Dress("tw_palm", spot, spot.z * 30);
    }
    arena.Dress("tw_umbrella", {-4, 0, 4});
    arena.Dress("tw_umbrella", {5, 0, 10}, 40);
    CommonPlaces(arena);
}

void Snow(SceneObject& root) {
    Arena arena(root, kSnow);
    arena.Yard();
    arena.Dress("tw_igloo", {0, 0, 17}, 180, 1);
    arena.Cover({-7, 0, 3}, {3.5f, 1, 1}, 30);
    arena.Cover({7, 0, 3}, {3.5f, 1, 1}, -30);
    arena.Cover({0, 0, -6}, {1.2f, 1.2f, 1.2f});
    arena.Cover({-14, 0, -13}, {3, 1, 1});
    arena.Cover({15, 0, 13}, {1, 1, 3});
    for (const Vec3& spot : {Vec3{-17, 0, -6}, Vec3{18, 0, -8}, Vec3{-10, 0, 19}, Vec3{12, 0, 20}, Vec3{-20, 0, 12}}) {
        arena.Dress("tw_pine", spot, spot.x * 15);
    }
    arena.Dress("tw_snowman", {-3, 0, -13}, 20);
    arena.Dress("tw_snowman", {10, 0, -3}, -40);
    CommonPlaces(arena);
}

void Castle(SceneObject& root) {
    Arena arena(root, kCastle);
    arena.Yard();
    // In the corners, clear of the heal boxes before them.
    for (const float x : {-kTowerCorner, kTowerCorner}) {
        for (const float z : {-kTowerCorner, kTowerCorner}) arena.Dress("tw_tower", {x, 0, z}, 0, 1);
    }
    arena.Dress("tw_keep", {0, 0, 19}, 0, 1);
    arena.Cover({-6, 0, 0}, {1, 1.4f, 5});
    arena.Cover({6, 0, 0}, {1, 1.4f, 5});
    arena.Cover({0, 0, -8}, {5, 1.4f, 1});
    arena.Cover({-14, 0, 8}, {2, 1.4f, 2});
    arena.Cover({14, 0, -10}, {2, 1.4f, 2});
    arena.Dress("tw_banner", {-11, 0, -20});
    arena.Dress("tw_banner", {11, 0, -20});
    CommonPlaces(arena);
}

} // namespace

void RegisterToiletWarArenas() {
    Scenes::Register({SceneIndex::FirstToiletWarArena, "TW_Park", Park});
    Scenes::Register({SceneIndex::FirstToiletWarArena + 1, "TW_Beach", Beach});
    Scenes::Register({SceneIndex::FirstToiletWarArena + 2, "TW_Snow", Snow});
    Scenes::Register({SceneIndex::FirstToiletWarArena + 3, "TW_Castle", Castle});
}
