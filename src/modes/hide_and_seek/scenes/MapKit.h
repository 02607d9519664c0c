// The words that Hide and Seek's maps are written in. A map is a walled plot of rooms filled with the
// props that hiders turn into, with the seekers' waiting room against its south wall.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/scene/SceneObject.h"
#include "game/player/PlayerChangeModel.h"

class HASMapSetUp;

struct MapTheme {
    Color floor, wall, trim, roomFloor;
};

class HideMap {
public:
    /// Half the plot's width (x) and depth (z), in metres.
    static constexpr float kHalfWidth = 20, kHalfDepth = 15;
    static constexpr float kWallHeight = 3;

    HideMap(SceneObject& mapRoot, HASMapSetUp& round, MapType type, const MapTheme& theme);

    /// The floor, the outer walls with the waiting room's gap, and the bounds.
    void Plot();
    /// An inside wall from `from` to `to` (along x or along z), with 3 m doorways at the `doors`, given
    /// as distances from `from`.
    void InnerWall(Vec2 from, Vec2 to, std::initializer_list<float> doors);
    /// A patch of floor of its own colour, to tell a room apart.
    void RoomFloor(Vec2 centre, Vec2 size, Color color);
    /// The `kind`-th prop of the map, ready to be aimed at and turned into.
    SceneObject& Furnish(int kind, Vec2 at, float yaw = 0);
    /// Props of those kinds in a row from `from`, `spacing` apart along `along`, all facing `yaw`.
    void Row(std::initializer_list<int> kinds, Vec2 from, Vec2 along, float spacing, float yaw);
    /// The map's centrepiece: solid, and no prop to turn into.
    void Landmark(std::string_view model, Vec2 at, float yaw = 0);
    /// Dressing that stands on the map: it collides by its solid parts, a tree by its trunk.
    void Dress(std::string_view model, Vec3 at, float yaw = 0, float scale = 1);
    /// The seekers' room outside the south wall, whose two doors slide apart when the seeking starts.
    void WaitingRoom();
    void MovePoints(std::initializer_list<Vec2> points);
    /// The first is the player's.
    void HiderSpawns(std::initializer_list<Vec2> points);
    /// Readies every prop furnished for aiming, one kind at a time, through the round's helpers.
    void PrepareProps();

    SceneObject& root;
    HASMapSetUp& round;
    const MapType type;
    const MapTheme theme;

private:
    SceneObject& Points(std::string_view name);
    std::vector<std::vector<Ref<SceneObject>>> furnished;
};
