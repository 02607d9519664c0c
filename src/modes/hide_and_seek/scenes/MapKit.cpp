/*
 * Builds a map's objects under one root and, along the way, fills the lists of the round that runs
 * on it. The constructor, `WaitingRoom`, `MovePoints` and `HiderSpawns` append one entry each to a
 * list of their own, so calling each once per map keeps the same index for the same map in all
 * four. `Furnish` files props by kind, and `PrepareProps` passes them on to the round, so it has
 * to follow the last prop.
 */
#include "modes/hide_and_seek/scenes/MapKit.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "game/data/Tags.h"
#include "game/scenery/Pieces.h"
#include "game/scenery/SolidParts.h"
#include "modes/hide_and_seek/HASMapSetUp.h"
#include "modes/hide_and_seek/MapObjects.h"
#include "modes/hide_and_seek/scenes/PropKinds.h"

namespace {

constexpr float kWallThickness = 0.4f;
constexpr float kDoorway = 3;
/// The waiting room's inside, south of the plot.
constexpr float kRoomHalfWidth = 3, kRoomDepth = 5;
constexpr float kDoorHeight = 2.6f;

} // namespace

// `furnished` starts with one empty list per kind, so `Furnish` can index it by kind straight
// away.
HideMap::HideMap(SceneObject& mapRoot, HASMapSetUp& round, MapType type, const MapTheme& theme)
    : root(mapRoot), round(round), type(type), theme(theme), furnished(PropKinds::kPerMap) {
    BakeNavigation(root);
    round.listMap.emplace_back(root);
}

SceneObject& HideMap::Points(std::string_view name) { return root.AddChild(std::string(name)); }

void HideMap::Plot() {
    // The ground is 50 by 54 m: 5 m past the side walls and 12 m past the north and south ones,
    // which leaves space for the 5 m deep waiting room.
    Ground(root, {.size = {2 * kHalfWidth + 10, 1, 2 * kHalfDepth + 24}, .color = theme.floor});
    const float w = 2 * kHalfWidth, d = 2 * kHalfDepth;
    const Vec3 height{0, kWallHeight, 0};
    Wall(root, {.at = {0, 0, kHalfDepth}, .size = {w, height.y, kWallThickness}, .color = theme.wall});
    Wall(root, {.at = {-kHalfWidth, 0, 0}, .size = {kWallThickness, height.y, d}, .color = theme.wall});
    Wall(root, {.at = {kHalfWidth, 0, 0}, .size = {kWallThickness, height.y, d}, .color = theme.wall});
    // The south wall leaves a gap that the waiting room's doors close.
    const float side = kHalfWidth - kRoomHalfWidth;
    // Each half is 20 - 3 = 17 m long and centred 11.5 m from the middle, so it runs from 3 to 20
    // and the gap between the halves is 6 m.
    for (const float sign : {-1.0f, 1.0f}) {
        Wall(root, {.at = {sign * (kRoomHalfWidth + side / 2), 0, -kHalfDepth},
                    .size = {side, height.y, kWallThickness},
                    .color = theme.wall});
    }
    // Moving the centre 2.5 m south and adding 5 m of depth makes the bounds run from z = -20 to
    // 15, so that they take in the waiting room.
    Border(root, {0, 0, -kRoomDepth / 2}, {w, 8, d + kRoomDepth});
}

// Lays wall from the end of one doorway to the start of the next. For a 40 m wall with doors at 8
// and 32, the pieces are 0 to 6.5, 9.5 to 30.5 and 33.5 to 40. The doors must be in ascending
// order: given 32 before 8, the pieces would cover both doorways. `from` and `to` must differ,
// because the direction is divided by the length.
void HideMap::InnerWall(Vec2 from, Vec2 to, std::initializer_list<float> doors) {
    const Vec2 way = to - from;
    const float length = Length(way);
    const Vec2 dir = way / length;
    const bool alongX = std::abs(dir.x) > std::abs(dir.y);
    float start = 0;
    const auto piece = [&](float a, float b) {
        // Drops slivers, and also the negative lengths that arise when a doorway overlaps another
        // or reaches past an end of the wall.
        if (b - a < 0.1f) return;
        const Vec2 middle = from + dir * ((a + b) / 2);
        const Vec3 size = alongX ? Vec3{b - a, kWallHeight, kWallThickness} : Vec3{kWallThickness, kWallHeight, b - a};
        Wall(root, {.at = {middle.x, 0, middle.y}, .size = size, .color = theme.wall});
    };
    for (const float door : doors) {
        piece(start, door - kDoorway / 2);
        start = door + kDoorway / 2;
    }
    piece(start, length);
}

void HideMap::RoomFloor(Vec2 centre, Vec2 size, Color color) {
    Platform(root, {.at = {centre.x, 0.02f, centre.y}, .size = {size.x, 0.04f, size.y}, .color = color});
}

// `kind` has to be from 0 to 17, as it indexes both the map's model names and `furnished`.
SceneObject& HideMap::Furnish(int kind, Vec2 at, float yaw) {
    const std::string_view model = PropKinds::Model(type, kind);
    SceneObject& prop = root.AddChild(std::string(model), {at.x, 0, at.y}).SetLocalEuler({0, yaw, 0});
    AddModel(prop, model);
    prop.Add<ObjectMorph>();
    // What blocks walkers and bots, apart from the box that the aim finds.
    AddSolidParts(prop.AddChild("Solid").SetLayer(Layer::Other), model);
    furnished[std::size_t(kind)].emplace_back(prop);
    return prop;
}

void HideMap::Row(std::initializer_list<int> kinds, Vec2 from, Vec2 along, float spacing, float yaw) {
    Vec2 at = from;
    for (const int kind : kinds) {
        Furnish(kind, at, yaw);
        // Only the direction of `along` counts, and it must not be zero. From z = 10.5 along {0,
        // -1} with a spacing of 2.6, the props stand at 10.5, 7.9, 5.3 and so on.
        at += along / Length(along) * spacing;
    }
}

void HideMap::Landmark(std::string_view model, Vec2 at, float yaw) { Prop(root, model, {at.x, 0, at.y}, yaw); }

void HideMap::Dress(std::string_view model, Vec3 at, float yaw, float scale) { Prop(root, model, at, yaw, scale); }

void HideMap::WaitingRoom() {
    // The room's origin lies on the line of the south wall, so inside the room z runs from 0 at
    // the doors to -5 at the back wall.
    SceneObject& room = root.AddChild("WaittingRoom", {0, 0, -kHalfDepth});
    auto& waiting = room.Add<WaittingRoom>();
    const Color red = Color::Hex(0xF0483E);
    const float back = -kRoomDepth;
    Wall(room, {.at = {0, 0, back}, .size = {2 * kRoomHalfWidth + 0.8f, kWallHeight, kWallThickness}, .color = red});
    for (const float sign : {-1.0f, 1.0f}) {
        Wall(room, {.at = {sign * kRoomHalfWidth, 0, back / 2},
                    .size = {kWallThickness, kWallHeight, kRoomDepth},
                    .color = red});
    }
    Platform(
        room,
        {.at = {0, 0.02f, back / 2}, .size = {2 * kRoomHalfWidth, 0.04f, kRoomDepth}, .color = Color::Hex(0xFFD9D2)});
    ::Dress(room, "hs_seeker_sign", {0, 0, back + 0.4f});

    // The doors slide sideways behind the south wall.
    const auto door = [&room](float sign) -> SceneObject& {
        // Each leaf is 3 m wide and centred 1.5 m from the middle, so the two together fill the 6
        // m gap.
        SceneObject& leaf = room.AddChild("Door", {sign * kRoomHalfWidth / 2, 0, 0});
        AddModel(leaf, "hs_waiting_door").SetLocalScale({kRoomHalfWidth / 1.5f, 1, 1});
        leaf.Add<BoxCollider>(Vec3{kRoomHalfWidth, kDoorHeight, 0.2f}, Vec3{0, kDoorHeight / 2, 0});
        leaf.Add<NavIgnore>();
        return leaf;
    };
    waiting.door1 = door(-1);
    waiting.door2 = door(1);
    waiting.currentPosDoor1Close = room.AddChild("Door1Close", waiting.door1->LocalPosition());
    waiting.currentPosDoor2Close = room.AddChild("Door2Close", waiting.door2->LocalPosition());
    // Open, a leaf is centred at 4.5 and covers 3 to 6, clear of the gap. The 0.45 m offset keeps
    // it behind the south wall, whose inner half is 0.2 m thick. The way there is about 3 m, or
    // one second at the doors' speed.
    waiting.currentPosDoor1Open = room.AddChild("Door1Open", {-kRoomHalfWidth * 1.5f, 0, -0.45f});
    waiting.currentPosDoor2Open = room.AddChild("Door2Open", {kRoomHalfWidth * 1.5f, 0, -0.45f});

    SceneObject& spawns = Points("SeekerSpawns");
    for (const Vec2& point :
         {Vec2{0, -2.5f}, Vec2{-1.6f, -3.5f}, Vec2{1.6f, -3.5f}, Vec2{-1.6f, -1.5f}, Vec2{1.6f, -1.5f}}) {
        // The spawns hang from the map's root and not from the room, hence the added -15: the
        // first point lands at z = -17.5.
        spawns.AddChild("Spawn", {point.x, 0, -kHalfDepth + point.y});
    }
    round.parrentSpawnSeeker.emplace_back(spawns);
}

void HideMap::MovePoints(std::initializer_list<Vec2> points) {
    SceneObject& parent = Points("MovePoints");
    for (const Vec2& point : points) parent.AddChild("Move", {point.x, 0, point.y});
    round.parrentMove.emplace_back(parent);
}

// Needs at least one point, since the first child becomes the player's spawn. That child also
// stays in the list given to the round.
void HideMap::HiderSpawns(std::initializer_list<Vec2> points) {
    SceneObject& parent = Points("HiderSpawns");
    for (const Vec2& point : points) parent.AddChild("Spawn", {point.x, 0, point.y});
    round.parrentSpawnHidder.emplace_back(parent);
    auto& map = root.Add<Map>();
    map.spawnPlayer = *parent.Children().front();
}

void HideMap::PrepareProps() {
    for (int kind = 0; kind < PropKinds::kPerMap; ++kind) {
        // `PerformAllFunctions` is told the layer and the kind but not the props, which it finds
        // in `listUse`; so the list is swapped before each call.
        round.listUse = furnished[std::size_t(kind)];
        round.PerformAllFunctions(Layer::ObjMorph, PropKinds::Kind(type, kind));
    }
    // Leaves none of this map's props in the list that the next map shares.
    round.listUse.clear();
}
