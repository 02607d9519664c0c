/*
 * Each signal from the service names the kind of ad it concerns, and the handlers pass on just the
 * view's own, so views of different kinds can listen to it side by side.
 */
#include "services/ads/AdsView.h"

#include "services/Services.h"
#include "services/ads/AdManager.h"

namespace TZK::Ads {

MediationView::MediationView(AdManager& manager, AdsType ownType, std::string unit)
    : service(Services::Ads()), adManager(manager), config(manager.adsConfig), type(ownType), adUnit(std::move(unit)) {
    service.onReport.Connect(*this, [this](AdsType reported, AdReport report) {
        if (reported == type) OnReport(report);
    });
    service.onPaid.Connect(*this, [this](AdsType paid, const AdImpression& impression) {
        if (paid == type) adManager.OnAdRevenuePaidEvent(adUnit, impression, type);
    });
}

} // namespace TZK::Ads
