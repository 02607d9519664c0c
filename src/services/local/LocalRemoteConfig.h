#pragma once

#include <optional>

#include "services/remoteconfig/RemoteConfigService.h"

/// Fetches from remote_config.json in the data folder: one object whose members are texts, numbers or
/// booleans. No file is a fetch of no values; a malformed one is a failed fetch.
class LocalRemoteConfig final : public IRemoteConfigService {
public:
    void SetDefaults(Values values, const Tracked& owner, std::function<void()> done) override;
    void Fetch(const Tracked& owner, std::function<void(FetchResult)> done) override;
    void Activate(const Tracked& owner, std::function<void()> done) override;

    int GetInt(const std::string& key) const override;
    bool GetBool(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;

private:
    template <class T> T Get(const std::string& key, std::optional<T> (*parse)(std::string_view)) const;

    Values defaults, fetched, active;
};
