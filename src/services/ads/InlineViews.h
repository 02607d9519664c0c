// The ads that share the screen with the game.
#pragma once

#include "services/ads/AdsView.h"

namespace TZK::Ads {

// The banner. Its constructor makes the first request, and the module's LoadAd repeats it just
// while no Loaded report has come.
class BannerView final : public MediationView {
public:
    BannerView(AdManager& manager, std::string unit) : MediationView(manager, AdsType::Banner, std::move(unit)) {
        Load();
    }

    void Load() override;
    // The periodic check must not create the banner a second time, so it does nothing.
    void CheckLoad() override {}
    bool IsAdsLoaded() const override { return isLoaded; }
    void Show(AdCallback, std::string_view) override { service.SetInlineVisible(type, true); }
    void Hide() override { service.SetInlineVisible(type, false); }
    const std::string& AdUnitId() const { return adUnit; }

private:
    void OnReport(AdReport report) override;

    // Set by the first Loaded report and not cleared afterwards.
    bool isLoaded = false;
};

/// The medium rectangle. It never counts as loaded.
class MRECView final : public MediationView {
public:
    MRECView(AdManager& manager, std::string unit) : MediationView(manager, AdsType::MREC, std::move(unit)) { Load(); }

    void Load() override;
    void CheckLoad() override {}
    // As this is constant, a LoadAd for an existing rectangle view always runs Load again.
    bool IsAdsLoaded() const override { return false; }
    void Show(AdCallback callback, std::string_view placement) override;
    void Hide() override;

private:
    void OnReport(AdReport report) override;
};

} // namespace TZK::Ads
