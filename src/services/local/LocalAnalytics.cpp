/*
 * Turns each event into one line of JSON, appends it to a file in the data folder and then passes
 * the event to LocalServices::onAnalytics. User properties and ad revenue are wrapped as events
 * and take the same path through LogEvent. The file is opened anew for each line, so no handle is
 * kept between calls.
 */
#include "services/local/LocalAnalytics.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/scene/Engine.h"
#include "services/local/LocalServices.h"

namespace {

std::string LineOf(std::string_view name, const AnalyticsParameters& parameters) {
    using Json = nlohmann::ordered_json;
    // The ordered type keeps members as inserted. An event "level_up" with level 3 gives
    // {"event":"level_up","params":{"level":3}}; numbers stay numbers. If a parameter name
    // repeats, the last value wins.
    Json line{{"event", name}, {"params", Json::object()}};
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { line["params"][parameter.name] = value; }, parameter.value);
    }
    // The indent of -1 keeps the object on one line. Text that is not valid UTF-8 gets replacement
    // characters; the default handler would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

void Append(const std::filesystem::path& folder, const std::string& line) {
    const std::filesystem::path file = folder / "analytics.jsonl";
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        // The size cannot be read when there is no file yet, so the folder is made here. Success
        // clears `error`, which lets the write below go ahead.
        std::filesystem::create_directories(folder, error);
    } else if (size + line.size() > LocalAnalytics::kRollOverBytes) {
        // A file of 999,990 bytes and a line of 20 would pass the limit, so the file is moved
        // aside first, replacing the previous old one.
        std::filesystem::rename(file, folder / "analytics.old.jsonl", error);
    }
    if (!error) std::ofstream(file, std::ios::app | std::ios::binary) << line;
}

} // namespace

void LocalAnalytics::CheckDependencies(const Tracked& owner, std::function<void(DependencyStatus)> answer) {
    const ServiceAnswer how = LocalServices::Get().analyticsCheck;
    AnswerLater(owner, how.delay,
                [=] { answer(how.fails ? DependencyStatus::Unavailable : DependencyStatus::Available); });
}

void LocalAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    const std::string& folder = Engine::Get().Settings().dataDir;
    if (!folder.empty()) Append(folder, LineOf(name, parameters));
    LocalServices::Get().onAnalytics(name, parameters);
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    LogEvent("user_property", {{name, value}});
}

void LocalAnalytics::LogAdRevenue(const AdRevenue& record) {
    LogEvent("ad_revenue", {{"mediation_network", record.mediationNetwork},
                            {"currency", record.currency},
                            {"revenue", record.revenue},
                            {"ad_unit", record.adUnit},
                            {"network", record.network},
                            {"placement", record.placement}});
}
