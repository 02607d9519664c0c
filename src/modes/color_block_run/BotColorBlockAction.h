// How a Color Block Run bot moves and is animated: it walks to where its BotColorBlock sends it, and tells
// it when it arrives. Speeds are metres a second.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/Forward.h"
#include "game/events/GameEvents.h"

namespace Lockbreak_reskin {
class PlayerAnimator;
}
class BotColorBlock;
class Rigidbody;

class BotColorBlockAction final : public Component {
public:
    enum class BotState : int { Idle, Moving, Jumping };
    /// Nearer than this to where it is going, a bot is there.
    static constexpr float kNear = 0.1f;

    void Init();
    /// Walks straight there, unless in a jump.
    virtual void MoveTo(Vec3 destination);
    void NormalMovement(Vec3 destination);
    void SetState(BotState state);
    void StopMovement();
    void StopJumping();
    void SetMove(bool on);
    void SetJump(bool on);
    void SetWin(bool on);
    void SetAnim(std::string_view trigger);
    void OnTargetReached();
    /// Back to standing still, with no move, jump or pose left from an earlier game.
    void ResetState();

    Ref<BotColorBlock> bot;
    Ref<Lockbreak_reskin::PlayerAnimator> animator;
    Ref<Rigidbody> rb;
    bool isOnDestination = false;
    std::vector<std::function<void()>> onDestinationAction;
    float jumpDistance = 4, jumpHeight = 4;
    bool isJumping = false;
    BotState currentState = BotState::Idle;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerDie(const PlayerDieEvent&) { StopMovement(); }
    void Arrive();

    Tween move, jumpEnd;
};
