#pragma once

#include <memory>

#include "framework/core/Singleton.h"
#include "services/tracking/ITracker.h"

namespace Quoril::Tracking {

/// Passes analytics to every configured back end. What is sent before they are ready is lost.
/// It wakes before everything else, and switches the game's log off.
class TrackingManager final : public Singleton<TrackingManager> {
public:
    static constexpr SingletonAttribute kSingleton{"TrackingManager", true};
    int ExecutionOrder() const override { return -5000; }

    static void TrackEvent(std::string_view eventName, const AnalyticsParameters& parameters = {});
    // Each value is a text, an int or a float, and keeps its type.
    template <class A> static void TrackEvent(std::string_view eventName, std::string_view name, const A& value) {
        TrackEvent(eventName, {{name, value}});
    }
    template <class A, class B>
    static void TrackEvent(std::string_view eventName, std::string_view name1, const A& value1, std::string_view name2,
                           const B& value2) {
        TrackEvent(eventName, {{name1, value1}, {name2, value2}});
    }
    template <class A, class B, class C>
    static void TrackEvent(std::string_view eventName, std::string_view name1, const A& value1, std::string_view name2,
                           const B& value2, std::string_view name3, const C& value3) {
        TrackEvent(eventName, {{name1, value1}, {name2, value2}, {name3, value3}});
    }

    static void TrackScreen(std::string_view screen);
    static void TrackUserProperty(std::string_view propertyName, std::string_view propertyValue);
    static void TrackLevelStart(int level);
    static void TrackLevelCompleted(int level, int playTime);
    static void TrackLevelFail(int level, int playTime);

    /// The master switch, on until told otherwise.
    static bool CanCollectUserData();
    static void SetEnableUserDataCollected(bool isEnabled);

    /// The back ends to create.
    std::vector<TrackerType> trackerTypes;
    /// Set once the analytics service has reported itself available.
    bool analyticsReady = false;

private:
    void Init() override;
    template <class Method, class... Args> static void Send(Method method, const Args&... args);

    std::vector<std::unique_ptr<ITracker>> trackers;
};

} // namespace Quoril::Tracking

using Quoril::Tracking::TrackingManager;
