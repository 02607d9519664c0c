#pragma once

#include <memory>

#include "framework/core/Singleton.h"
#include "services/ads/IAdsModule.h"

class ContentNode;

namespace TZK::Ads {

/// The game's only door to advertising. A request that a rule refuses, or that finds no ad, is dropped
/// without a word, and its callback never runs. While a full-screen ad is up the engine is suspended.
class AdManager final : public SerializedSingleton<AdManager> {
public:
    static constexpr SingletonAttribute kSingleton{"AdManger", true};

    /// Takes the settings from a table; call it before the manager wakes.
    void Read(const ContentNode& table);

    /// An interstitial's callback runs when it closes, a rewarded ad's when the reward is earned. With no
    /// rewarded ad at hand, an interstitial stands in for it.
    void Show(AdsType adsType, AdCallback callback = {}, std::string_view placement = {});
    /// Only the banner and the medium rectangle can be hidden.
    void Hide(AdsType adsType) { Module().Hide(adsType); }

    /// `skip` is never called.
    void ShowRewardedVideo(AdCallback complete, AdCallback skip = {}, std::string_view placement = {});
    void ShowInterstitialAds(std::string_view placement) { Show(AdsType::Interstitial, {}, placement); }
    /// An interstitial that heeds neither the interval nor the fake switch.
    void ShowInterNow(std::string_view placement) { Module().ShowAds(AdsType::Interstitial, {}, placement); }
    /// The app-open ad of the start, which does not heed the fake switch.
    void ShowAdsOpenFirt() { Module().ShowAds(AdsType::AppOpen, {}, ""); }

    bool IsLoaded(AdsType adsType) const { return Module().IsLoaded(adsType); }
    void LoadAd(AdsType adsType) { Module().LoadAd(adsType); }
    /// Starts loading every kind but the app-open ad, which loads by itself.
    void InitAdsInGame(bool hasShowBanner);

    void UpdatePositionBanner(ScreenAnchor anchor);
    void UpdatePositionMREC(MRECPos position);
    /// A faked kind is not shown; a faked rewarded ad rewards at once.
    void OnFake(bool fakeBanner, bool fakeInter, bool fakeOpenApp, bool fakeReward);
    /// Whether the interval lets an interstitial through now.
    bool CheckTimeShowInter() const;

    // For the views.
    void IsShowingAds(bool value) { isShowingAds = value; }
    void ReseLastShowIntervalInterFromInter() { lastTimeShowInter = Time::UnixNow(); }
    void ReseLastShowIntervalInterFromReward() { lastTimeShowReward = Time::UnixNow(); }
    /// Raises AdsRevPaidEvent.
    void OnAdsRevPaid(const AdImpression& impression, const std::string& unitId, AdsType adsType);
    /// The same, and reports the impression to analytics.
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdImpression& impression, AdsType adsType);

    void OnAppPause(bool paused) override;

    bool isFakeBanner = false;
    bool isFakeInter = false;
    bool isFakeOpenApp = false;
    bool isFakeReward = false;
    AdsNetworkConfig adsNetworkConfig;
    AdsConfig adsConfig;
    AdUnitIds AndroidUnitId;
    AdUnitIds IOSUnitId;
    const AdUnitIds& IosUnitId() const { return IOSUnitId; }
    /// Whether an interstitial or a rewarded ad is on the screen.
    bool isShowingAds = false;

private:
    void Init() override;
    void OnUpdate() override;
    IAdsModule& Module() const;

    std::unique_ptr<IAdsModule> _adsModule;
    double lastTimeShowInter = 0;
    double lastTimeShowReward = 0;
    double lastTimeCheck = 0;
};

} // namespace TZK::Ads

using TZK::Ads::AdManager;
