// The words that the sky course is written in: the shared course walk, and the pieces of this mode (its
// checkpoints, kill strips, exploding doors, movers, lifts and turntables), each listed on the pilot's route
// and linked for the runners' navigation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Bounds.h"
#include "game/scenery/Course.h"

class SkyvaultStage;
class SkyvaultStageManager;

struct SkyTheme {
    Color landing, trim, door;
};

class SkyTrack {
public:
    /// Below the lowest point of each stage, a fall meets the kill surface.
    static constexpr float kKillDepth = 9;

    SkyTrack(SceneObject& root, Vec3 start, float yaw);

    /// The checkpoint that ends one stage and begins the next.
    SkyTrack& Checkpoint();
    /// The finish platform, and the end of the last stage.
    SkyTrack& Finish();
    void Theme(const SkyTheme& theme);

    /// A red strip across the way, `depth` deep, to jump over.
    SkyTrack& KillGap(float depth);
    /// Red strips over one half of the way and then the other, to weave round.
    SkyTrack& Zigzag(int strips, float width);
    /// A wall of three doors, of which only `safe` (0 to 2, from the left) lets anyone through.
    SkyTrack& Doors(int safe);
    /// A platform that slides across a gap and back, without rest.
    SkyTrack& Mover(float distance, float seconds);
    /// A platform that goes up `rise` and down again, without rest.
    SkyTrack& Lift(float rise, float seconds);
    /// A spinning disc across which the way goes, a turn each `seconds`.
    SkyTrack& Turntable(float radius, float seconds);
    /// Dressing beside the way, as Course::Beside.
    SkyTrack& Beside(std::string_view model, Vec3 offset, float yaw = 0, float scale = 1);

    Course course;

private:
    /// Scenery far off the way. It is placed once the whole way is known, as far out as it must be to keep
    /// clear of it: nothing hangs over a jump or between a respawn and its camera.
    struct Afar {
        std::string model;
        Vec3 at;
        /// Flat, and of unit length: the way it moves until it is clear.
        Vec3 outward;
        float yaw = 0;
        float scale = 1;
        /// What stands on it, if anything, and its yaw there.
        std::string onTop;
        float onTopYaw = 0;
    };

    /// Lists the route's steps since the last checkpoint on the stage, and lays the kill surface below.
    void CloseStage();
    void PlaceAfar();
    /// Whether the room round the way, and above it, is free of that space.
    bool IsClearOfRoute(const Bounds& space) const;
    void Link(Vec3 from, Vec3 to);
    Vec3 LastPoint() const;

    SceneObject& root;
    SkyvaultStageManager& stages;
    Ref<SkyvaultStage> stage;
    std::size_t stageFirstStep = 0;
    SkyTheme theme{};
    std::vector<Afar> afar;
};
