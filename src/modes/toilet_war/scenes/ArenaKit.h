// The words that Toilet War's arenas are written in. An arena is a square yard, fenced, with a landmark
// in the middle, cover to fight round, and the places that the round needs.
#pragma once

#include <initializer_list>

#include "engine/base/Color.h"
#include "engine/scene/SceneObject.h"

class ToiletWarController;

struct ArenaTheme {
    Color ground, fence, cover, trim;
};

class Arena {
public:
    /// Half the side of the yard, in metres.
    static constexpr float kHalfSide = 24;

    Arena(SceneObject& root, const ArenaTheme& theme);

    /// The floor with its grid, the fence round it, and the bounds below.
    void Yard();
    /// A block to hide behind, standing on the floor.
    void Cover(Vec3 position, Vec3 size, float yaw = 0);
    /// A model of the dressing: it collides by its solid parts, a palm by its trunk, an umbrella by its pole.
    void Dress(std::string_view model, Vec3 position, float yaw = 0, float scale = 1);
    void SpawnCentres(std::initializer_list<Vec3> centres);
    void PlayerStart(Vec3 position, float yaw);
    void HealBoxes(std::initializer_list<Vec3> points);
    void CameraMen(std::initializer_list<Vec3> places);

    SceneObject& root;
    ToiletWarController& round;
    const ArenaTheme theme;
};

/// The four arenas, by their scene names; each loads on top of the hub.
void RegisterToiletWarArenas();
