/*
 * Runs the remote configuration from defaults to fetched values. Fetch waits for analytics, loads
 * the defaults and, if fetching is on, starts a module; OnRemoteConfigFetched then copies the
 * module's values over the defaults. GetInt, GetBool and GetString read only the stored
 * dictionary, whereas the GetAndTrack methods ask the module and log what it gives.
 */
#include "services/remoteconfig/RemoteConfigManager.h"

#include "engine/base/Log.h"
#include "services/tracking/TrackingManager.h"

namespace Quoril::RemoteConfig {
namespace {

// A value of another type counts as missing: GetInt on a BOOL entry logs the error and gives 0.
// Before SetDefaultValue has run, every key is missing.
template <class T> T Lookup(const RemoteConfigData& data, const std::string& key) {
    const auto found = data.RemoteConfigDict.find(key);
    if (found != data.RemoteConfigDict.end() && std::holds_alternative<T>(found->second)) {
        return std::get<T>(found->second);
    }
    Log::Error("REMOTE CONFIG : cannot find parameter : {}", key);
    return {};
}

template <class T> T Logged(const std::string& key, T value) {
    Log::Info("<color=cyan>{0} = {1}</color>", key, value);
    return value;
}

} // namespace

Sequence RemoteConfigManager::Fetch() {
    // The instance is tested first, as it may not exist yet when the wait begins.
    co_await Until([] { return TrackingManager::Instance && TrackingManager::Instance->analyticsReady; });
    remoteConfigData.SetDefaultValue();
    if (remoteConfigData.isGetRemoteConfig) {
        FetchStatus = RemoteFetchStatus::Fetching;
        // Stored before Init, so that Module() already finds it should a result come in while Init
        // is running.
        remoteConfigModule = std::make_unique<RemoteConfigServiceModule>(*this);
        remoteConfigModule->Init();
    } else {
        // Without a fetch the defaults are final and the state is finished at once. No module is
        // made, so the GetAndTrack methods throw in this case.
        FetchStatus = RemoteFetchStatus::FetchFinish;
        isFetchSuccess = true;
    }
}

// After a failed fetch the entries keep the values they had, which are the defaults on a first
// fetch.
void RemoteConfigManager::OnRemoteConfigFetched(bool isSuccess) {
    if (isSuccess) {
        for (RemoteConfigEntry& entry : remoteConfigData.RemoteConfigList) {
            // The entry's type picks the getter, and with it the type stored in the dictionary.
            // Lookup depends on that match.
            switch (entry.type) {
            case RemoteConfigType::BOOL: remoteConfigData.Set(entry, GetAndTrackBool(entry.key)); break;
            case RemoteConfigType::INT: remoteConfigData.Set(entry, GetAndTrackInt(entry.key)); break;
            case RemoteConfigType::STRING: remoteConfigData.Set(entry, GetAndTrackString(entry.key)); break;
            }
        }
    }
    isFetchSuccess = true;
    Log::Info("RemoteConfig Fetched True");
}

const IRemoteConfig& RemoteConfigManager::Module() const {
    // Reached when Fetch has not yet got past its wait, or when fetching is turned off.
    if (!remoteConfigModule) throw std::logic_error("the remote configuration is not being fetched");
    return *remoteConfigModule;
}

int RemoteConfigManager::GetInt(const std::string& key) const { return Lookup<int>(remoteConfigData, key); }
bool RemoteConfigManager::GetBool(const std::string& key) const { return Lookup<bool>(remoteConfigData, key); }

std::string RemoteConfigManager::GetString(const std::string& key) const {
    return Lookup<std::string>(remoteConfigData, key);
}

// Returns the module's value without storing it; OnRemoteConfigFetched does the storing.
int RemoteConfigManager::GetAndTrackInt(const std::string& key) const { return Logged(key, Module().GetIntValue(key)); }

bool RemoteConfigManager::GetAndTrackBool(const std::string& key) const {
    return Logged(key, Module().GetBoolValue(key));
}

std::string RemoteConfigManager::GetAndTrackString(const std::string& key) const {
    return Logged(key, Module().GetStringValue(key));
}

} // namespace Quoril::RemoteConfig
