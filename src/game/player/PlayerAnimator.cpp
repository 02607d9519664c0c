/*
 * Turns what the character does into parameters, layer weights and the speed of one animator. With
 * an outfit, OnStart takes its current animator and then follows each change, so later calls reach
 * the new one. SetRunState may stop the clips altogether, which is why idling, dying, stun and the
 * winning cheer go through Interrupt, which starts them again first.
 */
#include "game/player/PlayerAnimator.h"

#include "engine/animation/Animator.h"
#include "game/data/AnimatorParameters.h"
#include "game/player/PlayerOutFit.h"

using namespace AnimatorParameters;

namespace {

/// Holding still on a ladder stops the clips, and no later SetRunState may come to start them again.
void Interrupt(Animator& animator, ParameterId trigger) {
    animator.speed = 1;
    animator.SetBool(IS_LADDER, false);
    animator.SetTrigger(trigger);
}

} // namespace

void PlayerAnimator::OnStart() {
    if (!outFit) return;
    // The signal tells only of later changes, so the present animator has to be fetched first.
    animator = outFit->animatorCur;
    outFit->onChangeAnimator.Connect(*this, [this](::Animator& current) { animator = current; });
}

void PlayerAnimator::Moving(bool isMove) { animator->SetBool(IS_MOVE, isMove); }
void PlayerAnimator::Jump(bool isJump) { animator->SetBool(IS_JUMP, isJump); }
void PlayerAnimator::JumpTrigger() { animator->SetTrigger(IS_JUMP); }
void PlayerAnimator::Fly(bool isFly) { animator->SetBool(IS_FLY, isFly); }

void PlayerAnimator::SetRunState(float state, float speed) {
    const bool isDown = animator->CurrentState() == "Dead";
    // State 1 with speed 0 stops the animator; with speed 1, or at state 0, it runs. "Dead" is
    // exempt, or a death on a ladder would freeze before the body lies down.
    animator->speed = state > 0 && speed == 0 && !isDown ? 0 : 1;
    animator->SetBool(IS_LADDER, state == 1);
    animator->SetFloat(RUN__STATE, state);
}

void PlayerAnimator::SetIDle() { Interrupt(*animator, IDLE); }
void PlayerAnimator::Die() { Interrupt(*animator, DEAD); }
void PlayerAnimator::PlayerStun(bool) { Interrupt(*animator, Stun); }
void PlayerAnimator::OnWin() { Interrupt(*animator, WIN); }
void PlayerAnimator::SetWin(bool isWin) { animator->SetBool(WIN, isWin); }

void PlayerAnimator::Attack(WeaponType weapon) {
    // Set before the trigger, so that the swing already finds its weapon.
    animator->SetFloat(WEAPON__TYPE, float(weapon));
    animator->SetTrigger(IS__ATTACK);
}

void PlayerAnimator::HideAndSeekAttack() {
    animator->SetLayerWeight(AnimatorLayer::Hammer, 1);
    Attack();
}

void PlayerAnimator::Basketball(bool isThrowing) { animator->SetBool(IS_BASKETBALL, isThrowing); }

void PlayerAnimator::SetBazoka(WeaponType weapon) {
    const bool isBazooka = weapon == WeaponType::BazookaFruit || weapon == WeaponType::BazookaRoket;
    animator->SetLayerWeight(AnimatorLayer::Bazooka, isBazooka ? 1 : 0);
}

void PlayerAnimator::SetLadder(bool isCarried) {
    if (ladder) ladder->SetActive(isCarried);
}

void PlayerAnimator::Carry(CarryItemType item) {
    if (box) box->SetActive(item == CarryItemType::Box);
    // The enumerator's number is itself the weight, so renumbering CarryItemType would change the
    // pose.
    animator->SetLayerWeight(AnimatorLayer::Carry, float(item));
}
