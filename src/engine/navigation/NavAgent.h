#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/NavLink.h"
#include "engine/navigation/NavMesh.h"

class NavWalker;
struct Crowd;

/// Walks its object over a navigation mesh, between OnUpdate and OnLateUpdate.
///
/// While it is live it keeps the object on the mesh, or leaves it alone until one is within reach. An
/// object that something else has moved goes on from its new place. Switching the agent off forgets
/// its destination, its velocity and the stopped flag.
class NavAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 12;
    /// How fast it turns to face its way, in degrees a second; at 0 the rotation is left alone.
    float angularSpeed = 540;
    float stoppingDistance = 0;
    /// How far the object's origin is above the floor.
    float baseOffset = 0;
    /// The room that other agents give it. The room from walls is the surface's to set.
    float radius = 0.4f;
    float height = 1.8f;
    /// Brakes and stands, keeping its path. A crossing that has begun is finished first.
    bool isStopped = false;
    /// When false, it waits at a link for the game to move the object and call CompleteLink.
    bool autoTraverseLinks = true;
    /// The only surface that it may use; any, when empty.
    Ref<NavMeshSurface> surface;

    NavAgent();
    ~NavAgent() override;

    /// Live, and standing on a mesh or crossing one of its links.
    bool IsOnMesh();
    /// Moves the object there, and onto the mesh if one is within reach. The path is forgotten.
    bool Warp(Vec3 position);

    /// Heads for the nearest point to `target` that it can reach. Cheap enough for every frame. An agent
    /// that is switched off, away from the mesh or on a link keeps the wish until it can act on it.
    void SetDestination(Vec3 target);
    /// The point on the floor where its path ends; where it stands when it has none.
    Vec3 Destination();
    void ResetPath();
    bool HasPath() { return IsOnMesh() && target && !pending; }
    /// Whether a destination is waiting to be acted on. On the mesh, paths are found at once.
    bool IsPathPending();
    NavPathStatus PathStatus();
    /// Along the path: 0 without one, and infinite while one is pending.
    float RemainingDistance();
    /// The way it would take to a point, without taking it.
    NavPath CalculatePath(Vec3 point);

    /// How it really moved in the last frame, also on a link.
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);

    bool IsOnLink() const { return crossing.has_value(); }
    /// The link that it is on, with both ends on the floor. Throws when there is none.
    NavJump CurrentLink() const { return crossing.value().jump; }
    /// Puts it at the far end of the link that it is on, if any, to go on from there.
    void CompleteLink();

private:
    friend class NavWorld;

    struct Crossing {
        NavJump jump;
        float progress = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    Vec3 Feet() const { return Position() - kUp * baseOffset; }
    bool WasMovedAway() const;
    void LeaveMesh();
    void Place(Vec3 feet);

    void Step(float seconds, const Crowd& crowd);
    void Walk(float seconds, const Crowd& crowd);
    void Cross(float seconds);
    void Face(Vec3 direction, float seconds);

    std::unique_ptr<NavWalker> walker;
    std::optional<Vec3> target;
    bool pending = false;
    std::optional<Crossing> crossing;
    /// Where the object was when the agent last placed or found it.
    Vec3 lastPosition;
    Vec3 velocity;
    /// The direction and speed of its walk along the path, without sidesteps.
    Vec3 heading;
    float pace = 0;
};
