/*
 * Decides whether an ad request may go ahead and passes those that may to the ad module. Read must
 * come first, since Init hands the unit ids and extras to the module it creates. Requests then go
 * through Show, which applies the fake switches, the interval and the showing flag. The views
 * report back through the header's setters, and the times they store there feed the interval
 * check.
 */
#include "services/ads/AdManager.h"

#include "engine/base/Content.h"
#include "services/Services.h"
#include "services/ads/AdsService.h"
#include "services/ads/MediationAdsModule.h"
#include "services/tracking/TrackingManager.h"

namespace TZK::Ads {
namespace {

// Serves both as the upper bound of the configured times and as the head start given in Init.
constexpr float kSecondsPerDay = 86400;

AdsConfig ReadConfig(const ContentNode& node) {
    const auto seconds = [&](std::string_view key) { return node[key].Within(0.0f, kSecondsPerDay); };
    return {.isTestAds = node["isTestAds"].As<bool>(),
            .checkLoadAdsInterval = seconds("checkLoadAdsInterval"),
            .checkReloadAdsInterval = seconds("checkReloadAdsInterval"),
            .bannerPosition = node["bannerPosition"].As<ScreenAnchor>(),
            .shouldShowBanner = node["shouldShowBanner"].As<bool>(),
            .isAdaptiveBanner = node["isAdaptiveBanner"].As<bool>(),
            .bannerBackgroundColor = node["bannerBackgroundColor"].As<Color>(),
            .shouldShowAppOpen = node["shouldShowAppOpen"].As<bool>(),
            .shouldShowMREC = node["shouldShowMREC"].As<bool>(),
            .mrecPosition = node["mrecPosition"].As<MRECPos>(),
            .shouldShowInter = node["shouldShowInter"].As<bool>(),
            .interAdsIntervalTime = seconds("interAdsIntervalTime"),
            .isShowInterWhenNoReward = node["isShowInterWhenNoReward"].As<bool>()};
}

AdUnitIds ReadUnitIds(const ContentNode& node) {
    AdUnitIds ids;
    // Every ad type is looked up under its enumerator's name, so a new AdsType also needs an entry
    // in both unit id tables.
    for (const AdsType type : EnumValues<AdsType>()) ids[type] = node[EnumName(type)].As<std::string>();
    return ids;
}

} // namespace

void AdManager::Read(const ContentNode& table) {
    const ContentNode network = table["adsNetworkConfig"];
    adsNetworkConfig = {network["adsModule"].As<AdsModuleType>(), network["extras"].AsList<std::string>()};
    // Checked while reading, so that an empty list is reported against the table rather than met
    // later by the module.
    if (adsNetworkConfig.extras.empty()) network["extras"].Fail("must begin with the service's key");
    adsConfig = ReadConfig(table["adsConfig"]);
    AndroidUnitId = ReadUnitIds(table["AndroidUnitId"]);
    IOSUnitId = ReadUnitIds(table["IOSUnitId"]);
}

void AdManager::Init() {
    // With any other module type _adsModule stays null: OnUpdate then does nothing, and calls that
    // go through Module throw.
    if (adsNetworkConfig.adsModule == AdsModuleType::MainNetwork) {
        _adsModule = std::make_unique<MediationAdsModule>();
        _adsModule->Init(*this, AndroidUnitId, IOSUnitId, adsNetworkConfig.extras);
    }
    lastTimeCheck = Time::UnixNow();
    // Dating both ads a day back lets the first interstitial through at once, since
    // interAdsIntervalTime is at most a day: 86400 seconds have passed on paper.
    lastTimeShowInter = lastTimeShowReward = lastTimeCheck - kSecondsPerDay;
}

IAdsModule& AdManager::Module() const {
    if (!_adsModule) throw std::logic_error("the configured ad network has no module");
    return *_adsModule;
}

void AdManager::OnUpdate() {
    // The null test comes first because updates also run when no module was made.
    if (!_adsModule || Time::UnixNow() - lastTimeCheck < adsConfig.checkLoadAdsInterval) return;
    _adsModule->Update();
    // The clock is read again, so the next wait counts from the end of the module's update.
    lastTimeCheck = Time::UnixNow();
}

void AdManager::OnAppPause(bool paused) {
    // Coming back to the foreground asks for an app-open ad. The isShowingAds test in Show keeps
    // it from opening over an interstitial or rewarded ad.
    if (!paused) Show(AdsType::AppOpen);
}

void AdManager::Show(AdsType adsType, AdCallback callback, std::string_view placement) {
    switch (adsType) {
    case AdsType::Banner:
        if (isFakeBanner) return;
        break;
    case AdsType::Interstitial:
        // Returning here drops the callback, so a caller must not rely on it to carry the game
        // forward.
        if (isFakeInter || !CheckTimeShowInter()) return;
        break;
    case AdsType::Rewarded:
        // The reward is granted at once, without touching the module. An empty callback does
        // nothing.
        if (isFakeReward) return callback();
        if (!IsLoaded(AdsType::Rewarded)) adsType = AdsType::Interstitial;
        break;
    case AdsType::AppOpen:
        if (isFakeOpenApp || !adsConfig.shouldShowAppOpen || isShowingAds) return;
        break;
    case AdsType::MREC: break;
    }
    Module().ShowAds(adsType, std::move(callback), placement);
}

void AdManager::ShowRewardedVideo(AdCallback complete, AdCallback, std::string_view placement) {
    Show(AdsType::Rewarded, std::move(complete), placement);
}

bool AdManager::CheckTimeShowInter() const {
    // Counts from the later of the two ads. With an interval of 30, an interstitial at 100 and a
    // rewarded ad at 120, a request at 140 is refused and one at 150 passes.
    return Time::UnixNow() - std::max(lastTimeShowInter, lastTimeShowReward) >= adsConfig.interAdsIntervalTime;
}

void AdManager::InitAdsInGame(bool hasShowBanner) {
    for (const AdsType type : {AdsType::Banner, AdsType::Interstitial, AdsType::Rewarded}) LoadAd(type);
    if (adsConfig.shouldShowMREC) LoadAd(AdsType::MREC);
    if (hasShowBanner) Show(AdsType::Banner);
}

void AdManager::UpdatePositionBanner(ScreenAnchor anchor) {
    // Stored before the call, because the module is told only that the position changed and is not
    // given the new value.
    adsConfig.bannerPosition = anchor;
    Module().UpdateBannerPosition();
}

void AdManager::UpdatePositionMREC(MRECPos position) {
    adsConfig.mrecPosition = position;
    Module().UpdateMRECPosition();
}

void AdManager::OnFake(bool fakeBanner, bool fakeInter, bool fakeOpenApp, bool fakeReward) {
    isFakeBanner = fakeBanner;
    isFakeInter = fakeInter;
    isFakeOpenApp = fakeOpenApp;
    isFakeReward = fakeReward;
    // Switching the fake on also takes down a banner already showing. Switching it off brings
    // nothing back; that needs another Show.
    if (isFakeBanner) Hide(AdsType::Banner);
}

void AdManager::OnAdsRevPaid(const AdImpression& impression, const std::string& unitId, AdsType adsType) {
    EventManager::Instance().Raise(AdsRevPaidEvent{.info = impression, .adsType = adsType, .adUnitId = unitId});
}

void AdManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const AdImpression& impression, AdsType adsType) {
    OnAdsRevPaid(impression, adUnitId, adsType);
    // The report names the unit from the impression itself, while the adUnitId argument travels
    // only in the event raised above.
    TrackingManager::TrackEvent("custom_ad_impression", {{"ad_platform", Services::Ads().Name()},
                                                         {"ad_source", impression.networkName},
                                                         {"ad_unit_name", impression.adUnitIdentifier},
                                                         {"ad_format", impression.adFormat},
                                                         {"ad_creative", impression.creativeIdentifier},
                                                         {"country", Services::Ads().CountryCode()},
                                                         {"value", impression.revenue},
                                                         {"currency", "USD"}});
}

} // namespace TZK::Ads
