/*
 * Runs the fetch as a chain of callbacks: defaults, fetch, activation on success, then a report to
 * the manager. Each step starts from the answer to the one before it, so the defaults are in place
 * before any fetched value arrives. Each call passes this object as owner, which ends the chain
 * quietly if the module is destroyed meanwhile.
 */
#include "services/remoteconfig/RemoteConfigServiceModule.h"

#include "engine/base/Log.h"
#include "services/Services.h"
#include "services/remoteconfig/RemoteConfigManager.h"

namespace Quoril::RemoteConfig {

RemoteConfigServiceModule::RemoteConfigServiceModule(RemoteConfigManager& manager)
    : service(Services::RemoteConfig()), remoteConfigManager(manager) {}

void RemoteConfigServiceModule::Init() {
    Log::Info("Fetching the remote configuration");
    IRemoteConfigService::Values defaults;
    for (const RemoteConfigEntry& entry : remoteConfigManager.remoteConfigData.RemoteConfigList) {
        // With a repeated key, emplace keeps the first entry of the list.
        defaults.emplace(entry.key, entry.value);
    }
    service.SetDefaults(std::move(defaults), *this, [this] {
        Log::Info("RemoteConfig configured and ready!");
        service.Fetch(*this, [this](FetchResult result) { OnFetched(result); });
    });
}

void RemoteConfigServiceModule::OnFetched(FetchResult result) {
    switch (result.outcome) {
    case FetchOutcome::Success:
        Log::Info("Fetch completed successfully!");
        // Returns here because success is reported only after the activation has answered; the
        // other outcomes fall through to Finish(false).
        return service.Activate(*this, [this, result] {
            Log::Info("Remote data loaded and ready (last fetch time {0}).", result.time);
            Finish(true);
        });
    case FetchOutcome::Error:
        Log::Info("Fetch encountered an error.");
        Log::Info("Fetch failed for unknown reason");
        break;
    case FetchOutcome::Throttled:
        Log::Info("Fetch encountered an error.");
        Log::Info("Fetch throttled until {}", result.time);
        break;
    case FetchOutcome::Pending: Log::Info("Latest Fetch call still pending."); break;
    case FetchOutcome::Cancelled: Log::Info("Fetch canceled."); break;
    }
    Finish(false);
}

void RemoteConfigServiceModule::Finish(bool isSuccess) {
    // Set before the call below, so whatever that call runs already sees FetchFinish.
    remoteConfigManager.FetchStatus = RemoteFetchStatus::FetchFinish;
    remoteConfigManager.OnRemoteConfigFetched(isSuccess);
}

} // namespace Quoril::RemoteConfig
