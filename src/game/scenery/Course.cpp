/*
 * A level grows from a cursor that holds a position at foot height and a heading. The building
 * calls place their pieces relative to it, append the matching moves to the PilotRoute, and leave
 * it at the far edge of what they built. Since the route is a list in call order, the calls must
 * follow the order in which the level is walked. Points are worked out with Ahead, so a point
 * taken before the cursor moves differs from one taken after.
 */
#include "game/scenery/Course.h"

#include <array>

#include "engine/scene/SceneObject.h"
#include "game/scenery/Ferry.h"
#include "game/scenery/Route.h"

namespace {
constexpr float kThickness = 1;
/// How far before an edge a walker aims, so that it stops on what it walked to.
constexpr float kEdgeMargin = 0.9f;
constexpr float kLadderRunUp = 1.6f;
constexpr float kLadderStandOff = 0.45f;
constexpr float kTowerDepth = 3;
constexpr float kLandingLength = 3;
constexpr float kGoalLength = 6;
constexpr float kFerryClearance = 0.15f;
const Vec3 kFerrySize{3, 0.6f, 3};
constexpr std::array kHopColors{Palette::Orange, Palette::Teal, Palette::Pink, Palette::Purple};
} // namespace

Course::Course(SceneObject& root, Vec3 start, float yaw, float width)
    : root(root), cursor(start), yaw(yaw), width(width) {
    // Every later call fetches the route from the root, so it has to exist before the first piece
    // is added.
    root.GetOrAdd<PilotRoute>();
    Platform(root, {.at = start, .size = {width, kThickness, width}, .color = Paint::Stone, .yaw = yaw});
    SpawnPoint(root, start, yaw);
    // The spawn platform is centred on `start`; at width 5 the cursor goes 2.5 ahead, to its edge.
    cursor = Ahead({0, 0, width / 2});
}

Vec3 Course::Ahead(Vec3 offset) const { return cursor + Euler(0, yaw, 0) * offset; }

PilotRoute& Course::Route() const { return root->Get<PilotRoute>(); }

// The index runs on between calls: after three hops in orange, teal and pink, the next one is
// purple.
Color Course::NextColor() { return kHopColors[std::size_t(colorIndex++) % kHopColors.size()]; }

Course& Course::Landing(float length, float landingWidth) {
    Platform(*root, {.at = Ahead({0, 0, length / 2}),
                     .size = {landingWidth, kThickness, length},
                     .color = landingColor,
                     .yaw = yaw});
    cursor = Ahead({0, 0, length});
    // The cursor is already at the far edge, so the target lies back from it: 0.9 for a landing 8
    // long, but 0.5, its middle, for one only 1 long.
    Route().Walk(Ahead({0, 0, -std::min(kEdgeMargin, length / 2)}));
    return *this;
}

Course& Course::Walk(float length, float walkWidth) { return Landing(length, walkWidth > 0 ? walkWidth : width); }

Course& Course::Hops(const HopSettings& settings) {
    for (int i = 0; i < settings.count; ++i) {
        // With a gap of 2.5 and blocks 3 deep, the first middle is 4 ahead and the cursor ends at
        // 5.5; the next middle is then at 9.5. The rise adds up in the same way.
        const Vec3 middle = Ahead({0, settings.rise, settings.gap + settings.size.z / 2});
        Platform(*root, {.at = middle, .size = settings.size, .color = NextColor(), .yaw = yaw});
        Route().Jump(middle);
        cursor = Ahead({0, settings.rise, settings.gap + settings.size.z});
    }
    return *this;
}

Course& Course::Ferry(const FerrySettings& settings) {
    // Taken before the cursor crosses the gap, so it lies on the landing behind.
    const Vec3 boarding = Ahead({0, 0, -kEdgeMargin});
    // Half the deck plus the clearance is 1.65. Over a distance of 8 the deck's middle runs from
    // 1.65 to 6.35, staying 0.15 clear of both edges.
    const float reach = kFerrySize.z / 2 + kFerryClearance;
    ::Ferry& ferry = AddFerry(*root, {.from = Ahead({0, 0, reach}),
                                      .to = Ahead({0, settings.rise, settings.distance - reach}),
                                      .seconds = settings.seconds,
                                      .restSeconds = settings.restSeconds,
                                      .size = kFerrySize});
    cursor = Ahead({0, settings.rise, settings.distance});
    // The middle of the landing that the return line builds; the ride is listed first, so the
    // route steps off before it walks on.
    const Vec3 landing = Ahead({0, 0, kLandingLength / 2});
    Route().Ride(ferry, boarding, landing);
    return Landing(kLandingLength, width);
}

Course& Course::Ladder(float height) {
    Landing(kLadderRunUp, width);
    const Vec3 foot = cursor;
    ::Ladder(*root, {.at = foot, .height = height, .yaw = yaw});
    // The ladder is this deep from its foot ahead, so the wall begins right behind it.
    const float face = 0.12f;
    // The wall starts one thickness below the foot and is that much taller, which closes the side
    // of the floor and still puts its top at `height`. That top serves as the landing.
    Wall(*root, {.at = Ahead({0, -kThickness, face + kTowerDepth / 2}),
                 .size = {width, height + kThickness, kTowerDepth},
                 .color = Paint::Brick,
                 .yaw = yaw});
    const Vec3 top = Ahead({0, height, face + kTowerDepth / 2});
    Route().Climb(Ahead({0, 0, -kLadderStandOff}), top);
    cursor = Ahead({0, height, face + kTowerDepth});
    return *this;
}

Course& Course::Stairs(int steps, float rise, float depth) {
    const Vec3 size{width, rise * float(steps), depth * float(steps)};
    ::Stairs(*root, {.at = cursor, .size = size, .color = Paint::Sand, .yaw = yaw}, steps);
    // Ten steps of 0.3 by 0.6 move the cursor 3 up and 6 ahead.
    cursor = Ahead({0, size.y, size.z});
    Route().Walk(cursor);
    return Landing(kLandingLength, width);
}

Course& Course::Ramp(float length, float rise) {
    ::Ramp(*root, {.at = cursor, .size = {width, rise, length}, .color = Paint::Sand, .yaw = yaw});
    cursor = Ahead({0, rise, length});
    Route().Walk(cursor);
    return Landing(kLandingLength, width);
}

Course& Course::Advance(Vec3 offset) {
    cursor = Ahead(offset);
    return *this;
}

Course& Course::Turn(float degrees) {
    cursor = Ahead({0, 0, -width / 2});
    // Through the middle of the corner, so that a walker does not cut it.
    Route().Walk(cursor);
    // The turn changes Ahead, so the step back uses the old heading and the step forward the new
    // one. At width 5 and 90 degrees, the next piece starts 2.5 to the side of the corner's
    // middle, flush with the landing's side edge.
    yaw += degrees;
    cursor = Ahead({0, 0, width / 2});
    return *this;
}

Course& Course::Checkpoint() {
    // The pad is 1.5 deep, so it covers 0.15 to 1.65 before the edge. The cursor and the route
    // stay as they are.
    CheckpointFlag(*root, Ahead({0, 0, -kEdgeMargin}), yaw, width);
    return *this;
}

Course& Course::Finish() {
    Landing(kGoalLength, width);
    const Vec3 middle = Ahead({0, 0, -kGoalLength / 2});
    // One unit narrower than the landing leaves room for the posts: at width 5 their outer faces
    // are at 2.4, within the edge at 2.5.
    Goal(*root, middle, yaw, width - 1);
    Route().Walk(middle);
    return *this;
}

Course& Course::Beside(std::string_view model, Vec3 offset, float modelYaw, float scale) {
    Dress(*root, model, Ahead(offset), yaw + modelYaw, scale);
    return *this;
}
