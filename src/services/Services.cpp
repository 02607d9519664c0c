/*
 * Creates the service managers under one root and hands out the providers behind the service
 * interfaces. Build reads the content tables and passes each manager its settings as it is added.
 * The accessors below it are independent of that and simply return the local provider as its
 * interface, so callers never name a concrete class.
 */
#include "services/Services.h"

#include "engine/base/Content.h"
#include "engine/base/Local.h"
#include "engine/scene/ObjectTemplate.h"
#include "services/ads/AdManager.h"
#include "services/extend/AppReviewManager.h"
#include "services/extend/NotificationManager.h"
#include "services/local/LocalAds.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalRemoteConfig.h"
#include "services/local/LocalStorefront.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "services/tracking/TrackingManager.h"

namespace Services {
namespace {

// The child object takes its name from the manager's own kSingleton. The returned reference lets
// Build configure the manager in the same statement.
template <class Manager> Manager& AddManager(SceneObject& root) {
    return root.AddChild(std::string(Manager::kSingleton.Name)).template Add<Manager>();
}

} // namespace

void Build(SceneObject& root) {
    // Held until the function returns, so every manager is added and given its settings within
    // this scope. AdManager, for one, must be read before it wakes.
    const BuildScope scope;
    const ContentNode table = ContentNode::Load("tables/services.json");
    AddManager<TrackingManager>(root).trackerTypes = table["trackerTypes"].AsList<TrackerType>();
    AddManager<RemoteConfigManager>(root).remoteConfigData = RemoteConfigData::Read(table["remoteConfig"]);
    AddManager<AdManager>(root).Read(ContentNode::Load("tables/ads.json"));
    AppReviewManager& review = AddManager<AppReviewManager>(root);
    review.storeAddress = table["storeAddress"].As<std::string>();
    review.applicationId = table["applicationId"].As<std::string>();
    AddManager<NotificationManager>(root);
}

IAdsService& Ads() { return Local<LocalAds>(); }
IAnalyticsService& Analytics() { return Local<LocalAnalytics>(); }
// Analytics and attribution share LocalAnalytics, which implements both interfaces.
IAttributionService& Attribution() { return Local<LocalAnalytics>(); }
IPushService& Push() { return Local<LocalPush>(); }
IRemoteConfigService& RemoteConfig() { return Local<LocalRemoteConfig>(); }
IReviewService& Review() { return Local<LocalReview>(); }

} // namespace Services
