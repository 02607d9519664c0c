/*
 * Creates the banner and the medium rectangle through the service and tracks their steps. Load
 * places the ad where the settings say; after that, showing and hiding just switch its visibility.
 * Nothing is created while the matching setting is off.
 */
#include "services/ads/InlineViews.h"

#include "engine/base/Log.h"
#include "services/ads/MediationAdsModule.h"
#include "services/tracking/TrackingManager.h"

namespace TZK::Ads {

void BannerView::Load() {
    if (!config.shouldShowBanner) return;
    service.CreateInline(type, adUnit, config.bannerPosition);
    service.SetBannerExtra("adaptive_banner", config.isAdaptiveBanner ? "true" : "false");
    service.SetBannerBackground(config.bannerBackgroundColor);
    TrackingManager::TrackEvent("AdsBanner_CallLoad");
}

void BannerView::OnReport(AdReport report) {
    switch (report) {
    // Stays set from the first loaded ad on: a later LoadFailed is tracked but does not clear it.
    case AdReport::Loaded: isLoaded = true; return TrackingManager::TrackEvent("AdsBanner_LoadDone");
    case AdReport::LoadFailed: return TrackingManager::TrackEvent("AdsBanner_LoadFailed");
    case AdReport::Clicked: return TrackingManager::TrackEvent("AdsBanner_Click");
    default: return;
    }
}

void MRECView::Load() {
    // A missing unit id also means no rectangle, so no request goes out with an empty one.
    if (!config.shouldShowMREC || adUnit.empty()) return;
    service.CreateInline(type, adUnit, MediationAdsModuleExtension::PlaceOf(config.mrecPosition));
    TrackingManager::TrackEvent("AdsMREC_CallLoad");
}

void MRECView::Show(AdCallback, std::string_view placement) {
    if (!config.shouldShowMREC) return;
    service.SetInlineVisible(type, true);
    TrackingManager::TrackEvent("AdsMREC_CallShow", kPlace, placement);
}

void MRECView::Hide() {
    if (config.shouldShowMREC) service.SetInlineVisible(type, false);
}

void MRECView::OnReport(AdReport report) {
    if (report == AdReport::Loaded) Log::Info("The medium rectangle is loaded");
}

} // namespace TZK::Ads
