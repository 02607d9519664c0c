#pragma once

#include "engine/scene/Component.h"
#include "game/data/GameEnums.h"

class Animator;
class PlayerOutFit;

namespace Lockbreak_reskin {

/// Callers say what the character does, and this sets its animator to match.
class PlayerAnimator final : public Component {
public:
    Ref<::Animator> animator;
    /// The carried props; a bot has none.
    Ref<SceneObject> box, ladder;
    /// With one, `animator` is always the outfit's.
    Ref<PlayerOutFit> outFit;

    ::Animator& Animator() const { return *animator; }

    void Moving(bool isMove);
    void Jump(bool isJump);
    /// Starts a jump; in the air, a somersault.
    void JumpTrigger();
    /// State 1 is on a ladder, where a speed of 0 holds the pose. It lasts until state 0 is set.
    void SetRunState(float state, float speed);
    void Fly(bool isFly);

    /// Ends lying dead, sitting stunned or cheering. It never interrupts running or jumping.
    void SetIDle();
    void Die();
    void PlayerStun(bool isStun = true);
    /// Cheers until SetWin(false), SetIDle or the next move.
    void SetWin(bool isWin);
    void OnWin();

    /// The swing that suits the weapon; its clip sends StartAttack and EndAttack.
    void Attack(WeaponType weapon = WeaponType::None);
    void HideAndSeekAttack();
    void Basketball(bool isThrowing);
    void SetBazoka(WeaponType weapon);
    void SetLadder(bool isCarried);
    void Carry(CarryItemType item);

private:
    void OnStart() override;
};

} // namespace Lockbreak_reskin

using Lockbreak_reskin::PlayerAnimator;
