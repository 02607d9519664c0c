#pragma once

#include "framework/core/TickableBehaviour.h"
#include "game/Forward.h"
#include "game/events/GameEvents.h"
#include "game/player/Locomotion.h"

namespace Lockbreak_reskin {

/// Walks, climbs, flies and jumps the player by the joystick, relative to the camera.
class PlayerMove final : public TickableBehaviour, public Locomotion {
public:
    void Jump();
    /// Jumps if the space key went down in this frame.
    void JumpKey();
    /// Two higher jumps that count for nothing and make no sound.
    void JumpInBaloon();
    void Jumpingshelf();
    void RandomSoundJump() {}

    void SetUseJoystick(bool value) { useJoystick = value; }
    void ResetDirtoZero() { dir = {}; }
    /// Raises the speed by the speed-up booster's share.
    void ChangeSpeed();

    void OnTickableUpdated(float deltaTime) override;

    Ref<Player> player;
    /// Looping sounds, switched by their objects.
    Ref<SceneObject> sfxstep, sfxfly;
    bool useJoystick = true;
    /// Set by wings, which hold the body up.
    bool isWeightless = false;
    bool isCheckGround = true;
    bool isObtacleFont = false;
    int _percentSpeedUp = 50;
    /// Where the stick points in the world.
    Vec3 dir;

private:
    void CheckGround();
    void CheckLadder();
    void Move();
    void CheckFlight();
    void Launch(float height);
};

/// Turns the jetpack's up and down buttons into vertical speed.
class PlayerJetpack final : public Component {
public:
    void OnMoveUpHoldStart() { Hold(_isMovingUp, true); }
    void OnMoveUpHoldEnd() { Hold(_isMovingUp, false); }
    void OnMoveDownHoldStart() { Hold(_isMovingDown, true); }
    void OnMoveDownHoldEnd() { Hold(_isMovingDown, false); }
    void OnButtonDown();
    void OnButtonUp();
    void SwitchOff() { _isMovingUp = _isMovingDown = IsUseJetpack = false; }

    Ref<Player> player;
    bool IsUseJetpack = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnBooster(const BoosterEvent& event);
    void Hold(bool& button, bool isDown);

    bool _isMovingUp = false;
    bool _isMovingDown = false;
};

} // namespace Lockbreak_reskin

using Lockbreak_reskin::PlayerJetpack;
using Lockbreak_reskin::PlayerMove;
