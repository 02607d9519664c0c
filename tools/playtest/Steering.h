// What pilots and the mode commands do with their hands: walk to a point with the stick, turn the camera by
// a drag, jump, climb, ride, and tap controls, while closing the popups that interrupt. It reads the world to
// decide, and runs the game frame by frame; nothing it does reaches past the input.
//
// Every call throws CommandError once its deadline has passed, with what it was doing; the calls that
// move the player return false when the move failed (a fall, a wall), so that a pilot may try again.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "game/Forward.h"

class Ferry;
class RandomGenerator;
class SceneObject;
class PilotRoute;
class Playtest;
struct RouteStep;

class Steering {
public:
    /// Within `seconds` of game time from now.
    Steering(Playtest& game, float seconds);

    Playtest& Game() { return game; }
    /// For a pilot's own choices: seeded by the run's seed, and apart from the game's draws.
    RandomGenerator& Dice();
    Player& Character() const;
    /// Seconds until the deadline.
    float TimeLeft() const;

    /// Thrown out of a frame after which the condition of StopWhen holds.
    struct Stopped {};
    /// Ends whatever the steering does, at the first frame after which the condition holds.
    void StopWhen(std::function<bool()> condition) { stopWhen = std::move(condition); }

    // Time.
    /// One frame, after which the popups that interrupt are closed.
    void Frame();
    void Wait(float seconds);
    /// Runs frames until the condition holds; throws, naming `what`, if it does not within `seconds`.
    void WaitFor(const std::function<bool()>& condition, std::string_view what, float seconds);
    /// Closes ad cards, the rating prompt and the other popups that come by themselves. True if it closed one.
    bool CloseInterruptions();
    /// Whether a full-screen ad or a popup that came by itself is up.
    static bool IsInterrupted();

    // Controls.
    bool CanTap(const std::string& id) const;
    void Tap(const std::string& id);
    /// Waits until it can be tapped, then taps it.
    void TapWhenReady(const std::string& id, float seconds);
    /// Waits until some control whose id ends with `suffix` can be tapped, and gives its id.
    std::string WaitForControlEnding(std::string_view suffix, float seconds);
    /// The space key, which every mode's jump button shares.
    void Jump();

    // The camera.
    /// Drags the camera area by that many degrees of yaw (to the right) and pitch (down).
    void TurnCamera(float yaw, float pitch = 0);
    /// Turns the camera until it looks roughly along the direction.
    void LookAlong(Vec3 direction);
    /// Turns and tilts the camera until the middle of the screen is on the point, as near as the camera lets it.
    void Aim(Vec3 point);

    // The player. Each lets go of the stick before it returns.
    /// Holds the stick so that the player runs along the world direction, whatever the camera's yaw. False
    /// if there is no stick to hold, as once a round has ended.
    bool Push(Vec3 direction);
    void LetGo();
    /// Holds the stick for this frame along the navigation mesh's way to the point, round walls and
    /// furniture. False, without holding it, if the mesh knows no way there.
    bool PushAlongPath(Vec3 point);
    /// Runs until the feet are within `within` of the point, seen from above.
    bool WalkTo(Vec3 point, float within = 0.4f);
    /// Runs at the point and jumps from the edge so as to land on it.
    bool JumpTo(Vec3 point);
    /// From the foot of a ladder, climbs it and steps off at the top.
    bool Climb(Vec3 foot, Vec3 top);
    /// Waits at `boarding` for the ferry, rides it, and steps off at `landing`.
    bool Ride(Ferry& ferry, Vec3 boarding, Vec3 landing);
    /// Steps onto a carrier that never rests when it comes to `boarding`, rides it until it comes to `leaving`,
    /// and steps off at `landing`. The carrier's object has its origin in the middle of its top.
    bool Board(SceneObject& carrier, Vec3 boarding, Vec3 leaving, Vec3 landing);
    /// One step of a level's route.
    bool Take(const RouteStep& step);
    /// The level's route from the step at `first` on; false at the first step that fails.
    bool FollowRoute(const PilotRoute& route, std::size_t first = 0);
    /// The index of the route step whose point is nearest the player's feet.
    static std::size_t NearestStep(const PilotRoute& route, Vec3 feet);

private:
    void CheckDeadline(std::string_view doing) const;
    bool IsGrounded() const;

    Playtest& game;
    double deadline;
    int framesSinceClosing = 0;
    std::function<bool()> stopWhen;
};
