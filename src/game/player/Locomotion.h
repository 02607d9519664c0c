#pragma once

#include <cstdint>

#include "engine/physics/Physics.h"
#include "game/data/Tags.h"

namespace Lockbreak_reskin {
/// How many jumps may follow each other in the air.
enum class JumpState : std::uint8_t { Single, Double };
enum class StateMove : std::uint8_t { move, ladder };
} // namespace Lockbreak_reskin
using Lockbreak_reskin::JumpState;
using Lockbreak_reskin::StateMove;

/// The upward speed that reaches `height` under the world's gravity.
inline float JumpSpeedFor(float height) { return std::sqrt(2 * height * std::abs(Physics::Gravity().y)); }

/// How a walking body feels its way and is steered; both kinds of mover stand on it.
struct Locomotion {
    bool TouchesGround() const;
    bool FacesLadder() const;
    bool FacesObstacle() const;
    /// Lifts the body by `lift` if a stair no higher than `stepHeight` is ahead; true if a higher one is.
    bool TakeStair(float footHeight, float stepHeight, float lift) const;

    /// The stick's direction in the world, as seen through the main camera.
    static Vec3 WorldDirection(Vec2 stick);
    /// Turns the body to `dir`, and gives the velocity along the way that it faced before.
    Vec3 Steer(Vec3 dir, float speed) const;
    /// Rises at `speed`; straight up, when against a wall.
    void Fly(float speed) const;

    Ref<Rigidbody> rb;
    Ref<CapsuleCollider> collider;
    /// The middle of the box that feels for obstacles.
    Ref<SceneObject> trigger;
    LayerMask groundLayer = MaskOf(Layer::Default, Layer::Ground, Layer::Ladder, Layer::Stair, Layer::Other,
                                   Layer::BlockPickAxe, Layer::cantBuild, Layer::ObjUse, Layer::ObjMorph);
    /// Only these stop the walk outright; along every other wall the body slides.
    LayerMask forwardLayer = MaskOf(Layer::Other);
    LayerMask ladderLayer = MaskOf(Layer::Ladder);
    LayerMask stairLayer = MaskOf(Layer::Stair);
};
