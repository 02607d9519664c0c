/*
 * Keeps three sets of values: defaults, fetched and active. Fetch reads a file into the fetched
 * set, Activate copies that to the active one, and the getters look in the active set before the
 * defaults. Fetched values therefore have no effect until Activate is called.
 */
#include "services/local/LocalRemoteConfig.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Time.h"
#include "engine/scene/Engine.h"
#include "services/local/LocalServices.h"
#include "services/remoteconfig/RemoteConfigData.h"

namespace {

// No value means a failed fetch, while an empty map is a successful fetch that brought nothing.
std::optional<IRemoteConfigService::Values> ReadValues() {
    const std::filesystem::path folder = Engine::Get().Settings().dataDir;
    const std::filesystem::path file = folder / "remote_config.json";
    IRemoteConfigService::Values values;
    std::error_code error;
    if (folder.empty() || !std::filesystem::exists(file, error)) return values;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;

    const auto json = nlohmann::json::parse(std::ifstream(file), nullptr, /*allow_exceptions=*/false);
    // With exceptions off, malformed text parses to a discarded value, which is not an object and
    // so ends here too, as does a top-level array.
    if (!json.is_object()) return std::nullopt;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) values[key] = value.get<std::string>();
        // Values are kept as text for the parsers: 3 becomes "3" and true becomes "true". A number
        // such as 2.5 is kept as well, but GetInt cannot parse it and turns to the default. Nulls,
        // arrays and nested objects are left out.
        if (value.is_number() || value.is_boolean()) values[key] = value.dump();
    }
    return values;
}

} // namespace

void LocalRemoteConfig::SetDefaults(Values values, const Tracked& owner, std::function<void()> done) {
    defaults = std::move(values);
    AnswerLater(owner, 0, std::move(done));
}

void LocalRemoteConfig::Fetch(const Tracked& owner, std::function<void(FetchResult)> done) {
    const ServiceAnswer how = LocalServices::Get().configFetch;
    AnswerLater(owner, how.delay, [=, this] {
        const std::optional<Values> values = how.fails ? std::nullopt : ReadValues();
        // A failed fetch leaves the earlier fetched values; a successful one replaces the whole
        // set, so keys no longer in the file disappear.
        if (values) fetched = *values;
        done({values ? FetchOutcome::Success : FetchOutcome::Error, Time::UnixNow()});
    });
}

void LocalRemoteConfig::Activate(const Tracked& owner, std::function<void()> done) {
    // Takes effect at once; only `done` waits for the next delivery.
    active = fetched;
    AnswerLater(owner, 0, std::move(done));
}

// A value that does not parse is passed over like a missing one: with "abc" active and "7" as the
// default, GetInt gives 7. If neither serves, the result is 0, false or an empty text.
template <class T> T LocalRemoteConfig::Get(const std::string& key, std::optional<T> (*parse)(std::string_view)) const {
    for (const Values* values : {&active, &defaults}) {
        if (!values->contains(key)) continue;
        if (const std::optional<T> value = parse(values->at(key))) return *value;
    }
    return {};
}

int LocalRemoteConfig::GetInt(const std::string& key) const { return Get(key, Quoril::RemoteConfig::ParseInt); }
bool LocalRemoteConfig::GetBool(const std::string& key) const { return Get(key, Quoril::RemoteConfig::ParseBool); }

std::string LocalRemoteConfig::GetString(const std::string& key) const {
    // The type is spelled out because it cannot be deduced from a lambda; it also lets the lambda
    // convert to the function pointer.
    return Get<std::string>(key, [](std::string_view text) { return std::optional(std::string(text)); });
}
