/*
 * Walks a bot to a destination with a position tween and mirrors its state in the animator. MoveTo
 * starts a walk through NormalMovement; when the tween completes, or at once if the bot is already
 * there, Arrive runs the callbacks in onDestinationAction. The death of the player stops the walk,
 * and disabling the component resets it, so that a bot going back to the pool carries no walk into
 * its next game.
 */
#include "modes/color_block_run/BotColorBlockAction.h"

#include "engine/base/Time.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/EventManager.h"
#include "game/player/Player.h"
#include "modes/color_block_run/BotColorBlock.h"

namespace {
constexpr float kTurnRate = 10;
} // namespace

void BotColorBlockAction::OnCreate() { Init(); }

void BotColorBlockAction::Init() {
    bot = Object().Find<BotColorBlock>();
    rb = Object().Find<Rigidbody>();
}

void BotColorBlockAction::OnEnable() { EventManager::Instance().AddListener(*this, &BotColorBlockAction::OnPlayerDie); }
void BotColorBlockAction::OnDisable() {
    EventManager::Instance().RemoveListener(*this, &BotColorBlockAction::OnPlayerDie);
    ResetState();
}

void BotColorBlockAction::MoveTo(Vec3 destination) {
    // A call during a jump is dropped, not queued: no walk starts and no arrival is reported for
    // it.
    if (currentState == BotState::Jumping) return;
    if (Distance(Position(), destination) < kNear) {
        SetState(BotState::Idle);
        Arrive();
        return;
    }
    SetState(BotState::Moving);
    NormalMovement(destination);
    SetMove(true);
    isOnDestination = false;
}

void BotColorBlockAction::NormalMovement(Vec3 destination) {
    move.Kill();
    // The tween takes distance over speed, so 14 m at 7 m/s lasts 2 s. The floor of 0.1 keeps a
    // speed of zero from dividing by zero.
    const float speed = bot ? std::max(bot->speed, 0.1f) : 1;
    move = Tweens().Move(Object(), destination, Distance(Position(), destination) / speed).SetEase(Ease::Linear);
    move.OnUpdate([this, destination] {
        Vec3 way = destination - Position();
        // Height is left out, so the bot only turns about the vertical axis.
        way.y = 0;
        if (Length(way) < 1e-4f) return;
        const Vec3 forward = Object().Forward();
        // A frame of 0.02 s turns a fifth of the way; the clamp keeps a frame longer than 0.1 s
        // from turning past the target.
        const Vec3 turned = Lerp(forward, Normalized(way), std::clamp(kTurnRate * Time::Delta(), 0.0f, 1.0f));
        // Halfway between two opposite directions the blend is almost zero and has no heading, so
        // the old one is kept.
        if (Length(Vec2{turned.x, turned.z}) > 1e-4f) Object().SetEuler({0, YawOf(turned), 0});
    });
    move.OnComplete([this] {
        // Idle comes first: a callback in Arrive may start the next walk, and its Moving state
        // must not be overwritten.
        SetState(BotState::Idle);
        Arrive();
    });
}

void BotColorBlockAction::Arrive() {
    isOnDestination = true;
    // Loops over a copy, so a callback may change the list while it runs.
    for (const auto& action : std::vector(onDestinationAction)) action();
}

void BotColorBlockAction::SetState(BotState state) {
    if (state == currentState) return;
    if (currentState == BotState::Jumping) SetJump(false);
    if (currentState == BotState::Moving) SetMove(false);
    currentState = state;
    SetJump(state == BotState::Jumping);
    SetMove(state == BotState::Moving);
}

void BotColorBlockAction::StopMovement() {
    move.Kill();
    SetMove(false);
    StopJumping();
    if (currentState == BotState::Moving) currentState = BotState::Idle;
}

void BotColorBlockAction::StopJumping() {
    isJumping = false;
    SetJump(false);
    // Only the vertical speed is cleared; ResetState clears all of it.
    if (rb) rb->velocity.y = 0;
}

void BotColorBlockAction::SetMove(bool on) {
    if (animator) animator->Moving(on);
}
void BotColorBlockAction::SetJump(bool on) {
    if (animator) animator->Jump(on);
}
void BotColorBlockAction::SetWin(bool on) {
    if (animator) animator->SetWin(on);
}
void BotColorBlockAction::SetAnim(std::string_view trigger) {
    if (animator && trigger == "Jump") animator->JumpTrigger();
}

void BotColorBlockAction::OnTargetReached() { Arrive(); }

void BotColorBlockAction::ResetState() {
    move.Kill();
    jumpEnd.Kill();
    currentState = BotState::Idle;
    isJumping = false;
    isOnDestination = false;
    SetMove(false);
    SetJump(false);
    SetWin(false);
    if (rb) rb->velocity = {};
}
