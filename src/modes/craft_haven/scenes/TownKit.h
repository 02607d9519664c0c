// The building words of the town. Each adds its piece below the town's root, and lists on the map set-up
// what the bots and the traffic need of it.
#pragma once

#include <vector>

#include "engine/base/Ref.h"

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "game/data/GameEnums.h"

class MapSetUp;
class SceneObject;

struct Town {
    Town(SceneObject& root, MapSetUp& map) : root(root), map(map) {}

    /// A strip of road, its top just above the ground, on `roads`.
    void Road(SceneObject& roads, Vec3 at, Vec2 size, Color color);
    /// A slab to build on, with a kerb round it.
    void Plot(Vec3 at, Vec2 size, Color color);
    /// The car that the player can drive.
    void Car(Vec3 at, float yaw);
    /// An arch of the portal's colour, named after the mode, that leads into it.
    void Portal(Vec3 at, float yaw, GameType mode);
    void House(Vec3 at, float yaw, Color wall, Color roof);
    /// A furniture stall whose board shows the player's gold.
    void Stall(Vec3 at, float yaw);
    /// A lid over the town, for flyers.
    void Ceiling(float height, float side);
    /// A pool with a paved rim and steps in, and swimmers.
    void Pool(Vec3 centre);
    /// Paths, flower beds and trees, and walkers.
    void Garden(Vec3 centre);
    /// A basketball court with its hoop, its counter and balls.
    void Court(Vec3 centre);

    SceneObject& root;
    MapSetUp& map;
    /// Where the swimmers go, in the water and beside it.
    struct {
        std::vector<Ref<SceneObject>> water, land;
    } pool;
    struct {
        Ref<SceneObject> hoop, centre;
    } court;
};
