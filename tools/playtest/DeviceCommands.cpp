#include "engine/platform/Device.h"
#include "game/manager/UIManager.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"
#include "services/ads/AdManager.h"
#include "services/local/LocalServices.h"

namespace {

void SetAds(Playtest&, const Arguments& arguments, Json&) { LocalServices::Get().ads = arguments.Named<AdOutcome>(0); }

/// As though the ad table turned the banner and the medium rectangle on or off. Once the home screen has
/// loaded the in-game ads, both are loaded at once and the banner shown, as the start would have done.
void SetBanners(Playtest& game, const Arguments& arguments, Json&) {
    AdManager& ads = *AdManager::Instance;
    const bool on = arguments.IsOn(0);
    // The ads are hidden while they are still wanted, as a view that is not wanted hides nothing.
    if (!on) {
        ads.Hide(AdsType::Banner);
        ads.Hide(AdsType::MREC);
    }
    ads.adsConfig.shouldShowBanner = ads.adsConfig.shouldShowMREC = on;
    if (on && UIManager::Instance) {
        ads.LoadAd(AdsType::Banner);
        ads.LoadAd(AdsType::MREC);
        ads.Show(AdsType::Banner);
    }
    game.Frame();
}

void SetNetwork(Playtest& game, const Arguments& arguments, Json&) {
    Device::SetNetwork(arguments.IsOn(0) ? Reachability::LocalNetwork : Reachability::None);
    game.Frame();
}

void SetFocus(Playtest& game, const Arguments& arguments, Json&) {
    Device::SetFocus(arguments.IsOn(0));
    game.Frame();
}

void Resize(Playtest& game, const Arguments& arguments, Json&) {
    const std::optional<ScreenSize> size = ScreenSize::Parse(arguments.Text(0));
    if (!size) throw CommandError("\"" + arguments.Text(0) + "\" is not a size such as 1280x720");
    Screen::SetSize(*size);
    game.Frame();
}

} // namespace

std::vector<Command> DeviceCommands() {
    return {
        {"ads OUTCOME", "What becomes of full-screen ads: watch, skip, none, fail or manual", SetAds},
        {"banners on|off", "Whether the banner and the medium rectangle ad are shown where the game asks", SetBanners},
        {"network on|off", "Whether the device reports a network", SetNetwork},
        {"focus on|off", "Whether the game has the focus", SetFocus},
        {"resize WxH", "Give the screen another size", Resize},
    };
}
