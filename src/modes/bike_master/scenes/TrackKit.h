// The words that the bike course is written in. A Track is a ride along +z: each call adds the next piece
// where the last one ended, and lists on the course's BikeRoute what a rider does there. The cursor is
// where the wheels touch, in the middle of the way. Every checkpoint faces +z, as a new bike does.
#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "game/events/GameEvents.h"

class CheckPointControllerBike;
class Ferry;

/// A kill bar that sweeps to and fro across the way, or a platform that carries riders across a gap.
/// It starts again from its first end whenever a bike is placed.
class Shuttle final : public Component {
public:
    Vec3 from, to;
    /// For each way across, and at each end.
    float seconds = 2;
    float restSeconds = 0.6f;

    Vec3 PositionAt(float time) const;
    float Clock() const { return clock; }
    float Period() const { return 2 * (seconds + restSeconds); }
    /// The end (0 for `from`, 1 for `to`) at which it rests now, or -1 while it moves.
    int RestingAt() const;
    /// How long it will stay where it rests; 0 while it moves.
    float RestLeft() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnReplay(const ReplayEvent&);

    float clock = 0;
};

enum class RideMove : std::uint8_t {
    /// Ride there.
    Ride,
    /// Hop at `point`, and land at `to`.
    Hop,
    /// Stop short of `point` until the shuttle is out of the way, then ride to `to`.
    Dodge,
    /// Wait at `point` for the shuttle to rest there, ride onto it, and off at `to` when it rests there.
    Ferry,
};

struct RideStep {
    RideMove move = RideMove::Ride;
    Vec3 point;
    Vec3 to;
    Ref<::Shuttle> shuttle;
};

/// The way through the course, stretch by stretch: stretch i leads from checkpoint i to checkpoint i + 1.
class BikeRoute final : public Component {
public:
    std::vector<std::vector<RideStep>> stretches;
};

struct TrackTheme {
    Color road, edge, plank, rail;
};

class Track {
public:
    static constexpr float kThickness = 0.6f;
    static constexpr float kRoadWidth = 5;

    Track(SceneObject& root, CheckPointControllerBike& checkPoints, BikeRoute& route);

    void SetTheme(const TrackTheme& value) { theme = value; }

    /// A pad with its flags, its gate and its trigger; checkpoints are numbered in the order they are made.
    Track& Checkpoint();
    /// The last checkpoint, under the gold arch.
    Track& Finish();
    Track& Road(float length, float width = kRoadWidth);
    /// A narrow board.
    Track& Plank(float length, float width);
    /// Two rails with a gap between them that only the stabilisers bridge.
    Track& TwinRails(float length);
    /// Slopes of `length` that rise, or fall when `rise` is below zero.
    Track& Slope(float length, float rise, float width = kRoadWidth);
    /// Across to the side: the way goes `side` metres to the right over `length` ahead, at `width`.
    Track& Bend(float side, float length, float width = kRoadWidth);
    /// A gap to hop over, then a landing of `landing` metres.
    Track& Gap(float gap, float landing, float rise = 0, float width = kRoadWidth);
    /// A glowing red strip across the way that kills, to be hopped over, on a road of `length`.
    Track& Lava(float length, float strip);
    /// A road of `length` across which a kill bar sweeps.
    Track& Sweeper(float length, float seconds);
    /// A gap of `gap` that a ferry crosses.
    Track& FerryGap(float gap, float seconds);
    /// Dressing at the cursor: `offset.x` to the right, `offset.z` ahead.
    Track& Beside(std::string_view model, Vec3 offset, float yaw = 0, float scale = 1);
    /// An island that rises from the sea beside the way, `offset` from the cursor, with a model on it.
    Track& Island(std::string_view model, Vec3 offset, float scale = 1);

    float seaLevel = 0;
    Color islandColor = Color::Hex(0xA7B0C8);

    Vec3 Cursor() const { return cursor; }
    SceneObject& Root() const { return *root; }

private:
    SceneObject& Board(Vec3 from, Vec3 to, float width, Color color);
    std::vector<RideStep>& Steps();
    void Ride(Vec3 point);

    Ref<SceneObject> root;
    Ref<CheckPointControllerBike> checkPoints;
    Ref<BikeRoute> route;
    TrackTheme theme;
    Vec3 cursor{};
};
