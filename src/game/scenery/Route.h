// The way through a level, as the level lists it for a pilot. A pilot may read it and steer by it, but a
// level plays the same with or without one.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "game/scenery/Ferry.h"

enum class RouteMove : std::uint8_t {
    /// Walk or run there, over ground and up stairs and ramps.
    Walk,
    /// Take a run-up and jump there.
    Jump,
    /// Climb the ladder whose foot is there, to `to`.
    Climb,
    /// Wait on the near side for the ferry, ride it across, and step off at `to`.
    Ride,
    /// Wait for the carrier, a platform that never rests, to come to `point`, step on, ride it until it
    /// comes to `via`, and step off at `to`.
    Board,
};

struct RouteStep {
    RouteMove move = RouteMove::Walk;
    /// Where the feet should be afterwards; for Climb and Ride, where the move begins.
    Vec3 point;
    /// For Climb and Ride: where they end.
    Vec3 to;
    Ref<::Ferry> ferry;
    /// For Board: the carrier, whose object's origin is the middle of its top, and where it lets a rider off.
    Ref<SceneObject> carrier;
    Vec3 via;
};

/// Kept on a level's root object. Steps are in the order walked, from the spawn point on.
class PilotRoute final : public Component {
public:
    std::vector<RouteStep> steps;

    PilotRoute& Walk(Vec3 point) { return Add({RouteMove::Walk, point, point, {}, {}, {}}); }
    PilotRoute& Jump(Vec3 point) { return Add({RouteMove::Jump, point, point, {}, {}, {}}); }
    PilotRoute& Climb(Vec3 foot, Vec3 top) { return Add({RouteMove::Climb, foot, top, {}, {}, {}}); }
    PilotRoute& Ride(::Ferry& ferry, Vec3 boarding, Vec3 landing) {
        return Add({RouteMove::Ride, boarding, landing, ferry, {}, {}});
    }
    PilotRoute& Board(SceneObject& carrier, Vec3 boarding, Vec3 leaving, Vec3 landing) {
        return Add({RouteMove::Board, boarding, landing, {}, carrier, leaving});
    }

private:
    PilotRoute& Add(RouteStep step) {
        steps.push_back(step);
        return *this;
    }
};
