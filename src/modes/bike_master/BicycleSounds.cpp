/*
 * Turns the bike controller's state into ride sounds, frame by frame. Two sources start silent and
 * are then shaped by volume and pitch alone, while landings fire single knocks. OnUpdate sets
 * hopCoolDown before Landing reads it and drains the hit cooldowns last.
 */
#include "modes/bike_master/BicycleSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/physics/Rigidbody.h"
#include "modes/bike_master/BicycleController.h"

using PedalkitScripts::BicycleController;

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
            // Fades by 1 a second with 0.2 as its floor, so a quieter loop jumps up to that level.
            pedalling.volume = std::clamp(pedalling.volume - dt, 0.2f, 1.0f);
        }
        // An axis between 0 and 1 counts both as pushing and as coasting: at 0.5 on the ground the
        // two sounds overlap.
        const bool coasting = bike.rawCustomAccelerationAxis < 1 || bike.isAirborne;
        if (coasting) freeWheel.pitch = pitch;
        freeWheel.volume = Clamp01(freeWheel.volume + (coasting ? 2 * dt : -2 * dt));
    } else {
        pedalling.volume = freeWheel.volume = Clamp01(0.25f * speed);
    }
    // Held at 1 while the state is 1, then drained in 0.2 seconds. Clamp01 stops it at exactly 0,
    // which Landing's equality test relies on.
    hopCoolDown = bike.bunnyHopInputState == 1 ? 1 : Clamp01(hopCoolDown - 5 * dt);
    Landing();
    for (float* coolDown : {&fHitCoolDown, &rHitCoolDown, &bHitCoolDown}) *coolDown = Clamp01(*coolDown - dt);
}

// The kit heard its wheel joints; this bike has none, so a landing is told by the fall it ends.
void BicycleSounds::Landing() {
    const BicycleController& bike = *bicycleController;
    if (bike.isAirborne) fallSpeed = std::max(fallSpeed, -bike.lastVelocity.y);
    if (wasAirborne && !bike.isAirborne && hopCoolDown == 0) {
        // A fall of 3 gives 750: tyre pitch 0.75, volume 0.75 and no body knock. A fall of 5 gives
        // 1250 and can set off both.
        const float force = 250 * fallSpeed;
        if (force > 500 && fHitCoolDown == 0) {
            tyreHitFAudioSource->pitch = std::clamp(force / 1000, 0.75f, 1.5f);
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
    if (!bike.isAirborne) fallSpeed = 0;
    wasAirborne = bike.isAirborne;
}
