#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

class Texture;

/// An ad for one of the game's own modes.
struct HouseAd {
    std::string id;
    std::string title;
    std::string pitch;
    /// A name of the icon font, shown where there is no picture.
    std::string icon;
    Color color;
    std::shared_ptr<Texture> picture;
};

struct BannerLook {
    /// As wide as the screen.
    bool isAdaptive = false;
    Color background = kClear;
};

/// The ads of content/tables/house_ads.json, which take turns.
class HouseAds {
public:
    HouseAds();
    static HouseAds& Get();

    const std::vector<HouseAd>& All() const { return ads; }
    /// The next ad in turn, skipping the one for the mode being played: nobody is sold what they are doing.
    const HouseAd& Next();
    /// Whether that ad is for the mode being played.
    bool IsPlaying(const HouseAd& ad) const { return playing && ad.id == playing(); }
    /// Tells which mode is being played, by the name that is an ad's id; empty for none.
    void SetPlaying(std::function<std::string_view()> query) { playing = std::move(query); }
    /// Gives the ad of that id, which is its mode's name, a picture.
    void SetPicture(std::string_view id, std::shared_ptr<Texture> picture);

private:
    std::vector<HouseAd> ads;
    std::size_t turn = 0;
    std::function<std::string_view()> playing;
};
