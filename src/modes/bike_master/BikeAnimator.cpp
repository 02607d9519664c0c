#include "modes/bike_master/BikeAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "game/data/AnimatorParameters.h"
#include "game/player/PlayerOutFit.h"

namespace {
constexpr float kFastPedalling = 0.7f;
constexpr float kIdleSpeed = 0.05f;
} // namespace

void BikeAnimator::OnEnable() {
    if (!outFit) return;
    if (outFit->animatorCur) animator = outFit->animatorCur;
    outFit->onChangeAnimator.Connect(*this, [this](Animator& changed) { OnChangeAnimator(changed); });
    if (animator) animator->SetLayerWeight(kRiderLayer, 1);
}

void BikeAnimator::OnDisable() {
    if (outFit) outFit->onChangeAnimator.Disconnect(*this);
}

void BikeAnimator::OnChangeAnimator(Animator& newAnimator) {
    animator = newAnimator;
    animator->SetLayerWeight(kRiderLayer, 1);
}

void BikeAnimator::StartBike(float speed) {
    isIdle = false;
    currentSpeed = LerpUnclamped(currentSpeed, speed, Clamp01(Time::Delta() * smoothingSpeed));
    if (!animator) return;
    animator->SetFloat(SPEED_PARAM, currentSpeed);
    animator->SetBool(IS_IDLE_PARAM, false);
    animator->SetBool(IS_UMBRELLA_PARAM, isUmbrellaFlying);
    const bool fast = speed > kFastPedalling;
    if (fast != isFastPedaling) {
        isFastPedaling = fast;
        animator->SetBool(IS_FAST_PEDALING_PARAM, fast);
    }
}

void BikeAnimator::StopBike() {
    currentSpeed = LerpUnclamped(currentSpeed, 0.0f, Clamp01(2 * Time::Delta() * smoothingSpeed));
    if (animator) animator->SetFloat(SPEED_PARAM, currentSpeed);
    if (currentSpeed >= kIdleSpeed) return;
    currentSpeed = 0;
    if (animator) animator->SetFloat(SPEED_PARAM, 0);
    if (isIdle) return;
    isIdle = true;
    isFastPedaling = false;
    if (!animator) return;
    animator->SetBool(IS_IDLE_PARAM, true);
    animator->SetBool(IS_FAST_PEDALING_PARAM, false);
}

void BikeAnimator::Jump(bool isJumping) {
    if (animator) animator->SetBool(AnimatorParameters::IS_JUMP, isJumping);
}

void BikeAnimator::SetUmbrellaMode(bool isUmbrellaActive) {
    isUmbrellaFlying = isUmbrellaActive;
    if (!isIdle && animator) animator->SetBool(IS_UMBRELLA_PARAM, isUmbrellaActive);
}
