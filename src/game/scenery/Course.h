// A level as a walk: each call adds the next stretch where the last one ended, and lists it on the level's
// PilotRoute. The cursor is where a walker's feet are, with "ahead" along the course's yaw.
//
//   Course course(root, {0, 0, 0});
//   course.Walk(8).Checkpoint();
//   course.Hops({.count = 4, .gap = 2.5f, .rise = 0.5f});
//   course.Ferry({.distance = 8, .seconds = 3}).Ladder(4).Finish();
#pragma once

#include <string_view>

#include "engine/base/Ref.h"
#include "game/scenery/Pieces.h"

class Ferry;
class PilotRoute;

struct HopSettings {
    int count = 3;
    /// The empty space before each block.
    float gap = 2.5f;
    /// How much higher each block stands than the one before.
    float rise = 0;
    Vec3 size{3, 1, 3};
};

struct FerrySettings {
    /// From the near edge of the landing to the far edge of the next one.
    float distance = 8;
    float seconds = 3;
    float restSeconds = 1.5f;
    float rise = 0;
};

class Course {
public:
    /// Starts with a spawn point at `start`, on a platform of `width`.
    Course(SceneObject& root, Vec3 start, float yaw = 0, float width = 5);

    /// A platform `length` long ahead.
    Course& Walk(float length, float width = 0);
    /// Blocks over empty space, each reached by a jump.
    Course& Hops(const HopSettings& settings);
    /// A ferry across a gap to a landing.
    Course& Ferry(const FerrySettings& settings);
    /// A wall `height` high with a ladder up its face, and a landing on top.
    Course& Ladder(float height);
    /// Steps up to a landing, each no higher than the player's step height.
    Course& Stairs(int steps, float rise = 0.3f, float depth = 0.6f);
    /// A slope up to a landing.
    Course& Ramp(float length, float rise);
    /// Moves the cursor past a piece that the level built itself: `offset.x` to the right, `offset.z` ahead.
    Course& Advance(Vec3 offset);
    /// Turns what is ahead, about a point half the course's width back, which the last piece must cover:
    /// a landing of the full width, at least half as long.
    Course& Turn(float degrees);
    /// A checkpoint pad where the cursor stands.
    Course& Checkpoint();
    /// The goal, on a landing of its own.
    Course& Finish();
    /// Dressing placed from the cursor: `offset.x` to the right, `offset.z` ahead.
    Course& Beside(std::string_view model, Vec3 offset, float yaw = 0, float scale = 1);

    Vec3 Cursor() const { return cursor; }
    float Width() const { return width; }
    float Yaw() const { return yaw; }
    /// The world point that is `offset` from the cursor, `offset.x` to the right and `offset.z` ahead.
    Vec3 Ahead(Vec3 offset) const;
    SceneObject& Root() const { return *root; }
    PilotRoute& Route() const;
    /// The colour of the next platform; they take turns, so that each hop can be told from the last.
    Color NextColor();

    /// Of the landings, walks and the spawn platform that follow, so that a stretch can have a theme.
    Color landingColor = Paint::Stone;

private:
    Course& Landing(float length, float width);

    Ref<SceneObject> root;
    Vec3 cursor;
    float yaw = 0;
    float width = 5;
    int colorIndex = 0;
};
