#pragma once

#include "services/tracking/ITracker.h"

namespace Quoril::Tracking {

/// Speaks to the analytics service, and drops every call until that has reported itself available.
class AnalyticsServiceTracker final : public ITracker, public Tracked {
public:
    AnalyticsServiceTracker();

    void Init() override {}
    void TrackScreen(std::string_view screen) override;
    void TrackEvent(std::string_view eventName, const AnalyticsParameters& parameters) override;
    void TrackUserProperty(std::string_view propertyName, std::string_view propertyValue) override;
    /// The manager's master switch already stops every call.
    void SetCollectDataEnabled(bool) override {}
    void TrackLevelStart(int level) override;
    void TrackLevelCompleted(int level, int playTime) override { TrackLevelEnd("finish_level", level, playTime); }
    void TrackLevelFail(int level, int playTime) override { TrackLevelEnd("fail_level", level, playTime); }

private:
    void TrackLevelEnd(std::string_view eventName, int level, int playTime);

    bool isAvailable = false;
};

} // namespace Quoril::Tracking
