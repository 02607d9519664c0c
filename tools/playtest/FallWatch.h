// Nobody falls for ever: a hole in a scene shows as a fault in every script and play test that finds it.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Ref.h"

class Scene;
class SceneObject;

/// Counts a fault when the player, alive or dead, or the bike it rides, stays lower than every floor of the loaded
/// scenes for longer than `kSeconds` of game time. Runs once a frame.
class FallWatch {
public:
    static constexpr float kSeconds = 10;
    /// How far below the lowest solid thing counts as below the floor.
    static constexpr float kBelow = 1;

    void Check();

private:
    static constexpr int kFramesBetweenLooks = 60;

    /// The player, or the bike in its place.
    SceneObject* Rider();
    /// The bottom of the lowest solid, unmoving collider, measured again when the loaded scenes change.
    float Floor();

    std::vector<const Scene*> measured;
    float floor = 0;
    std::optional<double> belowSince;
    bool told = false;
    Ref<SceneObject> bike;
    int framesToLook = 0;
};
