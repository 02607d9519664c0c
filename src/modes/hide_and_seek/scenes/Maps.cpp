// The scene of Hide and Seek: three maps, of which each round shows one. Every map has the same plan, so
// that each is fair: two rooms in the north, a hall in the south, and the seekers' room below the hall.
#include "modes/hide_and_seek/scenes/Maps.h"
#include "engine/scene/Scenes.h"
#include "game/data/SceneIndex.h"
#include "modes/hide_and_seek/HASMapSetUp.h"
#include "modes/hide_and_seek/HASTuning.h"
#include "modes/hide_and_seek/HideAndSeekController.h"
#include "modes/hide_and_seek/scenes/MapKit.h"

namespace {

constexpr MapTheme kHouse{Color::Hex(0x8ED36A), Color::Hex(0xF3E2C0), Color::Hex(0xC98A4B), Color::Hex(0xE8C89A)};
constexpr MapTheme kSchool{Color::Hex(0x9AD5F5), Color::Hex(0xFFE08A), Color::Hex(0x5E8DF0), Color::Hex(0xFFF3D6)};
constexpr MapTheme kGarden{Color::Hex(0x7CD65A), Color::Hex(0x3E9B4F), Color::Hex(0xC98A4B), Color::Hex(0xA8E07A)};

/// Doorways between the rooms, the same on every map.
void Rooms(HideMap& map) {
    map.Plot();
    map.InnerWall({-20, 0}, {20, 0}, {8, 32});
    map.InnerWall({0, 0}, {0, 15}, {7.5f});
    map.WaitingRoom();
}

/// Where hiders head for, in every room, away from the furniture.
void CommonPoints(HideMap& map) {
    map.MovePoints({{-14, 5},
                    {-6, 4},
                    {-10, 10},
                    {-4, 11},
                    {6, 4},
                    {14, 5},
                    {10, 10},
                    {4, 11},
                    {-15, -4},
                    {-8, -8},
                    {-2, -5},
                    {4, -9},
                    {10, -5},
                    {15, -9},
                    {-12, -11},
                    {12, -11}});
    map.HiderSpawns({{-9, 6}, {-5, 9}, {-15, 9}, {5, 8}, {9, 5}, {15, 9}, {-12, -6}, {-4, -12}, {12, -6}, {7, -11}});
}

/// What everyone meets as the doors open, in the middle of the hall.
void Landmark(HideMap& map, std::string_view model) { map.Landmark(model, {0, -7}); }

/// On the lawn round the walls, crowns and all: the ground reaches 5 m beyond the side walls.
void Trees(HideMap& map, std::string_view model) {
    for (const Vec3& spot : {Vec3{-23, 0, 12}, Vec3{-23, 0, -4}, Vec3{23, 0, 8}, Vec3{23, 0, -8}, Vec3{-12, 0, 21},
                             Vec3{6, 0, 22}, Vec3{18, 0, 20}, Vec3{-20, 0, -21}, Vec3{16, 0, -22}}) {
        map.Dress(model, spot, spot.x * 13);
    }
}

void House(SceneObject& root, HASMapSetUp& round) {
    HideMap map(root, round, MapType::map1, kHouse);
    Rooms(map);
    map.RoomFloor({-10, 7.5f}, {19.4f, 14.4f}, Color::Hex(0xE8C89A));
    map.RoomFloor({10, 7.5f}, {19.4f, 14.4f}, Color::Hex(0xCFE3FF));
    // The living room.
    map.Row({5, 6, 7, 15, 4, 5, 17}, {-18, 13.9f}, {1, 0}, 2.6f, 180);
    map.Row({0, 1, 7, 4}, {-18.9f, 10.5f}, {0, -1}, 2.6f, 90);
    map.Furnish(2, {-10, 6.5f});
    map.Row({3, 3}, {-11.2f, 5.2f}, {1, 0}, 2.4f, 0);
    map.Furnish(0, {-7, 2}, 0);
    map.Furnish(1, {-2, 3}, -60);
    // The bedroom and the bath.
    map.Row({11, 10, 11, 7, 15, 17}, {2, 13.9f}, {1, 0}, 2.8f, 180);
    map.Row({14, 16, 4, 7}, {18.9f, 10.5f}, {0, -1}, 2.6f, -90);
    map.Furnish(10, {8, 6}, 90);
    map.Furnish(12, {3, 2});
    map.Furnish(13, {14, 2});
    // The kitchen and the store in the hall.
    map.Row({8, 9, 9, 8, 16}, {-18.9f, -2.5f}, {0, -1}, 2.3f, 90);
    map.Row({12, 13, 12, 13, 12}, {-16, -13.9f}, {1, 0}, 2.2f, 0);
    map.Row({13, 12, 13, 12, 13}, {7, -13.9f}, {1, 0}, 2.2f, 0);
    map.Row({5, 11, 15, 7}, {18.9f, -2.5f}, {0, -1}, 2.6f, -90);
    map.Furnish(2, {-7, -5});
    map.Row({3, 3}, {-8.2f, -6.3f}, {1, 0}, 2.4f, 0);
    map.Furnish(17, {6, -3});
    map.Furnish(0, {7, -7}, 180);
    map.Furnish(1, {3, -6}, 120);
    map.Furnish(14, {-3, -12}, 90);
    map.Furnish(6, {7, -9.5f}, 0);
    CommonPoints(map);
    Landmark(map, "hs_aquarium");
    Trees(map, "tree");
    map.PrepareProps();
}

void School(SceneObject& root, HASMapSetUp& round) {
    HideMap map(root, round, MapType::map2, kSchool);
    Rooms(map);
    map.RoomFloor({-10, 7.5f}, {19.4f, 14.4f}, Color::Hex(0xFFF3D6));
    map.RoomFloor({10, 7.5f}, {19.4f, 14.4f}, Color::Hex(0xFFD2E6));
    // The classroom: desks in rows before the board.
    map.Dress("hs_blackboard", {-10, 0, 14.6f}, 180);
    for (const float z : {10.5f, 7.0f, 3.5f}) {
        map.Row({0, 0, 0}, {-15, z}, {1, 0}, 4, 180);
        map.Row({1, 1, 1}, {-15, z - 1.1f}, {1, 0}, 4, 180);
    }
    map.Row({13, 14, 16, 13}, {-18.9f, 12}, {0, -1}, 2.8f, 90);
    map.Row({2, 11, 12}, {-3, 13.8f}, {1, 0}, 1.6f, 180);
    // The toy room.
    map.Row({9, 10, 10, 16, 14, 13}, {2, 13.9f}, {1, 0}, 2.8f, 180);
    map.Row({6, 3, 4, 7, 8}, {18.9f, 11}, {0, -1}, 2.3f, -90);
    map.Furnish(5, {7, 7}, 30);
    map.Furnish(3, {10, 4});
    map.Furnish(8, {4, 3});
    map.Furnish(4, {13, 8});
    map.Furnish(6, {6, 11}, -40);
    // The hall with its cloakroom and store.
    map.Row({15, 15, 11, 12, 16}, {-18.9f, -2.5f}, {0, -1}, 2.3f, 90);
    map.Row({17, 0, 17, 13}, {-16, -13.9f}, {1, 0}, 2.4f, 0);
    map.Row({7, 2, 15, 9}, {8, -13.9f}, {1, 0}, 2.8f, 0);
    map.Row({12, 14, 10, 11}, {18.9f, -2.5f}, {0, -1}, 2.6f, -90);
    map.Furnish(3, {-6, -5});
    map.Furnish(5, {5, -5}, 200);
    map.Furnish(8, {-3, -10});
    map.Furnish(7, {9, -8});
    map.Furnish(4, {-10, -9});
    map.Furnish(1, {2, -11}, 90);
    CommonPoints(map);
    Landmark(map, "hs_slide");
    Trees(map, "pine");
    map.PrepareProps();
}

void Garden(SceneObject& root, HASMapSetUp& round) {
    HideMap map(root, round, MapType::map3, kGarden);
    Rooms(map);
    map.RoomFloor({-10, 7.5f}, {19.4f, 14.4f}, Color::Hex(0xA8E07A));
    map.RoomFloor({0, -7.5f}, {39.4f, 14.4f}, Color::Hex(0xF6DFA4));
    // The orchard.
    map.Row({0, 0, 1, 0, 2, 0, 0}, {-18, 13.9f}, {1, 0}, 2.6f, 180);
    map.Row({16, 5, 5, 12}, {-18.8f, 10.5f}, {0, -1}, 2.6f, 90);
    map.Furnish(15, {-10, 7});
    map.Row({9, 10, 10}, {-12, 4}, {1, 0}, 2.4f, 0);
    map.Furnish(6, {-4, 10}, 30);
    map.Furnish(1, {-3, 3});
    // The patio.
    map.Row({14, 3, 13, 7, 7, 13}, {2, 13.9f}, {1, 0}, 2.9f, 180);
    map.Row({17, 17, 11, 12}, {18.8f, 10.5f}, {0, -1}, 2.6f, -90);
    map.Furnish(14, {9, 6}, 90);
    map.Row({3, 3}, {7, 3}, {1, 0}, 3.5f, 0);
    map.Furnish(9, {4, 9});
    map.Furnish(0, {14, 4});
    // The yard by the road.
    map.Row({4, 8, 8, 4, 13}, {-18.8f, -2.5f}, {0, -1}, 2.3f, 90);
    map.Row({2, 1, 12, 6, 5}, {-16, -13.9f}, {1, 0}, 2.4f, 0);
    map.Row({17, 11, 10, 16}, {8, -13.9f}, {1, 0}, 2.8f, 0);
    map.Row({0, 0, 15, 9}, {18.8f, -2.5f}, {0, -1}, 2.6f, -90);
    map.Furnish(7, {-7, -5});
    map.Furnish(10, {5, -4});
    map.Furnish(2, {-3, -10});
    map.Furnish(9, {9, -8});
    map.Furnish(11, {-10, -9});
    map.Furnish(1, {2, -11});
    CommonPoints(map);
    Landmark(map, "hs_fountain");
    Trees(map, "tree");
    map.Dress("windmill", {-22, 0, 22.5f}, 30);
    map.PrepareProps();
}

void Build(SceneObject& root) {
    SceneObject& rules = root.AddChild("HideAndSeekController");
    auto& controller = rules.Add<HideAndSeekController>();
    auto& round = rules.Add<HASMapSetUp>();
    const HASTuning& tuning = HideAndSeekTuning();
    round.timeWait = tuning.hidingSeconds;
    round.timeStart = tuning.seekingSeconds;
    round.numberHidderSpawn = tuning.hiderBots;
    round.numberSeekerSpawn = tuning.seekerBots;
    controller.mapSetUp = round;
    controller.GetAllName();
    round.parentPool = root.AddChild("Bots");
    House(root.AddChild("Map1"), round);
    School(root.AddChild("Map2"), round);
    Garden(root.AddChild("Map3"), round);
}

} // namespace

void RegisterHideAndSeekScene() { Scenes::Register({SceneIndex::HideAndSeek, "HideAndSeek", Build}); }
