#pragma once

#include "services/tracking/AnalyticsService.h"

/// Writes events, user properties ("user_property") and ad revenue ("ad_revenue") to analytics.jsonl in
/// the data folder, one a line. A full file becomes analytics.old.jsonl. What cannot be written is dropped.
class LocalAnalytics final : public IAnalyticsService, public IAttributionService {
public:
    static constexpr std::size_t kRollOverBytes = 1'000'000;

    void CheckDependencies(const Tracked& owner, std::function<void(DependencyStatus)> answer) override;
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogAdRevenue(const AdRevenue& record) override;
};
