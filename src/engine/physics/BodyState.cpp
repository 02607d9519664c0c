/*
 * Moves one body through fixed steps and shows it smoothly between them. `current` is the
 * simulated pose, `previous` the one that Interpolate blends from, and `shown` what the object was
 * last given. In a step, BeginStep, Accelerate and Advance run in that order, with the solver's
 * work before Advance. Absorb finds moves made from outside by comparing the object with `shown`,
 * and adds them to the simulated pose.
 */
#include "engine/physics/BodyState.h"

namespace physics {
namespace {

constexpr float kStep = Time::kPhysicsStep;
/// An object that was moved farther than this at once is put exactly there, with no way in between.
constexpr float kTeleport = 0.5f;
/// Ground that sinks faster, in metres a second, leaves its riders to fall.
constexpr float kFastestSinking = 6;
constexpr float kStillSpeed = 0.03f;
constexpr int kStepsToFallAsleep = 25;
constexpr float kFastestSpin = 50;
constexpr float kLightest = 1e-4f;

} // namespace

void BodyState::Snap() {
    previous = current = shown = Pose::Of(&rigidbody.Object());
    shownVersion = rigidbody.Object().PoseVersion();
    ground = nullptr;
    travel = {};
    Wake();
}

// The object lags behind the simulation by a part of a step. Adding the change, rather than taking
// the object's pose, keeps a nudge in one direction from costing that lag in all the others.
void BodyState::Absorb(Made made) {
    const SceneObject& object = rigidbody.Object();
    // Show notes the version after its own writes, so an equal one means that nobody else has
    // moved the object.
    if (object.PoseVersion() == shownVersion) return;
    const Pose now = Pose::Of(&object);
    const Vec3 shift = now.position - shown.position;
    if (Length(shift) > kTeleport) return Snap();
    const Quat turn = now.rotation * glm::conjugate(shown.rotation);
    const auto change = [&](Pose& pose) { pose = {pose.position + shift, glm::normalize(turn * pose.rotation)}; };
    change(current);
    // In a frame both poses shift, so the move shows at once. In a step only `current` does, and
    // Interpolate spreads the move over that step.
    if (made == Made::InFrame) change(previous);
    shown = now;
    shownVersion = object.PoseVersion();
    Wake();
}

void BodyState::Show(const Pose& pose) {
    SceneObject& object = rigidbody.Object();
    if (pose.position != shown.position) object.SetPosition(pose.position);
    if (pose.rotation != shown.rotation) object.SetRotation(pose.rotation);
    shown = Pose::Of(&object);
    shownVersion = object.PoseVersion();
}

void BodyState::BeginStep() {
    FollowGround();
    previous = current;
    if (!IsAsleep()) Show(current);
}

void BodyState::Interpolate(float fraction) {
    Absorb(Made::InFrame);
    if (IsAsleep()) return;
    const bool turned = previous.rotation != current.rotation;
    Show({Lerp(previous.position, current.position, fraction),
          turned ? Slerp(previous.rotation, current.rotation, fraction) : current.rotation});
}

// Its mass is taken to fill the box around its solid colliders, or the ball if that is all it has.
void BodyState::Weigh() {
    const glm::mat3 axes = glm::mat3_cast(current.rotation);
    Bounds box{Vec3{INFINITY}, Vec3{-INFINITY}};
    bool ball = true;
    for (const Proxy* part : parts) {
        if (part->collider.IsTrigger()) continue;
        ball = ball && part->volume.IsRound();
        for (int i = 0; i < 3; ++i) {
            box.min[i] = std::min(box.min[i], glm::dot(part->volume.Farthest(-axes[i]) - current.position, axes[i]));
            box.max[i] = std::max(box.max[i], glm::dot(part->volume.Farthest(axes[i]) - current.position, axes[i]));
        }
    }
    if (box.min.x > box.max.x) box = Bounds{}.Grown(0.5f);
    const Vec3 squares = box.Size() * box.Size();
    // Each axis gets the squares of the other two sides: 12 kg in a box of 1 by 2 by 3 m give 13,
    // 10 and 5. For a ball of diameter d, 2 * d * d / 20 equals the usual 2/5 * r * r.
    inertia = (squares.x + squares.y + squares.z - squares) * (Mass() / (ball ? 20 : 12));
    inertia *= AllBut(rigidbody.frozenRotation);
    localCenter = rigidbody.centerOfMass ? *rigidbody.centerOfMass * rigidbody.Object().WorldScale() : box.Center();
}

void BodyState::Accelerate(Vec3 gravity) {
    Absorb(Made::InStep);
    Vec3 &velocity = rigidbody.velocity, &spin = rigidbody.angularVelocity;
    const Vec3 free = AllBut(rigidbody.frozenPosition);
    const Vec3 pull = ((rigidbody.useGravity ? gravity : Vec3{}) + std::exchange(force, {}) / Mass()) * free;
    const Vec3 twist = std::exchange(torque, {});
    // Advance zeroes both speeds when a body falls asleep, so any speed found here was set from
    // outside. Steady gravity does not wake it, since the pull must differ from the last one.
    const bool pushed = IsAsleep() && (velocity != Vec3{} || spin != Vec3{});
    if (std::exchange(lastPull, pull) != pull || twist != Vec3{} || pushed) Wake();
    travel = {};
    if (IsAsleep()) return;

    Weigh();
    velocity = (velocity + pull * kStep) * free * Clamp01(1 - rigidbody.drag * kStep);
    const Quat toLocal = glm::conjugate(current.rotation);
    Vec3 localSpin = toLocal * spin;
    const Vec3 localTwist = toLocal * twist;
    for (int i = 0; i < 3; ++i) localSpin[i] = inertia[i] > 0 ? localSpin[i] + localTwist[i] / inertia[i] * kStep : 0;
    spin = current.rotation * localSpin * Clamp01(1 - rigidbody.angularDrag * kStep);
}

void BodyState::Advance(const Pose& pushedCenter) {
    const Pose before = current;
    Vec3& spin = rigidbody.angularVelocity;
    spin = MoveTowards(Vec3{}, spin, kFastestSpin);
    // The solver's push is the distance from the old centre to `pushedCenter`, so it must be read
    // before `current` changes.
    travel = pushedCenter.position - Center().position + rigidbody.velocity * kStep;
    current.position += travel;
    if (inertia != Vec3{}) {
        current.rotation = glm::normalize(AngleAxis(glm::degrees(Length(spin)) * kStep, spin) * pushedCenter.rotation);
        // The rotation is about the object's origin; this shift keeps the centre of mass where
        // `travel` took it. With the centre 1 m up, a quarter turn from y towards -x moves the
        // origin by (1, 1, 0).
        current.position += before.rotation * localCenter - current.rotation * localCenter;
    }
    Show(current);

    // Travel counts too, as a body that is being pushed out of an overlap may have no speed of its
    // own.
    const bool still = std::max({Length(rigidbody.velocity), Length(travel) / kStep, Length(spin)}) < kStillSpeed;
    stillSteps = still ? stillSteps + 1 : 0;
    if (!IsAsleep()) return;
    rigidbody.velocity = spin = {};
    previous = current;
}

bool BodyState::IsAsleep() const { return stillSteps >= kStepsToFallAsleep; }

float BodyState::Mass() const { return std::max(rigidbody.mass, kLightest); }

// Seen from the parent, so that ground which is also the parent does not carry the body twice.
Pose BodyState::GroundSeenFromParent() const {
    return Pose::Of(rigidbody.Object().Parent()).Inverse() * Pose::Of(&ground->Object());
}

void BodyState::StandOn(Collider* newGround) {
    ground = newGround;
    if (ground) groundPose = GroundSeenFromParent();
}

void BodyState::FollowGround() {
    Absorb(Made::InFrame);
    SceneObject& object = rigidbody.Object();
    if (!ground || !ground->IsLive() || object.IsBelow(ground->Object())) return;
    // The new pose is stored ahead of the returns below, so that no motion of the ground is
    // counted twice.
    const Pose now = GroundSeenFromParent(), was = std::exchange(groundPose, now);
    if (now.position == was.position && now.rotation == was.rotation) return;

    const Pose parent = Pose::Of(object.Parent());
    // Takes a point that was fixed to the ground's old pose to its place at the new one, so
    // turning ground carries a rider round its pivot.
    const Pose ride = parent * now * (parent * was).Inverse();
    const Vec3 shift = (ride * shown.position - shown.position) * AllBut(rigidbody.frozenPosition);
    if (Length(shift) > kFastestDrive * Time::Delta() || shift.y < -kFastestSinking * Time::Delta()) {
        return StandOn(nullptr);
    }
    // Only the turn about the vertical is passed on; tilting ground does not tip the rider.
    const Quat turn = AngleAxis(YawOf(ride.rotation * kForward), kUp);
    for (Pose* pose : {&previous, &current}) *pose = {pose->position + shift, glm::normalize(turn * pose->rotation)};
    Show({shown.position + shift, turn * shown.rotation});
    Wake();
}

Vec3 BodyState::GroundVelocityAt(Vec3 point) const {
    return ground ? Proxy::Of(*ground).DrivenVelocityAt(point) : Vec3{};
}

} // namespace physics
