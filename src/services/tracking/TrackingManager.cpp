/*
 * Creates the configured trackers and fans each static call out to them through Send. Send checks
 * that the manager exists and that consent is given, so callers need no checks of their own. A
 * call that fails either test is dropped, not queued.
 */
#include "services/tracking/TrackingManager.h"

#include "engine/base/Local.h"
#include "engine/base/Log.h"
#include "services/tracking/AnalyticsServiceTracker.h"

namespace Quoril::Tracking {
namespace {

struct Consent {
    bool isGiven = true;
};

} // namespace

void TrackingManager::Init() {
    Log::SetEnabled(false);
    for (const TrackerType type : trackerTypes) {
        // Only AnalyticsService has a tracker to create; another type in the list is passed over.
        if (type != TrackerType::AnalyticsService) continue;
        trackers.emplace_back(std::make_unique<AnalyticsServiceTracker>())->Init();
    }
}

// Takes a pointer to an ITracker method; calling it through the pointer still reaches the override
// of each tracker.
template <class Method, class... Args> void TrackingManager::Send(Method method, const Args&... args) {
    if (!Instance || !CanCollectUserData()) return;
    for (const auto& tracker : Instance->trackers) (*tracker.*method)(args...);
}

void TrackingManager::TrackEvent(std::string_view eventName, const AnalyticsParameters& parameters) {
    Send(&ITracker::TrackEvent, eventName, parameters);
}

void TrackingManager::TrackUserProperty(std::string_view propertyName, std::string_view propertyValue) {
    Send(&ITracker::TrackUserProperty, propertyName, propertyValue);
}

void TrackingManager::TrackScreen(std::string_view screen) { Send(&ITracker::TrackScreen, screen); }
void TrackingManager::TrackLevelStart(int level) { Send(&ITracker::TrackLevelStart, level); }
void TrackingManager::TrackLevelCompleted(int level, int playTime) {
    Send(&ITracker::TrackLevelCompleted, level, playTime);
}
void TrackingManager::TrackLevelFail(int level, int playTime) { Send(&ITracker::TrackLevelFail, level, playTime); }

bool TrackingManager::CanCollectUserData() { return Local<Consent>().isGiven; }

void TrackingManager::SetEnableUserDataCollected(bool isEnabled) {
    // Stored before the check for an instance, so the choice counts even when no manager exists to
    // pass it on.
    Local<Consent>().isGiven = isEnabled;
    if (!Instance) return;
    for (const auto& tracker : Instance->trackers) tracker->SetCollectDataEnabled(isEnabled);
}

} // namespace Quoril::Tracking
