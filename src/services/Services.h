// The game's doors to the outside. Each is an interface; the providers behind them are the offline
// ones of services/local, which last as long as the engine.
#pragma once

class IAdsService;
class IAnalyticsService;
class IAttributionService;
class IPushService;
class IRemoteConfigService;
class IReviewService;
class SceneObject;

namespace Services {

/// Adds the tracking, remote configuration, ad, review and notification managers below `root`, each
/// on an object of its own and set up from content/tables.
void Build(SceneObject& root);

IAdsService& Ads();
IAnalyticsService& Analytics();
IAttributionService& Attribution();
IPushService& Push();
IRemoteConfigService& RemoteConfig();
IReviewService& Review();

} // namespace Services
