#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Ref.h"

/// A name with a text, a whole number or a decimal number.
struct AnalyticsParameter {
    using Value = std::variant<std::string, int, double>;

    AnalyticsParameter(std::string_view name, std::string_view text) : name(name), value(std::string(text)) {}
    AnalyticsParameter(std::string_view name, int number) : name(name), value(number) {}
    AnalyticsParameter(std::string_view name, double number) : name(name), value(number) {}

    std::string name;
    Value value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

enum class DependencyStatus { Available, Unavailable };

class IAnalyticsService {
public:
    static constexpr std::string_view kScreenViewEvent = "screen_view";
    static constexpr std::string_view kScreenNameParameter = "screen_name";

    virtual ~IAnalyticsService() = default;
    /// Answers in a later frame, unless `owner` is gone by then.
    virtual void CheckDependencies(const Tracked& owner, std::function<void(DependencyStatus)> answer) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

/// What one ad impression earned.
struct AdRevenue {
    std::string mediationNetwork;
    std::string currency;
    double revenue = 0;
    std::string adUnit;
    std::string network;
    std::string placement;
};

/// Reached through Services::Attribution().
class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    virtual void LogAdRevenue(const AdRevenue& record) = 0;
};
