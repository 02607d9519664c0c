/*
 * Loads and shows the ads that cover the game, and sends the named steps to analytics. A load goes
 * out when the settings want the kind, no ad is ready and no recent request blocks it; the
 * service's reports then set the status. A showing hands the ad to the service, and a later report
 * runs the stored callback: Closed for the interstitial, RewardReceived for the rewarded ad. Those
 * two views also raise the manager's showing flag in Present and drop it once the showing has
 * ended or failed.
 */
#include "services/ads/FullScreenViews.h"

#include "engine/base/Faults.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingManager.h"

namespace TZK::Ads {
namespace {

constexpr std::string_view kLoadInterval = "load_interval";

void TrackIfNamed(std::string_view eventName) {
    if (!eventName.empty()) TrackingManager::TrackEvent(eventName);
}

// A failed display counts as an end too; without it the manager's showing flag would stay up.
bool EndsShowing(AdReport report) { return report == AdReport::Closed || report == AdReport::DisplayFailed; }

} // namespace

// Changes state as well as answering: once the interval has passed it resets the status, so a
// request that was never answered can't block loading for good. With an interval of 30 and a
// request at 100, a call at 129 still returns false and one at 130 returns true.
bool AdsCallShow::CanLoadAds() {
    if (Time::UnixNow() - lastLoadAds >= config.checkReloadAdsInterval) status = AsdStatus::None;
    return status == AsdStatus::None;
}

std::string AdsCallShow::ToStringTimeLoad() const { return std::to_string(int(Time::UnixNow() - lastLoadAds)); }

void AdsCallShow::Load() {
    if (!IsWanted() || IsAdsLoaded() || !CanLoadAds()) return;
    // Time and status are set before the request, so a report raised during the call is not
    // overwritten.
    lastLoadAds = Time::UnixNow();
    status = AsdStatus::Loading;
    service.Load(type, adUnit);
    TrackingManager::TrackEvent(events.callLoad);
}

void AdsCallShow::Show(AdCallback callback, std::string_view placement) {
    // With no ad ready the callback is dropped without being run, and just the passedLogic event
    // goes out.
    if (IsAdsLoaded()) {
        // The ready ad is used up by this showing, so the status must not hold back the next load.
        status = AsdStatus::None;
        Present(placement);
        onAdsClosed = std::move(callback);
        TrackingManager::TrackEvent(events.callShow, kPlace, placement);
    }
    TrackingManager::TrackEvent(events.passedLogic, kPlace, placement);
}

void AdsCallShow::OnReport(AdReport report) {
    switch (report) {
    case AdReport::Loaded:
        status = AsdStatus::Loaded;
        return TrackingManager::TrackEvent(events.loadDone, kLoadInterval, ToStringTimeLoad());
    case AdReport::LoadFailed:
        // Lets the next CheckLoad ask again at once, without waiting for the reload interval.
        status = AsdStatus::None;
        return TrackingManager::TrackEvent(events.loadFailed, kLoadInterval, ToStringTimeLoad());
    case AdReport::Closed: status = AsdStatus::None; return TrackIfNamed(events.closed);
    case AdReport::Clicked: return TrackIfNamed(events.clicked);
    case AdReport::Displayed: return TrackIfNamed(events.displayed);
    case AdReport::DisplayFailed: return TrackIfNamed(events.displayFailed);
    case AdReport::RewardReceived: return;
    }
}

// A fault in the game's callback must not keep the view from finishing the showing.
void AdsCallShow::RunCallback() { Guard(*this, std::exchange(onAdsClosed, {})); }

AOAView::AOAView(AdManager& manager, std::string unit)
    : AdsCallShow(manager, AdsType::AppOpen, std::move(unit),
                  {.callLoad = "AdsAOA_CallLoad",
                   .loadDone = "AdsAOA_LoadDone",
                   .loadFailed = "AdsAOA_LoadFailded",
                   .callShow = "AdsAOA_CallShow",
                   .passedLogic = "AdsAOA_PassedLogic",
                   .displayed = "AdsAOA_Displayed",
                   .closed = "AdsAOA_Closed"}) {
    // The first load starts here because IsWanted is still pure virtual while the base constructor
    // runs.
    Load();
}

// The caller's callback is discarded. With the kind switched off, not even passedLogic is tracked.
void AOAView::Show(AdCallback, std::string_view placement) {
    if (IsWanted()) AdsCallShow::Show({}, placement);
}

InterstitialView::InterstitialView(AdManager& manager, std::string unit)
    : AdsCallShow(manager, AdsType::Interstitial, std::move(unit),
                  {.callLoad = "AdsInter_CallLoad",
                   .loadDone = "AdsInter_LoadDone",
                   .loadFailed = "AdsInter_LoadFailed",
                   .callShow = "AdsInter_CallShow",
                   .passedLogic = "AdsInter_PassedLogic",
                   .clicked = "AdsInter_Click",
                   .displayed = "AdsInter_Display",
                   .displayFailed = "AdsInter_DisplayFailed"}) {
    Load();
}

void InterstitialView::Present(std::string_view) {
    // Raised before the service call, so a report of the end can't come first and leave the flag
    // up.
    adManager.IsShowingAds(true);
    service.ShowFullScreen(type, "");
}

void InterstitialView::OnReport(AdReport report) {
    if (report == AdReport::Closed) {
        // The callback runs while the showing flag is still up; it drops after the base has
        // handled the report.
        RunCallback();
        adManager.ReseLastShowIntervalInterFromInter();
    }
    AdsCallShow::OnReport(report);
    if (EndsShowing(report)) adManager.IsShowingAds(false);
}

RewardView::RewardView(AdManager& manager, std::string unit)
    : AdsCallShow(manager, AdsType::Rewarded, std::move(unit),
                  {.callLoad = "AdsReward_CallLoad",
                   .loadDone = "AdsReward_LoadDone",
                   .loadFailed = "AdsReward_LoadFailed",
                   .callShow = "AdsReward_CallShow",
                   .passedLogic = "AdsReward_PassedLogic",
                   .clicked = "AdsReward_Click",
                   .displayed = "AdsReward_Displayed",
                   .displayFailed = "AdsReward_FailedToDisplay"}) {
    Load();
}

void RewardView::Present(std::string_view placement) {
    adManager.IsShowingAds(true);
    service.ShowFullScreen(type, placement);
}

void RewardView::OnReport(AdReport report) {
    // The reward runs the callback, not the closing, so an ad closed without a reward report does
    // not run it.
    if (report == AdReport::RewardReceived) RunCallback();
    if (report == AdReport::Closed) adManager.ReseLastShowIntervalInterFromReward();
    AdsCallShow::OnReport(report);
    if (EndsShowing(report)) adManager.IsShowingAds(false);
}

} // namespace TZK::Ads
