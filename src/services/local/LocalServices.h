// How the offline providers behave. Tests and tools change it at any time; the game never does.
#pragma once

#include <functional>
#include <limits>
#include <string_view>

#include "engine/base/Signal.h"
#include "services/tracking/AnalyticsService.h"

/// What becomes of full-screen ads.
enum class AdOutcome {
    Manual, ///< Left to whoever holds the device.
    Watch,  ///< Watched to the end, then closed.
    Skip,   ///< Closed early, without a reward.
    None,   ///< Never filled, the banner and the rectangle neither.
    Fail,   ///< Loaded, but failing to display.
};

/// How a provider answers one kind of call.
struct ServiceAnswer {
    static constexpr float kNever = std::numeric_limits<float>::infinity();

    /// Seconds of the device's time.
    float delay = 0.05f;
    bool fails = false;
};

struct LocalServices {
    static LocalServices& Get();

    AdOutcome ads = AdOutcome::Manual;
    ServiceAnswer adLoad;
    ServiceAnswer analyticsCheck;
    ServiceAnswer configFetch;
    ServiceAnswer reviewRequest;
    ServiceAnswer reviewLaunch;

    /// Every line of the analytics file, also in a run that has no data folder.
    Signal<std::string_view, const AnalyticsParameters&> onAnalytics;
    /// Call it to deliver a push message.
    Signal<const std::string&> pushMessage;
};

/// Runs a provider's answer in Phase::Services, `seconds` of the device's time from now, unless `owner`
/// is gone by then. Answers that are due together come in the order asked.
void AnswerLater(const Tracked& owner, float seconds, std::function<void()> answer);
