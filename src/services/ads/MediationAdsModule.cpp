/*
 * Keeps at most one view for each kind of ad and passes the requests on to it. Init picks the
 * platform's unit ids, listens for the service's start and then starts it; once that is done the
 * app-open view is made, while the other kinds wait for their first LoadAd. ViewOf gives null for
 * a kind that has no view yet, and the other methods check for that. The functions at the end turn
 * a rectangle's position setting into an anchor or a point.
 */
#include "services/ads/MediationAdsModule.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "services/Services.h"
#include "services/ads/AdManager.h"
#include "services/ads/FullScreenViews.h"
#include "services/ads/InlineViews.h"

namespace TZK::Ads {
namespace {

std::unique_ptr<IAdsView> MakeView(AdsType type, AdManager& manager, const std::string& unit) {
    switch (type) {
    case AdsType::Banner: return std::make_unique<BannerView>(manager, unit);
    case AdsType::Interstitial: return std::make_unique<InterstitialView>(manager, unit);
    case AdsType::Rewarded: return std::make_unique<RewardView>(manager, unit);
    case AdsType::AppOpen: return std::make_unique<AOAView>(manager, unit);
    case AdsType::MREC: return std::make_unique<MRECView>(manager, unit);
    }
    // Reached just by a value outside the enum. As the switch has no default, a compiler can warn
    // when a new kind is not handled.
    throw std::logic_error("there is no such kind of ad");
}

} // namespace

void MediationAdsModule::Init(AdManager& manager, const AdUnitIds& androidUnitIds, const AdUnitIds& iosUnitIds,
                              const std::vector<std::string>& others) {
    adManger = manager;
    adsUnitIds = Device::Platform() == DevicePlatform::Ios ? iosUnitIds : androidUnitIds;
    // Connected before Initialize, so the signal isn't missed even if it is raised during that
    // call. The handler uses adManger and adsUnitIds, which must therefore be set first.
    Services::Ads().onInitialized.Connect(*this, [this] {
        if (adManger->adsConfig.isTestAds) Services::Ads().ShowMediationDebugger();
        LoadAd(AdsType::AppOpen);
    });
    // The first entry is required: an empty list makes at() throw std::out_of_range.
    Services::Ads().Initialize(others.at(0));
}

IAdsView* MediationAdsModule::ViewOf(AdsType type) const {
    const auto found = adsViews.find(type);
    return found == adsViews.end() ? nullptr : found->second.get();
}

void MediationAdsModule::LoadAd(AdsType type) {
    if (ViewOf(type)) {
        Log::Info("AdView Has+{}", EnumName(type));
        if (!IsLoaded(type)) ViewOf(type)->Load();
    } else {
        Log::Info("AdView Null: Start Load Asd +{}", EnumName(type));
        // The view's constructor starts the first load, so Load is not called here.
        adsViews[type] = MakeView(type, *adManger, adsUnitIds[type]);
    }
}

bool MediationAdsModule::IsLoaded(AdsType type) const { return ViewOf(type) && ViewOf(type)->IsAdsLoaded(); }

void MediationAdsModule::ShowAds(AdsType type, AdCallback onCallBack, std::string_view placement) {
    // Without a view the callback is dropped and never run.
    if (IAdsView* view = ViewOf(type)) view->Show(std::move(onCallBack), placement);
}

void MediationAdsModule::Hide(AdsType type) {
    if (IAdsView* view = ViewOf(type)) view->Hide();
}

void MediationAdsModule::Update() {
    // The inline kinds are left out, as their CheckLoad does nothing.
    for (const AdsType type : {AdsType::AppOpen, AdsType::Interstitial, AdsType::Rewarded}) {
        if (IAdsView* view = ViewOf(type)) view->CheckLoad();
    }
}

void MediationAdsModule::UpdateBannerPosition() {
    if (ViewOf(AdsType::Banner)) Services::Ads().MoveInline(AdsType::Banner, adManger->adsConfig.bannerPosition);
}

void MediationAdsModule::UpdateMRECPosition() {
    if (!ViewOf(AdsType::MREC)) return;
    Services::Ads().MoveInline(AdsType::MREC, MediationAdsModuleExtension::PlaceOf(adManger->adsConfig.mrecPosition));
}

Vec2 MediationAdsModuleExtension::GetPositionBannerExtra(MRECPos mrecPos, float width, float height) {
    const Vec2 screen = Screen::Size() / Screen::Density();
    // The corner that puts the box against the right and bottom edges; half of it centres the box.
    // On a 400 by 800 screen a 300 by 250 box has last {100, 550} and centre {50, 275}. A quarter
    // of the screen is {100, 200}, so TopCenterCenter gives {50, 75}.
    const Vec2 last = screen - Vec2{width, height};
    const Vec2 centre = last / 2.0f;
    const Vec2 quarter = screen / 4.0f;
    switch (mrecPos) {
    case MRECPos::TopCenter: return {centre.x, 0};
    case MRECPos::BottomCenter: return {centre.x, last.y};
    case MRECPos::CenterLeft: return {0, centre.y};
    case MRECPos::CenterRigh: return {last.x, centre.y};
    case MRECPos::Centered: return centre;
    case MRECPos::TopCenterCenter: return {centre.x, centre.y - quarter.y};
    case MRECPos::BottomCenterCenter: return {centre.x, centre.y + quarter.y};
    case MRECPos::CenterCenterLeft: return {centre.x - quarter.x, centre.y};
    case MRECPos::CenterCenterRigh: return {centre.x + quarter.x, centre.y};
    case MRECPos::TopRight: return {last.x, 0};
    case MRECPos::BottomLeft: return {0, last.y};
    case MRECPos::BottomRight: return last;
    // Positions not listed above fall in the top left corner.
    default: return {0, 0};
    }
}

AdPlace MediationAdsModuleExtension::PlaceOf(MRECPos mrecPos) {
    // This spelling differs from the anchor's, so the match by name below would miss it.
    if (mrecPos == MRECPos::CenterRigh) return ScreenAnchor::CenterRight;
    // Relies on both enums using the same names: renaming a value in one of them quietly turns its
    // anchor into a computed point.
    if (const auto namesake = ParseEnum<ScreenAnchor>(EnumName(mrecPos))) return *namesake;
    return GetPositionBannerExtra(mrecPos, kMRECSize.x, kMRECSize.y);
}

} // namespace TZK::Ads
