/*
 * Loads the ads once from a content table and hands them out in rotation by a running counter. The
 * list is filled only in the constructor, so a reference to an ad stays valid while the list
 * lives.
 */
#include "services/local/HouseAds.h"

#include "engine/base/Content.h"
#include "engine/base/Local.h"
#include "engine/base/Time.h"

HouseAds::HouseAds() {
    const ContentNode table = ContentNode::Load("tables/house_ads.json");
    for (const auto& [id, ad] : table.Members()) {
        ads.push_back({id, ad["title"].As<std::string>(), ad["pitch"].As<std::string>(), ad["icon"].As<std::string>(),
                       ad["color"].As<Color>()});
    }
    if (ads.empty()) table.Fail("must hold at least one ad");
    // So that each launch opens on another.
    turn = std::size_t(Time::UnixNow());
}

const HouseAd& HouseAds::Next() {
    const HouseAd* ad = &ads[turn++ % ads.size()];
    // One more step skips the ad being played. With three ads and turn at 7, index 1 is tried; if
    // it is played, index 2 is given and turn ends at 9. A lone ad is returned even then.
    if (IsPlaying(*ad) && ads.size() > 1) ad = &ads[turn++ % ads.size()];
    return *ad;
}

HouseAds& HouseAds::Get() { return Local<HouseAds>(); }

void HouseAds::SetPicture(std::string_view id, std::shared_ptr<Texture> picture) {
    for (HouseAd& ad : ads) {
        if (ad.id == id) ad.picture = picture;
    }
}
