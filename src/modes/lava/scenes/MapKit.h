// The words that the lava maps are written in. A map is an island on a lava sea: the player and the bots
// start in its middle, and routes lead away from it. A safe route climbs above the height that the lava
// rises to; a dead end stops below it. Each route is a Course, so the player's jumps stay fair, and it lists
// its waypoints for the bots and, for the first safe route, the way for a pilot. Every waypoint but a ladder's
// foot has room for bots side by side (WaypointLane), so that the bots that share a route never share a spot.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/render/Shape.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "game/scenery/Course.h"

namespace LavaMode {

class LMGameController;
class LMEnemyManager;

struct MapTheme {
    Color ground, route, safe, trim;
};

class LavaMap {
public:
    /// Half the side of the island, in metres.
    static constexpr float kHalfSide = 25;

    /// The island, the lava sea round it at `lavaTop`, the bounds, and the player's start in the middle.
    LavaMap(SceneObject& root, const MapTheme& theme, float lavaTop = 3.4f);

    /// A route that starts on the island at `start`, heading along `yaw`. Build it, then end it with
    /// Safe or DeadEnd.
    Course& Route(Vec3 start, float yaw, float width = 4);
    /// The end of the route last begun: a wide landing above the lava, for the player and the bots.
    void Safe(float length = 6, float width = 7);
    /// The end of the route last begun: a landing that the lava will cover.
    void DeadEnd(float length = 3);

    /// Dressing that stands on the map: it collides by its solid parts, a tree by its trunk.
    void Dress(std::string_view model, Vec3 at, float yaw = 0, float scale = 1);
    /// A coloured solid that only decorates.
    SceneObject& Shape(const ::Shape& shape);
    /// A block that stands on the island.
    SceneObject& Block(Vec3 at, Vec3 size, Color color, float yaw = 0);

    SceneObject& root;
    LMGameController& round;
    LMEnemyManager& enemies;
    const MapTheme theme;

private:
    void EndRoute(bool isSafe);

    std::optional<Course> course;
    Ref<SceneObject> routeObject;
    int safeRoutes = 0;
};

/// The eight maps, by their scene names "LM_Map_1" to "LM_Map_8"; each loads on top of the hub.
void RegisterLavaMaps();
/// A picture of the map of that number, for the vote and the card.
TexturePtr MapPicture(int number, int width = 268, int height = 200);

} // namespace LavaMode
