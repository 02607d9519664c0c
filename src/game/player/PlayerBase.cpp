/*
 * Walks a character by joystick with its own tuning. StartUp waits a frame, then opens the way for
 * OnUpdate and clears the state through SetInfo. Each update senses ground and ladder before it
 * moves and jumps, since both depend on the result.
 */
#include "game/player/PlayerBase.h"

#include "engine/ui/FloatingJoystick.h"

namespace {
constexpr float kGroundCheckPause = 0.1f;
constexpr float kStairFootHeight = 0.02f;
} // namespace

void PlayerBase::OnCreate() {
    if (!playerMove) playerMove = Object().Find<PlayerMoveBase>();
    collider_trigger->SetRadius(collider->Radius()).SetHeight(collider->Height()).SetCenter(collider->Center());
}

Sequence PlayerMoveBase::StartUp() {
    co_await NextFrame;
    isReady = useJoystick = true;
    SetInfo();
}

void PlayerMoveBase::SetInfo() {
    jumpCount = 0;
    isGrounded = isCannotMove = isMove = isJump = isFlying = isWind = false;
    rb->useGravity = true;
    rb->velocity = rb->angularVelocity = {};
}

void PlayerMoveBase::OnUpdate() {
    if (isCannotMove || !isReady) return;
    if (isCheckGround) isGrounded = TouchesGround();
    stateMove = FacesLadder() ? StateMove::ladder : StateMove::move;
    if (isGrounded || stateMove == StateMove::ladder) {
        isJump = false;
        jumpCount = 0;
    }
    // Without gravity, a climber who stops does not slip down.
    rb->useGravity = stateMove != StateMove::ladder;
    player->playerAnimator->SetRunState(float(stateMove), Length(dir));
    if (useJoystick) Move();
    if (Input::WasKeyPressed(Key::Space)) Jump();
    isObtacleFont = FacesObstacle();
    // Comes last, as it must overrule the vertical speed that Move and Jump have set.
    if (isFlying || isWind) Fly(flySpeed);
}

void PlayerMoveBase::Move() {
    dir = WorldDirection(joystick->Direction());
    isMove = dir != Vec3{};
    const Vec3 velocity = Steer(dir, speed);
    if (stateMove == StateMove::ladder) {
        rb->velocity = kUp * (isMove ? climbSpeed : 0);
    } else if (!isMove || (!TakeStair(kStairFootHeight, stepHeight, stepSmooth) && !isObtacleFont)) {
        // Reached at rest, or with neither too high a stair nor an obstacle ahead; otherwise the
        // old velocity stays.
        rb->velocity = velocity;
    }
    player->playerAnimator->Moving(isMove);
    player->playerAnimator->Jump(isJump);
}

void PlayerMoveBase::Jump() {
    // With maxJumpCount 1 the first jump passes because isJump is false; the second finds a count
    // of 1 and is refused.
    if (isJump && jumpCount >= maxJumpCount) return;
    isGrounded = isCheckGround = false;
    isJump = true;
    ++jumpCount;
    // Just after take-off the ground sphere still overlaps the floor; checking at once would clear
    // the count and allow another jump.
    DelayedCall(kGroundCheckPause, [this] { isCheckGround = true; });
    player->playerAnimator->JumpTrigger();
    // jumpForce is a height: 2 under a gravity of 9.81 gives about 6.26.
    rb->velocity.y = JumpSpeedFor(jumpForce);
}
