/*
 * Each tick reads the surroundings first and then acts: the ground check renews the jumps, the
 * ladder check picks the state that Move and Jump obey, and the obstacle found ahead is used by
 * Move in the next tick. Walking, jumping and the jetpack all write the velocity of one body, so
 * the order of the calls decides which value stays. The jetpack's buttons only set flags and
 * vertical speed, and `isFlying` on the player carries its flight over to CheckFlight.
 */
#include "game/player/PlayerMove.h"

#include "engine/ui/FloatingJoystick.h"
#include "game/manager/AudioManager.h"
#include "game/manager/Game.h"
#include "game/player/Player.h"

namespace {
/// Long enough for the feet to leave the ground, which would otherwise cancel the jump.
constexpr float kGroundCheckPause = 0.1f;
constexpr float kStairFootHeight = 0.1f;
constexpr float kBalloonJumpFactor = 2.5f;
constexpr float kShelfJumpFactor = 3.5f;
/// Of the feet on the floor while standing, so that the player stays put on a slope. While running the
/// grip is let go, or it would take a share of every step's speed.
constexpr float kStandingGrip = 0.6f;
} // namespace

void PlayerMove::OnTickableUpdated(float) {
    if (!player->isCannotMove) {
        CheckGround();
        CheckLadder();
        if (useJoystick) Move();
        JumpKey();
        isObtacleFont = FacesObstacle();
        CheckFlight();
        player->playerAnimator->Fly(player->playerJetpack->IsUseJetpack);
    }
    sfxstep->SetActive(player->isMove && useJoystick && !player->isCannotMove && AudioManager::Instance->IsSfxOn());
    sfxfly->SetActive(player->isFlying);
    const bool runs = player->isMove && useJoystick && !player->isCannotMove && !player->isDie;
    if (const float grip = runs ? 0 : kStandingGrip; collider->Friction() != grip) collider->SetFriction(grip);
}

void PlayerMove::CheckGround() {
    // During the pause after a launch `isGrounded` stays false, as Launch left it, and the jump
    // count is not reset.
    if (!isCheckGround) return;
    player->isGrounded = TouchesGround();
    if (!player->isGrounded) return;
    player->isJump = false;
    player->jumpCount = 0;
}

void PlayerMove::CheckLadder() {
    const bool onLadder = FacesLadder();
    player->stateMove = onLadder ? StateMove::ladder : StateMove::move;
    // Worked out anew in each tick, so gravity returns by itself once the ladder, the wings and
    // the jetpack are all gone.
    rb->useGravity = !onLadder && !isWeightless && !player->playerBooster->BoosterUse(BoosterType::jetpack);
    // Without gravity, a climber whose controls are taken away would sail on to the top.
    if (onLadder && !useJoystick) rb->velocity = {};
    player->playerAnimator->SetRunState(float(player->stateMove), player->isDie ? 1 : Length(dir));
}

void PlayerMove::Move() {
    const PlayerConfig& config = player->playerConfig;
    dir = player->Joystick ? WorldDirection(player->Joystick->Direction()) : Vec3{};
    player->isMove = dir != Vec3{};
    // At the default slowdown of 30 percent, a speed of 10 becomes 7 in lava.
    const Vec3 velocity = Steer(dir, config.speed * player->playerHealth->SpeedFactor());
    if (player->stateMove == StateMove::ladder) {
        player->isJump = false;
        player->jumpCount = 0;
        // Any push of the stick climbs, whatever its direction, and a stick at rest holds the
        // player in place.
        rb->velocity = kUp * (player->isMove ? config.climbSpeed : 0);
    } else if (!player->isMove || TakeStair(kStairFootHeight, config.stepHeight, config.stepSmooth)) {
        // Drops the sideways part, both for a stick at rest and when TakeStair returns true.
        rb->velocity = kUp * velocity.y;
    } else if (!isObtacleFont) {
        rb->velocity = velocity;
    }
    player->playerAnimator->Moving(player->isMove);
    player->playerAnimator->Jump(player->isJump);
}

void PlayerMove::CheckFlight() {
    if (player->isFlying || player->isWind) Fly(player->playerConfig.flySpeed);
}

void PlayerMove::JumpKey() {
    if (Input::WasKeyPressed(Key::Space)) Jump();
}

void PlayerMove::Jump() {
    if (player->playerBooster->BoosterUse(BoosterType::jetpack) || player->isDie) return;
    if (player->stateMove == StateMove::ladder) return;
    // In the Single state a jump in the air is refused. Otherwise the count is 1 after the first
    // jump, which allows a second, and 2 after that, which refuses a third. Walking off an edge
    // leaves `isJump` false, so a jump is still possible there.
    if (player->isJump && (player->jumpState == JumpState::Single || player->jumpCount > 1)) return;
    ++player->jumpCount;
    Launch(player->playerConfig.jumpForce);
    Game::PlaySfx(SoundName::SfxJump);
}

// With a `jumpForce` of 2, the balloon launches to a height of 5 and the shelf to 7.
void PlayerMove::JumpInBaloon() { Launch(player->playerConfig.jumpForce * kBalloonJumpFactor); }
void PlayerMove::Jumpingshelf() { Launch(player->playerConfig.jumpForce * kShelfJumpFactor); }

void PlayerMove::Launch(float height) {
    player->isGrounded = false;
    player->isJump = true;
    isCheckGround = false;
    DelayedCall(kGroundCheckPause, [this] { isCheckGround = true; });
    player->playerAnimator->JumpTrigger();
    // Assigned rather than added, so a fall or a rise under way does not change the height of the
    // jump.
    rb->velocity.y = JumpSpeedFor(height);
}

// Works on the current speed, so calls build up: at 50 percent, 10 becomes 15 and then 22.5.
// Without the cast, the whole-number division would give 0.
void PlayerMove::ChangeSpeed() { player->playerConfig.speed *= 1 + float(_percentSpeedUp) / 100; }

void PlayerJetpack::OnEnable() { EventManager::Instance().AddListener(*this, &PlayerJetpack::OnBooster); }
void PlayerJetpack::OnDisable() { EventManager::Instance().RemoveListener(*this, &PlayerJetpack::OnBooster); }
void PlayerJetpack::OnStart() {
    player->isFlying = false;
    _isMovingUp = _isMovingDown = false;
}

void PlayerJetpack::OnButtonDown() { player->isFlying = true; }
void PlayerJetpack::OnButtonUp() {
    // Letting go ends the climb where it is, as the end of a held up button does.
    if (player->isFlying) player->rb->velocity.y = 0;
    player->isFlying = false;
}

void PlayerJetpack::OnBooster(const BoosterEvent& event) {
    if (event.boosterType != BoosterType::jetpack) return;
    if (event.use) {
        IsUseJetpack = true;
    } else {
        // The booster can end while a button is held, and clearing the flags keeps OnUpdate from
        // driving the body further.
        SwitchOff();
    }
}

void PlayerJetpack::OnUpdate() {
    // Up wins when both buttons are held. With neither held, the vertical speed is left to the
    // other forces.
    if (_isMovingUp || _isMovingDown) player->rb->velocity.y = player->playerConfig.jumpForce * (_isMovingUp ? 1 : -1);
}

void PlayerJetpack::Hold(bool& button, bool isDown) {
    button = isDown;
    // Letting go stops the body where it is, and it hovers there because CheckLadder keeps gravity
    // off during the booster. If the other button is still held, OnUpdate sets the speed again.
    player->rb->velocity.y = 0;
}
