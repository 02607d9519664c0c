/*
 * Moves the rider and voices the ride. BikeAnimator eases the speed it is given and sends it with
 * a few flags to the animator. ProceduralIKHandler records the targets' rest pose at the start and
 * rebuilds each target from it every late update, so offsets don't pile up; Noise and Damping run
 * first because the pose reads their results. BicycleSounds shapes two loops and fires landing
 * knocks.
 */
#include "modes/bike_master/BikeAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Constraints.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/AnimatorParameters.h"
#include "game/player/PlayerOutFit.h"
#include "modes/bike_master/BicycleController.h"

using PedalkitScripts::BicycleController;

namespace {
constexpr float kFastPedalling = 0.7f;
constexpr float kIdleSpeed = 0.05f;

// Covers the fraction t of the gap, so repeated calls ease toward the target. Callers keep t
// within 0 to 1 by Clamp01; above 1 a long frame would overshoot.
float Toward(float value, float target, float t) { return value + (target - value) * t; }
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
    currentSpeed = Toward(currentSpeed, speed, Clamp01(Time::Delta() * smoothingSpeed));
    if (!animator) return;
    animator->SetFloat(SPEED_PARAM, currentSpeed);
    animator->SetBool(IS_IDLE_PARAM, false);
    animator->SetBool(IS_UMBRELLA_PARAM, isUmbrellaFlying);
    // Decided on the raw speed, not the eased one, so 0.8 counts as fast at once while
    // currentSpeed is still climbing.
    const bool fast = speed > kFastPedalling;
    if (fast != isFastPedaling) {
        isFastPedaling = fast;
        animator->SetBool(IS_FAST_PEDALING_PARAM, fast);
    }
}

void BikeAnimator::StopBike() {
    // Twice the rate of StartBike: at the default smoothing of 5 and a 0.02 second frame, 1 drops
    // to 0.8.
    currentSpeed = Toward(currentSpeed, 0, Clamp01(2 * Time::Delta() * smoothingSpeed));
    if (animator) animator->SetFloat(SPEED_PARAM, currentSpeed);
    // Easing only approaches 0, so below 0.05 the speed snaps to it. Until then the rider isn't
    // idle.
    if (currentSpeed >= kIdleSpeed) return;
    currentSpeed = 0;
    if (animator) animator->SetFloat(SPEED_PARAM, 0);
    // Repeated calls end here, so the idle flags are sent once per stop.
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
    // For an idle rider the wish is only stored; the next StartBike sends it.
    if (!isIdle && animator) animator->SetBool(IS_UMBRELLA_PARAM, isUmbrellaActive);
}

void ProceduralIKHandler::OnStart() {
    if (!bicycleController) bicycleController = Object().Root().Get<BicycleController>();
    // The rest pose, read before the first late update moves a target. Later poses are built on
    // these values.
    hipOffset = hipIKTarget->LocalPosition();
    chestOffset = chestIKTarget->LocalPosition();
    headOffset = headIKTarget->LocalPosition();
    initialHipVerticalOscillation = hipVerticalOscillation;
    initialChestPitch = ToEuler(chestIKTarget->LocalRotation()).x;
    initialHipPitch = ToEuler(hipIKTarget->LocalRotation()).x;
    leftFootRotation = leftFootIKTarget->LocalRotation();
    rightFootRotation = rightFootIKTarget->LocalRotation();
    // World heights, so that Damping's first difference isn't the target's whole height.
    lastChestY = chestIKTarget->Position().y;
    lastHipY = hipIKTarget->Position().y;
}

void ProceduralIKHandler::Noise() {
    const float dt = Time::Delta();
    animatedNoise = Toward(animatedNoise, perlinNoise, Clamp01(5 * dt));
    noiseClock += dt;
    if (!noiseProperties.useNoise || noiseClock < randomTime) return;
    noiseClock = 0;
    randomTime = Random::Range(1 / noiseProperties.speedScale, 1.1f);
    const float range = noiseProperties.noiseRange;
    // Alternates between 0 and a fresh sample, so the body sways out and settles back. With a
    // range of 0.04 a sample of 0.75 gives 0.03 - 0.02 = 0.01, and animatedNoise eases toward it.
    perlinNoise = perlinNoise != 0 ? 0 : range * PerlinNoise(10 * float(Time::Now()), 0) - range / 2;
}

void ProceduralIKHandler::Damping() {
    if (!bodyDampingProperties.useBodyDamping) return;
    const float dt = Time::Delta();
    const BodyDampingProperties& damping = bodyDampingProperties;
    // Read before OnLateUpdate moves the targets, so the differences hold the last pose change as
    // well as the bike's own rise and fall.
    const float chestY = chestIKTarget->Position().y, hipY = hipIKTarget->Position().y;
    dampedChest =
        std::clamp(Toward(dampedChest, chestY - lastChestY, Clamp01(dt * damping.chestDampTime)), -0.005f, 0.005f);
    dampedHip = std::clamp(Toward(dampedHip, hipY - lastHipY, Clamp01(dt * damping.hipDampTime)), -0.005f, 0.005f);
    lastChestY = chestY;
    lastHipY = hipY;
    const float target = -0.1f * bicycleController->deceleration;
    // With impactDamping at 0.2 a 0.02 second frame covers a tenth of the gap. The floor of 0.01
    // keeps a zero setting from dividing by zero.
    impact = Toward(impact, target, Clamp01(dt / std::max(damping.impactDamping, 0.01f)));
    impactDirection = glm::inverse(Object().Rotation()) * Vec3{0, 0, impact};
}

void ProceduralIKHandler::OnLateUpdate() {
    if (!bicycleController) return;
    const BicycleController& bike = *bicycleController;
    const float dt = Time::Delta();
    const float pickUp = bike.pickUpSpeed;
    if (chestRange) chestRange->weight = chestIKRange.Clamp(pickUp);
    if (hipRange) hipRange->weight = hipIKRange.Clamp(pickUp);
    if (headRange) headRange->weight = headIKRange.Clamp(pickUp);

    Noise();
    Damping();

    const Vec3 bikeEuler = ToEuler(Object().Rotation());
    const float pitch = SignedAngle(bikeEuler.x), roll = SignedAngle(bikeEuler.z);
    // The sideways shift that a roll makes at a height of 1.2: 10 degrees give about 0.21, which
    // centered, at 0.3, cuts to about 0.06 in lean.
    distanceToAlignmentZ = 1.2f * std::tan(glm::radians(roll));
    distanceToAlignmentX = std::clamp(0.1f * std::tan(glm::radians(pitch)), -1.0f, 1.0f);
    // In the air this fades to 0 and takes the lean and the pitch shift out of chest and hips;
    // back on the ground it returns.
    stuntModeBody = Toward(stuntModeBody, bike.isAirborne ? 0.0f : 1.0f, Clamp01(5 * dt));
    stuntModeRotation = Toward(stuntModeRotation, bike.isAirborne ? 1.5f : 0.0f, Clamp01(5 * dt));

    const float crank = glm::radians(bike.crankSpeed);
    const float osc = bike.oscillationAmount;
    // The bob runs at twice the crank angle, so it peaks twice a turn, and the sway once.
    cVOsc = chestVerticalOscillation * osc * std::sin(2 * crank + kPi / 2);
    cHCOsc = chestHorizontalCounterRotation * osc * std::sin(crank + kPi / 2);
    hVOsc = hipVerticalOscillation * osc * std::sin(2 * crank + kPi / 2);
    hHCOsc = hipHorizontalCounterRotation * osc * std::sin(crank + kPi / 2);
    const float hop = bike.bunnyHopAmount;
    const float lean = distanceToAlignmentZ * centered * stuntModeBody;
    const BodyDampingProperties& damping = bodyDampingProperties;

    chestIKTarget->SetLocalPosition(
        chestOffset +
        Vec3{lean - 0.001f * cHCOsc - 0.15f * bike.turnLeanAmount,
             dampedChest * damping.chestDampAmount - 0.001f * cVOsc - 0.01f * hop + 0.2f * bunnyHopCounterWeight,
             Clamp01(-dampedChest * damping.chestDampAmount) + stuntModeBody * distanceToAlignmentX} +
        0.05f * damping.impactIntensity * impactDirection);
    // Noise twists most at low pickUp: 0.02 gives 300 * 0.02 * 1.5 = 9 degrees at 0 and only 3 at
    // 1. The hips take the opposite sign, so the trunk twists against itself.
    chestIKTarget->SetLocalEuler(
        {initialChestPitch - dampedChest * damping.chestCurveIn + hop - 15 * bunnyHopCounterWeight,
         300 * animatedNoise * (1.5f - pickUp) - 0.1f * bike.cycleOscillation * chestMovementAggression,
         bike.turnLeanAmount - bike.cycleOscillation});

    hipIKTarget->SetLocalPosition(
        hipOffset +
        Vec3{lean - 0.001f * hHCOsc,
             0.2f * bunnyHopCounterWeight + dampedHip * damping.hipDampAmount - 0.001f * hVOsc - 0.1f * hop,
             stuntModeBody * distanceToAlignmentX - 0.05f * hop} +
        0.1f * damping.impactIntensity * impactDirection);
    hipIKTarget->SetLocalEuler({initialHipPitch - hop, -300 * animatedNoise * (1.5f - pickUp) - hop,
                                bike.turnLeanAmount + 0.1f * bike.cycleOscillation * hipMovementAggression});

    const Rigidbody& body = *bike.rb;
    const Vec3 local = glm::inverse(Object().Rotation()) * body.velocity;
    stuntModeHead = local * (1 - Clamp01(10 * dt)) * 0.02f;
    // Fills in half a second and empties in one. When full it shifts the head target by -3 along
    // z.
    wheelieFactor = Clamp01(wheelieFactor + (bike.wheelieInput && bike.wheeliePower > 100 ? 2 * dt : -dt));
    headIKTarget->SetLocalPosition(headOffset +
                                   Vec3{stuntModeHead.x + animatedNoise * pickUp + 0.5f * bike.customLeanAxis,
                                        animatedNoise - 0.5f * hop + 0.5f * bunnyHopCounterWeight,
                                        3 * animatedNoise + stuntModeHead.z - 3 * wheelieFactor} +
                                   0.5f * damping.impactIntensity * impactDirection);

    leftFootIKTarget->SetLocalRotation(leftFootRotation * Euler(-bike.cycleOscillation, 0, 0));
    rightFootIKTarget->SetLocalRotation(rightFootRotation * Euler(-bike.cycleOscillation, 0, 0));

    // Measured from the start value, so it can't creep. Pitch is in degrees: with a start of 0.03,
    // a pitch of -1 already reaches the cap of 0.045. The next frame's hip bob uses the result.
    hipVerticalOscillation = std::clamp(initialHipVerticalOscillation - pitch, initialHipVerticalOscillation,
                                        1.5f * initialHipVerticalOscillation);
    // State -1 on the ground fills the delay, which drains in about 0.14 seconds once that ends.
    // While it is above 0 the counterweight climbs; afterwards it sinks over about 0.8 seconds.
    delayBunnyHopCounterWeight =
        bike.bunnyHopInputState == -1 && !bike.isAirborne ? 1.0f : Clamp01(delayBunnyHopCounterWeight - 7 * dt);
    bunnyHopCounterWeight = Clamp01(bunnyHopCounterWeight + (delayBunnyHopCounterWeight > 0 ? 7 * dt : -1.2f * dt));
}

void BicycleSounds::OnStart() {
    if (!bicycleController) bicycleController = Object().Root().Get<BicycleController>();
    for (const Ref<AudioSource>& loop : {pedallingAudioSource, freeWheelAudioSource}) {
        loop->volume = 0;
        loop->Play();
    }
}

void BicycleSounds::OnUpdate() {
    const BicycleController& bike = *bicycleController;
    const float dt = Time::Delta();
    const float speed = Length(bike.rb->velocity);
    AudioSource& pedalling = *pedallingAudioSource;
    AudioSource& freeWheel = *freeWheelAudioSource;
    if (speed > 2) {
        const float pitch = std::clamp(1 + 0.05f * speed, 1.0f, 3.0f);
        if (bike.rawCustomAccelerationAxis > 0 && !bike.isAirborne) {
            pedalling.pitch = pitch;
            pedalling.volume = Clamp01(bike.customAccelerationAxis + 0.5f);
        } else {
            pedalling.volume = std::clamp(pedalling.volume - dt, 0.2f, 1.0f);
        }
        const bool coasting = bike.rawCustomAccelerationAxis < 1 || bike.isAirborne;
        if (coasting) freeWheel.pitch = pitch;
        freeWheel.volume = Clamp01(freeWheel.volume + (coasting ? 2 * dt : -2 * dt));
    } else {
        pedalling.volume = freeWheel.volume = Clamp01(0.25f * speed);
    }
    hopCoolDown = bike.bunnyHopInputState == 1 ? 1 : Clamp01(hopCoolDown - 5 * dt);
    Landing();
    for (float* coolDown : {&fHitCoolDown, &rHitCoolDown, &bHitCoolDown}) *coolDown = Clamp01(*coolDown - dt);
}

// The kit heard its wheel joints; this bike has none, so a landing is told by the fall it ends.
void BicycleSounds::Landing() {
    const BicycleController& bike = *bicycleController;
    // Keeps the fastest fall of the whole flight, since the speed in its last frame may be lower.
    if (bike.isAirborne) fallSpeed = std::max(fallSpeed, -bike.lastVelocity.y);
    if (wasAirborne && !bike.isAirborne && hopCoolDown == 0) {
        const float force = 250 * fallSpeed;
        if (force > 500 && fHitCoolDown == 0) {
            tyreHitFAudioSource->pitch = std::clamp(force / 1000, 0.75f, 1.5f);
            // The inner cap of 0.2 is reached at a force of 1000, so a fall of 4 already gives
            // full tyre volume.
            tyreHitFAudioSource->volume = std::min(force / 5000, 0.2f) * 5;
            tyreHitFAudioSource->Play();
            fHitCoolDown = rHitCoolDown = 1;
        }
        if (force > 1000 && bHitCoolDown == 0) {
            bodyHitAudioSource->pitch = std::clamp(force / 1000, 0.5f, 2.0f);
            bodyHitAudioSource->volume = Clamp01(force / 1000);
            bodyHitAudioSource->Play();
            bHitCoolDown = 1;
        }
    }
    // Cleared only after the landing has used it; wasAirborne also changes last, since the test
    // above needs the previous frame's value.
    if (!bike.isAirborne) fallSpeed = 0;
    wasAirborne = bike.isAirborne;
}
