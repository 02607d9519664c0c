/*
 * Tells what a walking body touches or faces by physics queries, and turns the stick into facing
 * and velocity. Steer only returns a velocity, for the caller to apply or drop. TakeStair and Fly
 * act on the body themselves.
 */
#include "game/player/Locomotion.h"

#include "engine/render/Camera.h"

namespace {
constexpr float kLadderReach = 0.6f;
constexpr float kStairReach = 0.7f;
constexpr float kFlightWallReach = 0.4f;
const Vec3 kObstacleHalfSize{0.1f, 0.5f, 0.1f};
// A ray at the very height of the floor would find a ladder that stands on it only now and then.
constexpr float kSole = 0.03f;

bool Feels(const SceneObject& body, float height, float reach, QueryFilter filter) {
    return Physics::Raycast(body.Position() + kUp * height, body.Forward(), reach, filter).has_value();
}
} // namespace

bool Locomotion::TouchesGround() const {
    const float radius = collider->Radius();
    // The sphere dips a sixth of the radius below the body's origin: a radius of 0.3 puts its
    // centre at 0.15 and its own radius at 0.2, so it reaches 0.05 under the feet.
    return Physics::CheckSphere(rb->Position() + kUp * (radius * 0.5f), radius / 1.5f, {groundLayer, Triggers::Ignore});
}

bool Locomotion::FacesLadder() const { return Feels(rb->Object(), kSole, kLadderReach, ladderLayer); }

bool Locomotion::FacesObstacle() const {
    return Physics::CheckBox(trigger->Position(), kObstacleHalfSize, {}, {forwardLayer, Triggers::Ignore});
}

bool Locomotion::TakeStair(float footHeight, float stepHeight, float lift) const {
    SceneObject& body = rb->Object();
    const bool tooHigh = Feels(body, footHeight + stepHeight, kStairReach, stairLayer);
    if (!tooHigh && Feels(body, footHeight, kStairReach, stairLayer)) body.Translate(kUp * lift);
    return tooHigh;
}

Vec3 Locomotion::WorldDirection(Vec2 stick) {
    const Camera* camera = Camera::Main();
    if (!camera) return {stick.x, 0, stick.y};
    // Taken from the camera's right, "ahead" is there also when it looks straight down.
    const Vec3 right = Normalized(Flat(camera->Object().Right()));
    // With right (1, 0, 0) and up (0, 1, 0) the cross product is (0, 0, 1), so stick y becomes
    // world z, as it does without a camera.
    return right * stick.x + glm::cross(right, kUp) * stick.y;
}

Vec3 Locomotion::Steer(Vec3 dir, float speed) const {
    // The vertical speed is passed through, or walking would cancel gravity and jumps.
    const Vec3 falling = kUp * rb->velocity.y;
    if (dir == Vec3{}) return falling;
    const Vec3 facing = Normalized(Flat(rb->Object().Forward()));
    rb->Object().SetRotation(LookRotation(dir));
    return facing * speed + falling;
}

void Locomotion::Fly(float speed) const {
    if (Feels(rb->Object(), kSole, kFlightWallReach, {forwardLayer, Triggers::Ignore})) rb->velocity = {};
    rb->velocity.y = speed;
}
