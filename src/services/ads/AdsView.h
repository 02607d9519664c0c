#pragma once

#include "services/ads/AdsService.h"

namespace TZK::Ads {

class AdManager;

/// Loads and shows one kind of ad. Making a view starts its first load.
class IAdsView {
public:
    virtual ~IAdsView() = default;

    virtual void Load() = 0;
    /// Called now and then, to load again what was shown or never came.
    virtual void CheckLoad() = 0;
    virtual bool IsAdsLoaded() const = 0;
    virtual void Show(AdCallback callback, std::string_view placement) = 0;
    virtual void Hide() = 0;
};

/// A view on the mediation service: it hears the reports for its kind and passes on paid impressions.
class MediationView : public IAdsView, public Tracked {
protected:
    /// The name of an analytics parameter.
    static constexpr std::string_view kPlace = "placement";

    MediationView(AdManager& adManager, AdsType type, std::string adUnit);
    virtual void OnReport(AdReport report) = 0;

    IAdsService& service;
    AdManager& adManager;
    const AdsConfig& config;
    const AdsType type;
    const std::string adUnit;
};

} // namespace TZK::Ads
