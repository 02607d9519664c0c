/*
 * Turns tracker calls into analytics events and user properties. The constructor asks for the
 * service's dependencies, and the answer opens the gate that TrackEvent and TrackUserProperty
 * check. Screen and level calls go through TrackEvent, so they are gated too.
 */
#include "services/tracking/AnalyticsServiceTracker.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "services/Services.h"
#include "services/tracking/TrackingManager.h"

namespace Quoril::Tracking {

AnalyticsServiceTracker::AnalyticsServiceTracker() {
    Services::Analytics().CheckDependencies(*this, [this](DependencyStatus status) {
        // Any other status leaves isAvailable false for the life of this tracker, since the
        // question is asked only here.
        if (status != DependencyStatus::Available) {
            return Log::Error("The analytics service's dependencies were not resolved: {}", EnumName(status));
        }
        Log::Info("The analytics service is initialised");
        isAvailable = true;
        TrackingManager::Instance->analyticsReady = true;
    });
}

void AnalyticsServiceTracker::TrackScreen(std::string_view screen) {
    TrackEvent(IAnalyticsService::kScreenViewEvent, {{IAnalyticsService::kScreenNameParameter, screen}});
}

void AnalyticsServiceTracker::TrackEvent(std::string_view eventName, const AnalyticsParameters& parameters) {
    if (isAvailable) Services::Analytics().LogEvent(eventName, parameters);
}

void AnalyticsServiceTracker::TrackUserProperty(std::string_view propertyName, std::string_view propertyValue) {
    if (isAvailable) Services::Analytics().SetUserProperty(propertyName, propertyValue);
}

void AnalyticsServiceTracker::TrackLevelStart(int level) {
    // The level travels as text, here and in TrackLevelEnd, while play_time stays an int; changing
    // either changes the parameter's type in the events.
    TrackEvent("play_level", {{"level", std::to_string(level)}});
}

void AnalyticsServiceTracker::TrackLevelEnd(std::string_view eventName, int level, int playTime) {
    TrackEvent(eventName, {{"level", std::to_string(level)}, {"play_time", playTime}});
}

} // namespace Quoril::Tracking
