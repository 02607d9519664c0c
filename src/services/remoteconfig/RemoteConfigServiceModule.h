#pragma once

#include "services/remoteconfig/RemoteConfigService.h"

namespace Quoril::RemoteConfig {

class RemoteConfigManager;

/// Where the manager gets its values from.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual void Init() = 0;
    virtual int GetIntValue(const std::string& key) const = 0;
    virtual std::string GetStringValue(const std::string& key) const = 0;
    virtual bool GetBoolValue(const std::string& key) const = 0;
};

/// Hands the service the defaults, fetches, activates, and tells the manager how that went.
class RemoteConfigServiceModule final : public IRemoteConfig, public Tracked {
public:
    explicit RemoteConfigServiceModule(RemoteConfigManager& manager);

    void Init() override;
    int GetIntValue(const std::string& key) const override { return service.GetInt(key); }
    std::string GetStringValue(const std::string& key) const override { return service.GetString(key); }
    bool GetBoolValue(const std::string& key) const override { return service.GetBool(key); }

private:
    void OnFetched(FetchResult result);
    void Finish(bool isSuccess);

    IRemoteConfigService& service;
    RemoteConfigManager& remoteConfigManager;
};

} // namespace Quoril::RemoteConfig
