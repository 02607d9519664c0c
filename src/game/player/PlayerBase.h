// A self-contained walker with its own tuning, for a character that is not the shared player.
#pragma once

#include "game/player/Locomotion.h"
#include "game/player/PlayerAnimator.h"

class FloatingJoystick;
class PlayerMoveBase;

class PlayerBase : public Component {
public:
    /// The trigger is given the body's measures.
    Ref<CapsuleCollider> collider, collider_trigger;
    Ref<PlayerMoveBase> playerMove;
    Ref<PlayerAnimator> playerAnimator;

private:
    void OnCreate() override;
};

class PlayerMoveBase : public Component, public Locomotion {
public:
    /// At rest, with every flag cleared.
    virtual void SetInfo();
    void Jump();

    Ref<PlayerBase> player;
    Ref<FloatingJoystick> joystick;
    float speed = 6;
    float jumpForce = 2;
    float climbSpeed = 4;
    float flySpeed = 5;
    float stepHeight = 0.5f;
    float stepSmooth = 0.1f;
    int maxJumpCount = 1;

    bool isGrounded = false, isCannotMove = false, isMove = false, isJump = false, isFlying = false, isWind = false;
    bool isCheckGround = true;
    bool isObtacleFont = false;
    bool useJoystick = false;
    int jumpCount = 0;
    StateMove stateMove = StateMove::move;
    Vec3 dir;

private:
    void OnStart() override { StartSequence(StartUp()); }
    void OnUpdate() override;
    Sequence StartUp();
    void Move();

    bool isReady = false;
};
