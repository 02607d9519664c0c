/*
 * Defines the interface through which the tracking manager drives its analytics back ends, so that
 * one call can be sent to each of them in the same form.
 */
#pragma once

#include <cstdint>

#include "services/tracking/AnalyticsService.h"

namespace Quoril::Tracking {

enum class TrackerType : std::uint8_t { AnalyticsService, SecondaryAnalytics };

/// One analytics back end.
class ITracker {
public:
    // Needed because the manager owns its trackers through pointers to this base class and
    // destroys them that way.
    virtual ~ITracker() = default;

    virtual void Init() = 0;
    virtual void TrackScreen(std::string_view screen) = 0;
    virtual void TrackEvent(std::string_view eventName, const AnalyticsParameters& parameters) = 0;
    virtual void TrackUserProperty(std::string_view propertyName, std::string_view propertyValue) = 0;
    virtual void SetCollectDataEnabled(bool isEnabled) = 0;
    virtual void TrackLevelStart(int level) = 0;
    virtual void TrackLevelCompleted(int level, int playTime) = 0;
    virtual void TrackLevelFail(int level, int playTime) = 0;
};

} // namespace Quoril::Tracking

using Quoril::Tracking::ITracker;
using Quoril::Tracking::TrackerType;
