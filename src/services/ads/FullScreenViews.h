// The ads that cover the game.
#pragma once

#include "services/ads/AdsView.h"

namespace TZK::Ads {

enum class AsdStatus { None, Loading, Loaded, Showing };

/// What the three full-screen views share: paced loading, and reporting each step to analytics.
class AdsCallShow : public MediationView {
public:
    void Load() override;
    void CheckLoad() override { Load(); }
    bool IsAdsLoaded() const override { return service.IsReady(type); }
    void Show(AdCallback callback, std::string_view placement) override;
    void Hide() override {}

    /// False while a request is pending and not yet stale.
    bool CanLoadAds();
    /// The whole seconds since the last request.
    std::string ToStringTimeLoad() const;

protected:
    /// A view's analytics events; a step without a name is not reported.
    struct EventNames {
        std::string_view callLoad, loadDone, loadFailed, callShow, passedLogic;
        std::string_view clicked, displayed, displayFailed, closed;
    };

    AdsCallShow(AdManager& manager, AdsType type, std::string unit, const EventNames& events)
        : MediationView(manager, type, std::move(unit)), events(events) {}

    /// Whether the settings ask for this kind to be loaded.
    virtual bool IsWanted() const = 0;
    /// Puts the ready ad on the screen.
    virtual void Present(std::string_view placement) = 0;
    void OnReport(AdReport report) override;
    /// Runs the current showing's callback, at most once.
    void RunCallback();

private:
    const EventNames events;
    AdCallback onAdsClosed;
    AsdStatus status = AsdStatus::None;
    double lastLoadAds = 0;
};

/// The app-open ad.
class AOAView final : public AdsCallShow {
public:
    AOAView(AdManager& manager, std::string unit);
    bool IsAdsLoaded() const override { return IsWanted() && AdsCallShow::IsAdsLoaded(); }
    void Show(AdCallback callback, std::string_view placement) override;

private:
    bool IsWanted() const override { return config.shouldShowAppOpen; }
    void Present(std::string_view) override { service.ShowFullScreen(type, ""); }
};

class InterstitialView final : public AdsCallShow {
public:
    InterstitialView(AdManager& manager, std::string unit);

private:
    bool IsWanted() const override { return config.shouldShowInter || config.isShowInterWhenNoReward; }
    void Present(std::string_view placement) override;
    void OnReport(AdReport report) override;
};

class RewardView final : public AdsCallShow {
public:
    RewardView(AdManager& manager, std::string unit);

private:
    bool IsWanted() const override { return true; }
    void Present(std::string_view placement) override;
    void OnReport(AdReport report) override;
};

} // namespace TZK::Ads
