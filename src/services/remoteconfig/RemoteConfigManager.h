#pragma once

#include <memory>

#include "framework/core/EventManager.h"
#include "framework/core/Singleton.h"
#include "services/remoteconfig/RemoteConfigData.h"
#include "services/remoteconfig/RemoteConfigServiceModule.h"

namespace Quoril::RemoteConfig {

enum class RemoteFetchStatus { NotFetch, Fetching, FetchFinish };

/// Nothing raises this: watch RemoteConfigManager::isFetchSuccess.
struct RemoteConfigFetched : GameEvent {
    bool IsSuccess = false;
};

/// Fetches the remote parameters once, as soon as analytics is ready.
class RemoteConfigManager final : public Singleton<RemoteConfigManager> {
public:
    static constexpr SingletonAttribute kSingleton{"RemoteConfigManager", true};
    int ExecutionOrder() const override { return -4999; }

    /// A key that holds no value of that type logs an error and gives 0, false or no text.
    int GetInt(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    std::string GetString(const std::string& key) const;

    /// The service's current value, which is also logged. Only once a fetch has started.
    int GetAndTrackInt(const std::string& key) const;
    bool GetAndTrackBool(const std::string& key) const;
    std::string GetAndTrackString(const std::string& key) const;

    void OnRemoteConfigFetched(bool isSuccess);

    RemoteConfigData remoteConfigData;
    RemoteFetchStatus FetchStatus = RemoteFetchStatus::NotFetch;
    /// Whether the fetch is over, however it went.
    bool isFetchSuccess = false;

private:
    void Init() override { StartSequence(Fetch()); }
    Sequence Fetch();
    const IRemoteConfig& Module() const;

    std::unique_ptr<IRemoteConfig> remoteConfigModule;
};

} // namespace Quoril::RemoteConfig

using Quoril::RemoteConfig::RemoteConfigFetched;
using Quoril::RemoteConfig::RemoteConfigManager;
using Quoril::RemoteConfig::RemoteFetchStatus;
