/*
 * Moves an object along a route over the mesh, one step at a time. IsOnMesh is the gate: it drops
 * a walker that no longer fits, finds a new place and turns a pending target into a route, so Step
 * and the path queries go through it first. Step then either walks, shaped by braking and the
 * other agents, or carries on a link crossing, and turns the object last. Place writes the
 * position and lastPosition together; a gap between them is how an outside move is noticed.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Avoidance.h"
#include "engine/navigation/NavWalker.h"
#include "engine/physics/Rigidbody.h"

namespace {
constexpr float kArrived = 1e-3f;
/// Physics nudges an agent that is also a free body; only a move longer than this is meant.
constexpr float kLongestNudge = 1;
/// Nobody hangs in the air, whatever their speed has been set to.
constexpr float kSlowestCrossing = 1;
/// The speed that is left after turning right round.
constexpr float kPivotPace = 1;
} // namespace

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() { Local<NavWorld>().Add(*this); }

void NavAgent::OnDisable() {
    Local<NavWorld>().Remove(*this);
    // LeaveMesh marks a remaining target as pending, so ResetPath has to follow it to clear both.
    LeaveMesh();
    ResetPath();
    isStopped = false;
}

bool NavAgent::WasMovedAway() const {
    // Here the game itself is expected to move the object, so a changed position is no reason to
    // leave the link.
    if (crossing && !autoTraverseLinks) return false;
    const float distance = Distance(Position(), lastPosition);
    if (distance <= kArrived) return false;
    const Rigidbody* body = Object().Find<Rigidbody>();
    return !body || body->IsKinematic() || distance > kLongestNudge;
}

void NavAgent::LeaveMesh() {
    walker.reset();
    crossing.reset();
    pending = target.has_value();
    SetVelocity({});
}

// Every question starts here, so that the answer holds right after the object was moved or switched on.
bool NavAgent::IsOnMesh() {
    if (!IsLive()) return false;
    const NavWorld& world = Local<NavWorld>();
    // A mesh that is no longer current is tolerated during a crossing and noticed once the far end
    // is reached.
    if (walker && (WasMovedAway() || (!crossing && !world.IsCurrent(walker->Graph())))) LeaveMesh();
    if (!walker) {
        std::optional<NavPlace> place = world.Locate(Feet(), kNavReach, surface.Get());
        if (!place) return false;
        walker = std::make_unique<NavWalker>(std::move(*place));
        lastPosition = Position();
    }
    if (pending && !crossing) {
        walker->HeadFor(*target);
        pending = false;
    }
    return true;
}

void NavAgent::Place(Vec3 feet) {
    Object().SetPosition(feet + kUp * baseOffset);
    lastPosition = Position();
}

bool NavAgent::Warp(Vec3 position) {
    LeaveMesh();
    ResetPath();
    Object().SetPosition(position);
    if (!IsOnMesh()) return false;
    Place(walker->Spot().position);
    return true;
}

void NavAgent::SetDestination(Vec3 point) {
    // Repeating the same point costs nothing and keeps the route; only a different one asks for a
    // new search.
    if (target == point) return;
    target = point;
    pending = true;
}

Vec3 NavAgent::Destination() { return HasPath() ? walker->End() : target.value_or(Feet()); }

void NavAgent::ResetPath() {
    target.reset();
    pending = false;
    if (walker && !crossing) walker->Halt();
}

bool NavAgent::IsPathPending() { return !HasPath() && pending; }

NavPathStatus NavAgent::PathStatus() { return IsOnMesh() ? walker->Status() : NavPathStatus::Invalid; }

float NavAgent::RemainingDistance() {
    if (!HasPath()) return pending ? INFINITY : 0;
    const float distance = walker->RemainingDistance() + (crossing ? Distance(Feet(), crossing->jump.end) : 0);
    // Within the slack the result is capped at stoppingDistance, so a caller's test against that
    // distance succeeds once the agent has stopped.
    return distance <= stoppingDistance + kArrived ? std::min(distance, stoppingDistance) : distance;
}

NavPath NavAgent::CalculatePath(Vec3 point) {
    return IsOnMesh() ? walker->Graph().FindPath(walker->Spot(), point) : NavPath{};
}

void NavAgent::SetVelocity(Vec3 value) {
    velocity = value;
    heading = Normalized(Flat(value));
    pace = Length(Flat(value));
}

void NavAgent::CompleteLink() {
    if (!crossing) return;
    Place(crossing->jump.end);
    crossing.reset();
    // ResetPath leaves the walker alone during a crossing, so a route forgotten on the way is
    // halted here.
    if (!target) walker->Halt();
}

void NavAgent::Step(float seconds, const Crowd& crowd) {
    if (!IsOnMesh()) return;
    if (crossing) {
        Cross(seconds);
    } else {
        const Vec3 before = walker->Spot().position;
        Walk(seconds, crowd);
        // When Walk has just begun a crossing, the walker has already been told to land, so the
        // object is put at the start of the jump instead.
        const Vec3 after = crossing ? crossing->jump.start : walker->Spot().position;
        velocity = (after - before) / seconds;
        Place(after);
    }
    Face(crossing ? crossing->jump.end - crossing->jump.start : velocity, seconds);
}

void NavAgent::Walk(float seconds, const Crowd& crowd) {
    // A stopped agent that still has pace goes on below, to brake along its path.
    if (!target || (isStopped && pace == 0)) {
        pace = 0;
        return;
    }
    const float distanceLeft = walker->RemainingDistance() - stoppingDistance;
    if (distanceLeft <= kArrived) {
        pace = 0;
        return;
    }
    pace = MoveTowards(pace, isStopped ? 0 : speed, acceleration * seconds);
    // The highest speed from which it can still brake in the distance left: with acceleration 12
    // and 1.5 m to go, the root of 36, so 6 m/s.
    pace = std::min(pace, std::sqrt(2 * acceleration * distanceLeft));
    if (speed <= 0) pace = 0;
    if (pace == 0) return;

    const Vec3 from = walker->Spot().position;
    const float reach = std::min(pace * seconds, distanceLeft);
    const NavWalker::Stride stride = walker->Ahead(reach);
    if (stride.endsLeg && walker->NextJump()) {
        crossing = {*walker->NextJump()};
        heading = Normalized(Flat(crossing->jump.end - crossing->jump.start));
        walker->Land();
        return;
    }

    // The path is followed exactly, so that nobody overshoots a ledge or circles a goal; a turn costs speed.
    const Vec3 forward = Flat(stride.end - from);
    const Vec3 direction = Normalized(forward);
    // Straight on keeps the full pace and turning right round leaves kPivotPace; a right angle at
    // 3.5 gives the middle, 2.25.
    if (heading != Vec3{} && pace > kPivotPace) pace = Lerp(kPivotPace, pace, (1 + glm::dot(heading, direction)) / 2);
    heading = direction;

    const float legLeft = walker->NextJump() ? walker->DistanceInLeg() : distanceLeft;
    const Vec3 sidestep = stride.endsLeg ? Vec3{} : crowd.Sidestep(direction * pace, legLeft);
    // Dividing by the hypotenuse bends the stride without lengthening it: a sidestep of 0.75 turns
    // 1 m ahead into 0.8 ahead and 0.6 aside.
    walker->MoveTowards(from + (forward + sidestep * Length(forward)) / std::hypot(1.0f, Length(sidestep)));
}

void NavAgent::Cross(float seconds) {
    const Vec3 before = lastPosition;
    if (autoTraverseLinks) {
        const NavJump& jump = crossing->jump;
        // The lower bound keeps a link whose ends coincide from dividing by zero.
        const float length = std::max(Distance(jump.start, jump.end), kArrived);
        crossing->progress += std::max(speed, kSlowestCrossing) * seconds / length;
        if (crossing->progress < 1) {
            Place(jump.At(crossing->progress));
        } else {
            CompleteLink();
        }
    }
    // Read back from the object, so that a move made by the game on a link also counts towards the
    // velocity.
    lastPosition = Position();
    velocity = (lastPosition - before) / seconds;
}

void NavAgent::Face(Vec3 direction, float seconds) {
    direction = Normalized(Flat(direction));
    if (direction == Vec3{} || angularSpeed <= 0) return;
    Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(direction), angularSpeed * seconds));
}
