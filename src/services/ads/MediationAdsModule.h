#pragma once

#include <memory>

#include "services/ads/AdsView.h"
#include "services/ads/IAdsModule.h"

namespace TZK::Ads {

/// Routes each request to the view of its kind. A view is made by the first LoadAd of that kind; until
/// then requests do nothing.
class MediationAdsModule final : public IAdsModule, public Tracked {
public:
    void Init(AdManager& manager, const AdUnitIds& androidUnitIds, const AdUnitIds& iosUnitIds,
              const std::vector<std::string>& others) override;
    void Update() override;
    void UpdateBannerPosition() override;
    void UpdateMRECPosition() override;
    bool IsLoaded(AdsType type) const override;
    void LoadAd(AdsType type) override;
    void ShowAds(AdsType type, AdCallback onCallBack, std::string_view placement) override;
    void Hide(AdsType type) override;

private:
    IAdsView* ViewOf(AdsType type) const;

    Ref<AdManager> adManger;
    AdUnitIds adsUnitIds;
    std::map<AdsType, std::unique_ptr<IAdsView>> adsViews;
};

namespace MediationAdsModuleExtension {
/// The top left corner of a box of that size placed at `mrecPos`, all in density-independent units.
Vec2 GetPositionBannerExtra(MRECPos mrecPos, float width, float height);
/// The service's anchor for that position, or a point where it has none.
AdPlace PlaceOf(MRECPos mrecPos);
} // namespace MediationAdsModuleExtension

} // namespace TZK::Ads
