/*
 * Drives the player for a pilot. The moves work in a loop: look where the player is, push the
 * stick toward the goal, run one Frame, look again; Take picks the move for a route step and
 * FollowRoute chains them. A move gives false when the player dies, falls, gets stuck or cannot be
 * steered, while running out of time throws CommandError. Frame also closes popups and checks the
 * stop condition, so moves should run their frames through it and not through Playtest.
 */
#include "playtest/Steering.h"

#include "engine/navigation/NavMesh.h"

#include <fmt/format.h>

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "game/camera/FollowPlayer.h"
#include "game/manager/Game.h"
#include "game/player/Player.h"
#include "game/scenery/Ferry.h"
#include "game/scenery/Route.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"
#include "services/local/AdCards.h"

namespace {

/// The popups that come by themselves, and how each is closed, in that order of preference.
constexpr std::string_view kInterruptions[] = {"AdCard.Close", "RatingPanel.btRate:false", "RatingPanel.Hide"};
// A tenth of a second at 60 frames a second.
constexpr int kFramesBetweenLooks = 6;
/// A walker that has come no nearer in this long is stuck.
constexpr float kStuckSeconds = 1.5f;
// A walker must beat its best distance by this much to count as nearer, so trembling against a
// wall does not restart the stuck timer. Slow gains still add up, since the best stays put until
// it is beaten.
constexpr float kProgress = 0.05f;
/// Lower than this below where it set out, a walker has fallen.
constexpr float kFallDepth = 3;
/// Jumps are taken this far short of the longest, to leave room for error.
constexpr float kJumpShare = 0.85f;
/// Over the target, the stick is let go so that the player drops onto it.
constexpr float kOverTarget = 0.3f;
// How near to the target a jump must end, after a short walk if need be.
constexpr float kLandingSlack = 0.6f;
constexpr float kLadderGrabSeconds = 1.5f;
constexpr float kClimbSeconds = 12;
// A ferry is boarded only if it will rest for longer than this, which leaves time to walk on.
constexpr float kBoardingRest = 0.6f;
/// A carrier that never rests counts as at a place this close to it, seen from above.
constexpr float kCarrierNear = 0.5f;
/// A rider this near the middle of a carrier's top stays put.
constexpr float kOnCarrier = 0.6f;
// The most that a rider's feet may differ in height from the carrier's position.
constexpr float kAboardHeight = 0.3f;
/// Once a carrier is this far from where it was boarded, a rider not on it has missed it.
constexpr float kCarrierGone = 1.8f;
/// The longest that a carrier may take to come.
constexpr float kCarrierWait = 20;
// In degrees. Smaller turns are skipped, so that the camera is not dragged for every slight change
// of direction.
constexpr float kFacingSlack = 10;
constexpr float kAimSlack = 1.5f;

} // namespace

// The deadline is one fixed moment shared by all that this object does, so a long route has to fit
// into it as a whole.
Steering::Steering(Playtest& game, float seconds) : game(game), deadline(Time::Now(Clock::Device) + seconds) {}

RandomGenerator& Steering::Dice() { return game.Dice(); }

Player& Steering::Character() const { return Game::Player(); }

float Steering::TimeLeft() const { return float(deadline - Time::Now(Clock::Device)); }

void Steering::CheckDeadline(std::string_view doing) const {
    if (TimeLeft() < 0) throw CommandError(fmt::format("ran out of time while {}", doing));
}

// The stop condition is tested after each frame and leaves through whatever move is running by
// throwing Stopped. Popups are looked for only every few frames.
void Steering::Frame() {
    game.Frame();
    if (stopWhen && stopWhen()) throw Stopped{};
    if (++framesSinceClosing >= kFramesBetweenLooks) CloseInterruptions();
}

// Closing a popup runs frames that are not counted here, so the wait can last longer than asked.
void Steering::Wait(float seconds) {
    for (auto frames = std::llround(seconds * Playtest::kFrameRate); frames > 0; --frames) {
        CheckDeadline("waiting");
        Frame();
    }
}

// Two limits apply: the wait's own, and the deadline of the whole run. The condition is tested
// first, so one that already holds runs no frame and cannot fail.
void Steering::WaitFor(const std::function<bool()>& condition, std::string_view what, float seconds) {
    const double end = Time::Now(Clock::Device) + seconds;
    while (!condition()) {
        if (Time::Now(Clock::Device) > end) throw CommandError(fmt::format("{} after {} seconds", what, seconds));
        CheckDeadline(what);
        Frame();
    }
}

// Closes at most one popup per call. The tap runs its frames through Playtest and not through
// Steering::Frame, so this cannot call itself again.
bool Steering::CloseInterruptions() {
    framesSinceClosing = 0;
    for (const std::string_view id : kInterruptions) {
        if (!Ui::FindTappable(id)) continue;
        game.Hands().Tap(std::string(id));
        return true;
    }
    return false;
}

bool Steering::IsInterrupted() {
    // An ad card counts as soon as it exists, even while it has no button to close it.
    return Scenes::FindFirst<AdCard>() != nullptr ||
           std::ranges::any_of(kInterruptions, [](std::string_view id) { return Ui::FindTappable(id).has_value(); });
}

bool Steering::CanTap(const std::string& id) const { return Hands::CanTap(id); }

void Steering::Tap(const std::string& id) { game.Hands().Tap(id); }

void Steering::TapWhenReady(const std::string& id, float seconds) {
    WaitFor([&] { return CanTap(id); }, fmt::format("{} cannot be tapped", id), seconds);
    Tap(id);
}

std::string Steering::WaitForControlEnding(std::string_view suffix, float seconds) {
    std::string found;
    WaitFor(
        [&] {
            for (const Ui::Tappable& control : Ui::TappableControls()) {
                // Keeps the id for the caller while testing it. The first control with the suffix
                // decides.
                if (control.id.ends_with(suffix)) return !(found = control.id).empty();
            }
            return false;
        },
        fmt::format("no control ending in {} can be tapped", suffix), seconds);
    return found;
}

void Steering::Jump() { game.Hands().TapKey(Key::Space); }

// Divides pixels per canvas unit by speedRotate, the degrees turned per unit. With 2 pixels to a
// unit and 0.5 degrees to a unit, a degree takes 4 pixels. The pitch is negated because it grows
// downward, while Drag counts upward.
void Steering::TurnCamera(float yaw, float pitch) {
    const float pixelsPerDegree = Canvas::PixelsPerUnit() / FollowPlayer::Instance->speedRotate;
    game.Hands().Drag(Vec2{yaw, -pitch} * pixelsPerDegree);
}

void Steering::LookAlong(Vec3 direction) {
    const Camera* camera = Camera::Main();
    // A direction straight up or down has no yaw to turn to.
    if (!camera || Flat(direction) == Vec3{}) return;
    const float turn = SignedAngle(YawOf(direction) - YawOf(camera->Object().Forward()));
    if (std::abs(turn) > kFacingSlack) TurnCamera(turn);
}

// Measures anew before each drag, since turning the camera can also move its eye. It stops once
// both angles are within the slack, or after the last try, without telling which.
void Steering::Aim(Vec3 point) {
    constexpr int kTries = 4;
    for (int i = 0; i < kTries; ++i) {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        const Vec3 eye = camera->Object().Position(), forward = camera->Object().Forward();
        const Vec3 way = point - eye;
        if (Length(way) < 1e-3f) return;
        // Positive when looking down: straight down gives 90. The clamp keeps a rounding error
        // just past 1 from making asin give NaN.
        const auto pitchOf = [](Vec3 v) { return glm::degrees(std::asin(std::clamp(-Normalized(v).y, -1.0f, 1.0f))); };
        const float turn = Flat(way) == Vec3{} ? 0 : SignedAngle(YawOf(way) - YawOf(forward));
        const float tilt = pitchOf(way) - pitchOf(forward);
        if (std::abs(turn) < kAimSlack && std::abs(tilt) < kAimSlack) return;
        TurnCamera(turn, tilt);
    }
}

// Sets the stick for the next frame but runs none. Only the flat direction counts, not its length:
// a push is always full, and a direction near zero lets go and counts as success.
bool Steering::Push(Vec3 direction) {
    direction = Flat(direction);
    if (Length(direction) < 1e-4f) return LetGo(), true;
    direction = Normalized(direction);
    Vec2 stick{direction.x, direction.z};
    // The game reads the stick through the camera: its x along the camera's right, its y along the flat ahead.
    if (const Camera* camera = Camera::Main()) {
        const Vec3 right = Normalized(Flat(camera->Object().Right()));
        // The cross product of right and up is the flat way ahead. If the camera looks along x,
        // its right is -z and ahead is x, so a push along x gives the stick (0, 1).
        stick = {glm::dot(direction, right), glm::dot(direction, glm::cross(right, kUp))};
    }
    // A popup may cover the stick for a while; the next frames close it.
    return game.Hands().Stick(stick) || IsInterrupted();
}

void Steering::LetGo() { game.Hands().Stick({}); }

// Steers for one frame only; the caller runs it and calls again, and the path is worked out afresh
// from the new position. False means that there is no path or no joystick.
bool Steering::PushAlongPath(Vec3 point) {
    // Closer than this, a corner counts as reached, and the stick aims at the next one.
    constexpr float kCornerReached = 0.35f;
    const Vec3 feet = Character().Position();
    const NavPath path = NavMesh::CalculatePath(feet, point);
    if (path.corners.empty() || path.status == NavPathStatus::Invalid) return false;
    for (const NavCorner& corner : path.corners) {
        // Skips corners already reached, such as one at the player's own feet, which would give no
        // direction.
        if (Length(Flat(corner.position - feet)) > kCornerReached) return Push(corner.position - feet);
    }
    return Push(point - feet);
}

bool Steering::IsGrounded() const { return Character().isGrounded; }

// Walks in a straight line, without looking for a path, so the way has to be clear. Arrival is
// judged from above; height matters only for a fall.
bool Steering::WalkTo(Vec3 point, float within) {
    const Player& player = Character();
    const float startY = player.Position().y;
    float best = Length(Flat(point - player.Position()));
    double lastProgress = Time::Now(Clock::Device);
    for (;;) {
        CheckDeadline(fmt::format("walking to ({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z));
        const Vec3 feet = player.Position();
        const Vec3 way = Flat(point - feet);
        const float distance = Length(way);
        if (distance <= within) break;
        // Measured from the lower end of the walk, so that a way down is not taken for a fall:
        // from height 10 to 2, the limit is -1.
        if (player.isDie || feet.y < std::min(startY, point.y) - kFallDepth) return LetGo(), false;
        if (distance < best - kProgress) {
            best = distance;
            lastProgress = Time::Now(Clock::Device);
        } else if (Time::Now(Clock::Device) - lastProgress > kStuckSeconds) {
            return LetGo(), false;
        }
        if (!Push(way)) return false;
        Frame();
    }
    LetGo();
    // The release is felt only in the next frame, so the walk includes it.
    Frame();
    return true;
}

// Runs toward the target until a jump would reach it, jumps, and steers in the air until the
// player lands.
bool Steering::JumpTo(Vec3 point) {
    const Player& player = Character();
    const float gravity = std::abs(Physics::Gravity().y);
    // The speed that carries a jump to the height jumpForce: with a gravity of 10 and a height of
    // 1.8 it is 6.
    const float launch = std::sqrt(2 * gravity * player.playerConfig.jumpForce);
    const float startY = player.Position().y;
    double lastProgress = Time::Now(Clock::Device);
    float best = Length(Flat(point - player.Position()));
    for (;;) {
        CheckDeadline("running up to a jump");
        const Vec3 feet = player.Position();
        const float distance = Length(Flat(point - feet));
        // The square of the upward or downward speed at the target's height; below zero, the
        // target is higher than the jump can reach.
        const float under = launch * launch - 2 * gravity * (point.y - feet.y);
        // Speed times the time in the air until the fall passes the target's height. With launch
        // 6, gravity 10 and a running speed of 5, level ground gives 1.2 seconds and a range of 6,
        // so the jump comes at 5.1. A target 1 higher gives 1 second, a range of 5, and a jump at
        // 4.25.
        const float range = under < 0 ? 0 : player.playerConfig.speed * (launch + std::sqrt(under)) / gravity;
        // Off the edge without a jump, there is still one jump to take.
        if (distance <= range * kJumpShare || (!player.isGrounded && !player.isJump)) break;
        if (player.isDie || feet.y < startY - kFallDepth) return LetGo(), false;
        if (distance < best - kProgress) {
            best = distance;
            lastProgress = Time::Now(Clock::Device);
        } else if (Time::Now(Clock::Device) - lastProgress > kStuckSeconds) {
            return LetGo(), false;
        }
        if (!Push(point - feet)) return false;
        Frame();
    }
    // If the target was in range at the first look, the loop has not pushed yet, so the stick is
    // aimed before the jump.
    if (!Push(point - player.Position())) return false;
    Jump();
    // Relies on Jump having run the frames in which the player leaves the ground; a player still
    // standing would count as landed.
    while (!player.isGrounded) {
        CheckDeadline("jumping");
        const Vec3 feet = player.Position();
        if (player.isDie || feet.y < point.y - kFallDepth) return LetGo(), false;
        const Vec3 way = Flat(point - feet);
        if (Length(way) < kOverTarget) {
            LetGo();
        } else if (!Push(way)) {
            return false;
        }
        Frame();
    }
    LetGo();
    // A landing more than 2.6 away is left to WalkTo. Nearer ones must also match the target's
    // height to within 1, so that the ground beneath a platform does not pass for its top.
    if (Length(Flat(point - player.Position())) > kLandingSlack + 2) return WalkTo(point);
    return std::abs(player.Position().y - point.y) < 1 && WalkTo(point, kLandingSlack);
}

// The top must not lie straight above the foot: the flat way between them is the push that grabs
// the ladder and climbs it.
bool Steering::Climb(Vec3 foot, Vec3 top) {
    const Player& player = Character();
    if (!WalkTo(foot, 0.25f)) return false;
    const Vec3 ahead = Flat(top - foot);
    const double grabEnd = Time::Now(Clock::Device) + kLadderGrabSeconds;
    while (player.stateMove != StateMove::ladder) {
        CheckDeadline("reaching for a ladder");
        if (Time::Now(Clock::Device) > grabEnd || !Push(ahead)) return LetGo(), false;
        Frame();
    }
    const double climbEnd = Time::Now(Clock::Device) + kClimbSeconds;
    // Done only when the player is off the ladder and also up at the top, less a small slack.
    // Coming off halfway therefore keeps the push going until the time for the climb is up.
    while (player.stateMove == StateMove::ladder || player.Position().y < top.y - 0.05f) {
        CheckDeadline("climbing");
        if (player.isDie || Time::Now(Clock::Device) > climbEnd || !Push(ahead)) return LetGo(), false;
        Frame();
    }
    return WalkTo(top);
}

// Waits at the nearer end for the ferry, walks to the middle of its top, stands still while it
// crosses, and walks off.
bool Steering::Ride(Ferry& ferry, Vec3 boarding, Vec3 landing) {
    // Ends are numbered as RestingAt gives them, 0 for from and 1 for to, so 1 - nearEnd is the
    // far one.
    const int nearEnd = Distance(ferry.from, boarding) <= Distance(ferry.to, boarding) ? 0 : 1;
    if (!WalkTo(boarding)) return false;
    WaitFor([&] { return ferry.RestingAt() == nearEnd && ferry.RestLeft() > kBoardingRest; }, "the ferry did not come",
            ferry.RoundTrip() + 1);
    if (!WalkTo(ferry.TopCentre(), 0.5f)) return false;
    WaitFor([&] { return ferry.RestingAt() == 1 - nearEnd; }, "the ferry did not cross", ferry.RoundTrip());
    return WalkTo(landing);
}

// For a carrier that may not stop. The player has to stand at a good waiting place already, since
// that is where a missed try walks back to. Tries go on until one succeeds, a wait times out or
// the deadline passes.
bool Steering::Board(SceneObject& carrier, Vec3 boarding, Vec3 leaving, Vec3 landing) {
    const Player& player = Character();
    const Vec3 waiting = player.Position();
    const auto isAt = [&carrier](Vec3 place, float within) { return Distance(carrier.Position(), place) < within; };
    const auto isAboard = [&] {
        const Vec3 off = carrier.Position() - player.Position();
        // Being on the ground is part of it, so that passing over the top in the air does not
        // count as aboard.
        return Length(Flat(off)) < kOnCarrier && std::abs(off.y) < kAboardHeight && player.isGrounded;
    };
    for (;;) {
        WaitFor([&] { return isAt(boarding, kCarrierNear); }, "the carrier did not come", kCarrierWait);
        // On while it is near: it comes and goes at once.
        while (!isAboard() && isAt(boarding, kCarrierGone)) {
            CheckDeadline("stepping onto a carrier");
            if (player.isDie || player.Position().y < carrier.Position().y - kFallDepth) return LetGo(), false;
            if (!Push(carrier.Position() - player.Position())) return false;
            Frame();
        }
        LetGo();
        if (isAboard()) break;
        // Missed it: back to wait for the next time.
        if (!WalkTo(waiting)) return false;
    }
    // Frame comes first so that the release is felt. A rider who drifts from the middle is pushed
    // back toward it, and otherwise stands still.
    for (Frame(); !isAt(leaving, kCarrierNear); Frame()) {
        CheckDeadline("riding a carrier");
        if (player.isDie) return false;
        const Vec3 off = Flat(carrier.Position() - player.Position());
        if (Length(off) > kOnCarrier) {
            Push(off);
        } else {
            LetGo();
        }
    }
    return WalkTo(landing);
}

// The steps use their points differently: a climb goes from point to to, a ride boards at point
// and lands at to, and a carrier is left when it reaches via. A ride without a ferry, or boarding
// without a carrier, fails at once.
bool Steering::Take(const RouteStep& step) {
    switch (step.move) {
    case RouteMove::Walk: return WalkTo(step.point);
    case RouteMove::Jump: return JumpTo(step.point);
    case RouteMove::Climb: return Climb(step.point, step.to);
    case RouteMove::Ride: return step.ferry && Ride(*step.ferry, step.point, step.to);
    case RouteMove::Board: return step.carrier && Board(*step.carrier, step.point, step.via, step.to);
    }
    return false;
}

// Stops at the first step that fails. A start at or past the end has nothing to do and succeeds.
bool Steering::FollowRoute(const PilotRoute& route, std::size_t first) {
    for (std::size_t i = first; i < route.steps.size(); ++i) {
        if (!Take(route.steps[i])) return false;
    }
    return true;
}

// Compares distances in space to each step's point, not whether it can be reached. The earlier
// step wins a tie, and an empty route gives 0, which FollowRoute takes as already done.
std::size_t Steering::NearestStep(const PilotRoute& route, Vec3 feet) {
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < route.steps.size(); ++i) {
        if (Distance(route.steps[i].point, feet) < Distance(route.steps[nearest].point, feet)) nearest = i;
    }
    return nearest;
}
