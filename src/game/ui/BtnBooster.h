#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "game/data/GameEnums.h"

class Image;

namespace Lockbreak_reskin {

/// The ring that runs down on a button. Its object is active only while it does.
class TimeCD final : public Component {
public:
    void SetInfo(float seconds);
    /// Ends it early; `completed` is raised all the same.
    void Reset();
    void Completed();

    Ref<Image> img;
    /// Shown while the button offers an ad.
    Ref<SceneObject> rewardIcon;
    Signal<> completed;
    bool isCountDown = true;
    float countdownTime = 15;
    float timeRemaining = 0;

private:
    void OnDisable() override;
    Sequence CountDown();

    bool isRunning = false;
};

/// A booster that is had for a rewarded ad, and ends by itself.
class BtnBooster final : public Component {
public:
    /// Ends the booster, and offers it again.
    void SetInfo() { timeCountDown->Reset(); }
    void OnUse();
    /// Asks for the ad, unless the booster is running.
    void CheckBooster();
    /// Switches it on without an ad.
    void UseBoosterForTime(float time);
    /// The same, as the prison's reward for a revive.
    void RepleaceRevive();
    void OnCompleted();
    TimeCD& TimeCountDown() const { return *timeCountDown; }

    ::BoosterType BoosterType = BoosterType::none;
    Ref<TimeCD> timeCountDown;
    /// Whether the booster is running.
    bool use = false;

private:
    void OnCreate() override;
    void OnRewarded();
};

} // namespace Lockbreak_reskin

using Lockbreak_reskin::BtnBooster;
using Lockbreak_reskin::TimeCD;
