// The words that the prison is written in. The escape runs north along +z through rooms side by side on one
// line; each room is a zone that the map shows only near the player. Every builder adds its piece where the
// escape has got to, and lists what the pilot must do there on the EscapePlan.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/scenery/Pieces.h"

class BoxCollider;

namespace Lockbreak_reskin {

/// The height of a doorway, and the colour of bars, rails and the fittings' metal.
inline constexpr float kDoorHeight = 2.9f;
inline constexpr Color kSteel = Color::Hex(0x3D4660);

/// A solid box on the object, standing on its origin, or on `centre`.
BoxCollider& SolidBox(SceneObject& object, Vec3 size, Vec3 centre = {});

class Bot;
class Bot_Cheif;
class Bot_MPolice;
class CheckPoint;
class CheckPointController;
class MapController;
class RoomPolice;
class Sensor;

/// What the pilot does at one place of the escape. It may read these; the escape plays the same without them.
struct EscapeStep {
    enum class Kind : std::uint8_t { Walk, Climb, Tap, Shoot, Wait, LetPass, WaitClear, Board, WaitLow };
    Kind kind = Kind::Walk;
    Vec3 point;
    /// Climb: the top.
    Vec3 to;
    /// Tap: the control; Shoot: what to aim at.
    std::string control;
    Ref<SceneObject> target;
    /// LetPass: those that must be nearer than `point.z`, and off the middle, before the way on is safe;
    /// WaitClear: those that must be `point.x` or more to a side of the middle; WaitLow: those that must be
    /// sinking, and lower than `point.y`.
    std::vector<Ref<SceneObject>> watched;
    float seconds = 0;
    /// The last checkpoint before it: a life that starts there starts with this step.
    int checkpoint = 0;
};

/// Kept on the prison's root.
class EscapePlan final : public Component {
public:
    std::vector<EscapeStep> steps;
    /// The first step of a life that starts at that checkpoint.
    std::size_t FirstStepOf(int checkpoint) const;
};

struct RoomTheme {
    Color floor, wall, trim;
};

class Prison {
public:
    /// Half the width of every room, in metres, and the height of its walls.
    static constexpr float kHalfWidth = 7;
    static constexpr float kWallHeight = 3.2f;

    explicit Prison(SceneObject& root);

    /// A new room from where the last ended, `length` long. Pieces added until the next room belong to it.
    /// It is shown from two checkpoints before its first up to two after its last.
    SceneObject& Room(std::string name, float length, const RoomTheme& theme);
    /// Ends the last room's span of checkpoints, and puts the lid on it.
    void Finish();
    /// Finishes the last room and walls the prison's far end; the first room walls its own back.
    void Close();
    /// Raises both side walls of the current room by `by` from `fromZ` to `toZ`, where a floor or a lift up
    /// there would let a player step or jump onto their tops.
    void RaiseWalls(float fromZ, float toZ, float by);
    /// A wall across at `z`, with a doorway of `doorWidth` round x = `doorX`.
    void CrossWall(float z, float doorWidth = 3, float doorX = 0);
    /// The next checkpoint of the list, at (x, z) facing along `yaw`.
    CheckPoint& Checkpoint(float x, float z, float yaw = 0);
    /// A room that sets its sensors again when a life starts at the last checkpoint.
    RoomPolice& Guarded(SceneObject& parent);

    // The pilot's plan.
    void Walk(float x, float z, float y = 0);
    void Climb(Vec3 foot, Vec3 top);
    void Tap(std::string control, float x, float z);
    void Shoot(SceneObject& target, float x, float z);
    void Wait(float seconds);
    /// Walks on at the point until the player is carried off, and waits to be set down.
    void Board(float x, float z);
    /// Waits until each of them is nearer than `z`.
    void LetPass(std::vector<Ref<SceneObject>> watched, float z);
    /// Waits until each of them is `aside` or more off the middle of the way.
    void WaitClear(std::vector<Ref<SceneObject>> watched, float aside);
    /// Waits until each of them is sinking and lower than `y`.
    void WaitLow(std::vector<Ref<SceneObject>> watched, float y);

    // Pieces, into the current room.
    SceneObject& Here() const { return *room; }
    SceneObject& Block(Vec3 at, Vec3 size, Color color, bool solid = true);
    SceneObject& Dress(std::string_view model, Vec3 at, float yaw = 0, float scale = 1);
    /// A model standing on the floor that collides by its solid parts: a bunk by its frame, a tower by its legs.
    SceneObject& Solid(std::string_view model, Vec3 at, float yaw = 0, float scale = 1);
    /// A trigger with a tag, its floor's middle at `at`.
    SceneObject& Trigger(std::string_view tag, Vec3 at, Vec3 size, ZoneLook look = ZoneLook::Hidden,
                         Color color = Paint::Usable);
    /// A guard that walks between the points.
    Bot& Guard(Vec3 at, std::initializer_list<Vec3> patrol);
    /// A guard at its post, who stands until a sensor calls it.
    Bot_MPolice& Police(Vec3 at);
    Bot_Cheif& Chief(Vec3 at, std::initializer_list<Vec3> patrol, std::string_view model, float hp);

    SceneObject& root;
    CheckPointController& list;
    MapController& map;
    EscapePlan& plan;
    /// Where the next room begins.
    float z = 0;

private:
    template <class T> T& Uniformed(Vec3 at, std::initializer_list<Vec3> patrol);
    /// A wall across the whole width, without a doorway, at `wallZ` of the current room.
    void EndWall(float wallZ);
    /// Over the current room, unseen, a lid that the player alone meets: closer above every wall's top than a
    /// player is tall, so that nobody lifted by a jet pack stands on a wall or flies over one into the rooms
    /// ahead. It is deep, so that from under a raised stretch there is no way over the lower lid beside it.
    void Lid();
    struct RaisedWalls {
        float fromZ, toZ, by;
    };
    Ref<SceneObject> room;
    /// Where the current room begins, and its raised stretches.
    float roomZ = 0;
    std::vector<RaisedWalls> raised;
    RoomTheme theme{};
    int lastCheckpoint = 0;
    static constexpr int kShownAround = 2;
};

/// The prison, build index 3, scene "3".
void RegisterPrison();
void BuildPrison(SceneObject& root);

} // namespace Lockbreak_reskin
