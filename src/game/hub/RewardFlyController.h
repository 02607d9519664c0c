#pragma once

#include <functional>
#include <map>

#include "framework/core/Singleton.h"

class FlyBurst;

/// Flies coins or cups into their counter, and calls back when they have landed. Each play calls back
/// exactly once, early if the game is about to close; so a callback must capture nothing of a mode.
class RewardFlyController final : public Singleton<RewardFlyController> {
public:
    using Landed = std::function<void()>;

    void PlayCoinAttaction(Landed onComplete = {});
    void PlayCoinAttaction_Haven(Landed onComplete = {});
    void PlayCupAttaction(Landed onComplete = {});

    void OnAppPause(bool paused) override;
    void OnAppQuit() override { LandAll(); }

    /// Those of UIManager, unless set.
    Ref<FlyBurst> coinFlyBurst, coinFlyBurstHaven, cupFlyBurst;

private:
    void Init() override {}
    void Play(FlyBurst& burst, Landed onComplete);
    void Land(int flight);
    void LandAll();

    std::map<int, Landed> inTheAir;
    int flights = 0;
};
