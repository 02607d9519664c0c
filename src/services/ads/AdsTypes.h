#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "framework/core/EventManager.h"

namespace TZK::Ads {

enum class AdsType : std::uint8_t { Banner, Interstitial, Rewarded, AppOpen, MREC };
enum class AdsModuleType : std::uint8_t { MainNetwork, AltNetwork };

// clang-format off
enum class ScreenAnchor {
    TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight,
};

/// Where the medium rectangle goes. The four with a doubled Center lie halfway between the middle and an edge.
enum class MRECPos {
    TopCenter, BottomCenter, CenterLeft, CenterRigh, Centered,
    TopCenterCenter, BottomCenterCenter, CenterCenterLeft, CenterCenterRigh,
    TopLeft, TopRight, BottomLeft, BottomRight,
};
// clang-format on

using AdUnitIds = std::map<AdsType, std::string>;

struct AdsNetworkConfig {
    AdsModuleType adsModule = AdsModuleType::MainNetwork;
    /// The first is the mediation service's key.
    std::vector<std::string> extras;
};

/// Times are seconds.
struct AdsConfig {
    /// Opens the service's debugger.
    bool isTestAds = false;
    /// How often the full-screen views are asked to load what they lack.
    float checkLoadAdsInterval = 0;
    /// How long a load may go unanswered before it is asked for again.
    float checkReloadAdsInterval = 7;
    ScreenAnchor bannerPosition = ScreenAnchor::TopLeft;
    bool shouldShowBanner = false;
    bool isAdaptiveBanner = false;
    Color bannerBackgroundColor = kClear;
    bool shouldShowAppOpen = false;
    bool shouldShowMREC = false;
    MRECPos mrecPosition = MRECPos::TopCenter;
    bool shouldShowInter = false;
    /// The least time between the end of an interstitial or rewarded ad and the next interstitial.
    float interAdsIntervalTime = 0;
    /// Loads interstitials even without shouldShowInter, to stand in for rewarded ads.
    bool isShowInterWhenNoReward = false;
};

/// The service's record of one shown ad.
struct AdImpression {
    double revenue = 0;
    std::string networkName;
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string creativeIdentifier;
    std::string placement;
};

struct AdsRevPaidEvent : GameEvent {
    AdImpression info;
    AdsType adsType = AdsType::Banner;
    std::string adUnitId;
};

/// What follows an ad, unless its owner is gone by then: `{*this, [this] { Revive(); }}`, or `{}` for nothing.
class AdCallback {
public:
    AdCallback() = default;
    AdCallback(std::nullptr_t) {}
    AdCallback(const Tracked& owner, std::function<void()> step) : owner(owner.Identity()), step(std::move(step)) {}

    void operator()() const {
        if (step && owner.IsAlive()) step();
    }

private:
    TrackedId owner;
    std::function<void()> step;
};

} // namespace TZK::Ads

using TZK::Ads::AdCallback;
using TZK::Ads::AdImpression;
using TZK::Ads::AdsConfig;
using TZK::Ads::AdsModuleType;
using TZK::Ads::AdsNetworkConfig;
using TZK::Ads::AdsRevPaidEvent;
using TZK::Ads::AdsType;
using TZK::Ads::MRECPos;
using TZK::Ads::ScreenAnchor;
