#pragma once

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
    const HouseAd& Next() { return ads[turn++ % ads.size()]; }
    /// Gives the ad of that id, which is its mode's name, a picture.
    void SetPicture(std::string_view id, std::shared_ptr<Texture> picture);

private:
    std::vector<HouseAd> ads;
    std::size_t turn = 0;
};
