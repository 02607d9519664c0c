#pragma once

#include <string_view>

#include "services/ads/AdsTypes.h"

namespace TZK::Ads {

class AdManager;

/// The ad manager's link to one ad network.
class IAdsModule {
public:
    virtual ~IAdsModule() = default;

    virtual void Init(AdManager& manager, const AdUnitIds& androidUnitIds, const AdUnitIds& iosUnitIds,
                      const std::vector<std::string>& others) = 0;
    /// Has each full-screen view load an ad if it holds none.
    virtual void Update() = 0;
    virtual void UpdateBannerPosition() = 0;
    virtual void UpdateMRECPosition() = 0;
    virtual bool IsLoaded(AdsType type) const = 0;
    virtual void LoadAd(AdsType type) = 0;
    virtual void ShowAds(AdsType type, AdCallback onCallBack, std::string_view placement) = 0;
    virtual void Hide(AdsType type) = 0;
};

} // namespace TZK::Ads
