/*
 * Returns a self-destroying effect to its pool after a delay. Enabling starts the wait, which ends
 * either in an immediate return or in the path that lets particles fade first.
 */
#include "game/effects/Effect.h"

#include "game/data/Pool.h"
#include "game/manager/Game.h"

void Effect::OnEnable() {
    if (isLoop || !seftDestroy) return;
    // A pooled object may still hold the trail of its last use.
    if (trail) trail->Clear();
    StartSequence(WaitToDestroy());
}

void Effect::StopEmitting() {
    using Remains = ParticleSystem::Remains;
    if (particleSystem) particleSystem->Stop(clearParticle ? Remains::Clear : Remains::Fade);
    if (trail) trail->Clear();
}

Sequence Effect::WaitToDestroy() {
    co_await Wait{waitToDestroyTime};
    if (clearParticle) {
        DestroyEffect();
    } else {
        WaitAndDestroyEffect();
    }
}

Sequence Effect::CoWaitToDestroy() {
    StopEmitting();
    // Emission has already stopped, so this wait gives the remaining particles time to fade before
    // the object goes back.
    co_await Wait{waitToStopTime};
    DestroyEffect();
}

void Effect::DestroyEffect() {
    Object().SetParent(nullptr);
    // Whoever takes it next may not set a scale of its own.
    Object().SetLocalScale(rootScale);
    Game::Pool().DestroyEffect(Type(), Object());
}
