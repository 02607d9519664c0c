/*
 * Keeps the callback of each play in a map, under a number of its own, until the burst has ended
 * and a short settling time has passed. The timer and LandAll both go through Land: whichever
 * comes first runs the callback, and the other finds nothing.
 */
#include "game/hub/RewardFlyController.h"

#include "engine/particles/FlyBurst.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"

namespace {
constexpr float kSettleSeconds = 0.5f;
}

void RewardFlyController::PlayCoinAttaction(Landed onComplete) {
    Play(*(coinFlyBurst ? coinFlyBurst : Game::Ui().coinFlyBurst), std::move(onComplete));
}

void RewardFlyController::PlayCoinAttaction_Haven(Landed onComplete) {
    Play(*(coinFlyBurstHaven ? coinFlyBurstHaven : Game::Ui().coinFlyBurstHaven), std::move(onComplete));
}

void RewardFlyController::PlayCupAttaction(Landed onComplete) {
    Play(*(cupFlyBurst ? cupFlyBurst : Game::Ui().cupFlyBurst), std::move(onComplete));
}

void RewardFlyController::Play(FlyBurst& burst, Landed onComplete) {
    const int flight = ++flights;
    inTheAir[flight] = std::move(onComplete);
    burst.Play(*this, [this, flight] { DelayedCall(kSettleSeconds, [this, flight] { Land(flight); }); });
}

void RewardFlyController::Land(int flight) {
    // Taken out before it is called, so a callback may start another play. During LandAll, the
    // same loop then lands that one too.
    const auto landed = inTheAir.extract(flight);
    if (landed && landed.mapped()) landed.mapped()();
}

void RewardFlyController::LandAll() {
    while (!inTheAir.empty()) Land(inTheAir.begin()->first);
}

// A game in the background may be ended without another word.
void RewardFlyController::OnAppPause(bool paused) {
    if (paused) LandAll();
}
