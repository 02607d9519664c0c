/*
 * Opens panels and popups together with ads and checks that their rectangles stay apart. The ad
 * areas come from the ad service, the panels' areas from their Rect or from the list of controls
 * in State, and all are compared in screen pixels with y pointing up. Ads must be allowed or shown
 * before the layout is measured, and each opening is given a second to settle.
 */
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/hub/LosePanel.h"
#include "game/hub/WinPanel.h"
#include "game/leaderboard/LeaderBoardPanel.h"
#include "game/ui/Panels.h"
#include "services/Services.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsService.h"
#include "support/PracticeMode.h"

namespace {

using AdClearanceTest = PracticeTest;

// The comparisons are strict, so boxes that only share an edge do not overlap.
bool Overlaps(const Box2& a, const Box2& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// On every screen, with the rectangle at the left edge and the banner along the bottom.
TEST_F(AdClearanceTest, NoAdCoversAControlOfTheEndPanels) {
    Running();
    AdManager::Instance->adsConfig.shouldShowMREC = AdManager::Instance->adsConfig.shouldShowBanner = true;
    Enter();
    const auto open = [this](int which) {
        if (which == 0) Game::Ui().WinPanel->SetInfo(GameType::HideAndSeek, 100);
        if (which == 1) Game::Ui().LosePanel->SetInfo(GameType::HideAndSeek);
        Do("wait 1");
    };
    // The shapes run from very wide to almost square, and both panels are opened anew at each
    // size.
    for (const char* size : {"1280x720", "960x720", "1680x720", "800x720"}) {
        Do(fmt::format("resize {}", size));
        for (const int which : {0, 1}) {
            open(which);
            std::vector<Box2> keepOff;
            for (const AdsType type : {AdsType::MREC, AdsType::Banner}) {
                const std::optional<Box2> ad = Services::Ads().InlineBounds(type);
                // Stops the test if the ad is not on screen, since there would be no box to
                // compare with.
                ASSERT_TRUE(ad) << size;
                keepOff.push_back(*ad);
            }
            // The leaderboard beside the win panel moves along with it, and neither covers the other.
            const Box2 board = Game::Ui().LeaderBoardPanel->leaderboardPanel1->Get<Rect>().PixelBounds();
            if (which == 0) {
                keepOff.push_back(board);
                // The first entry is the rectangle ad, because the loop above asks for MREC first.
                EXPECT_FALSE(Overlaps(board, keepOff[0])) << size;
                // Moved aside, they still stand clear of the screen's edge.
                EXPECT_LE(board.max.x, Screen::Size().x - 10) << size;
            }
            for (const Box2* ad = keepOff.data(); ad != keepOff.data() + keepOff.size(); ++ad) {
                int checked = 0;
                for (const ContentNode& control : State()["controls"].Items()) {
                    const std::vector<int> r = control["rect"].AsList<int>();
                    // The listed rect is x, y, width and height with y counted from the top, so it
                    // is turned over here. On a screen 720 high, y 600 and height 80 give a box
                    // from 40 to 120.
                    const Box2 seen{{r[0], Screen::Size().y - r[1] - r[3]}, {r[0] + r[2], Screen::Size().y - r[1]}};
                    const std::string id = control["id"].As<std::string>();
                    if (!id.starts_with("WinPanel") && !id.starts_with("LosePanel")) continue;
                    ++checked;
                    const bool overlaps = seen.min.x < ad->max.x && ad->min.x < seen.max.x && seen.min.y < ad->max.y &&
                                          ad->min.y < seen.max.y;
                    EXPECT_FALSE(overlaps) << size << " " << id;
                }
                // Keeps the check from passing on an empty list, for instance after the ids have
                // changed.
                EXPECT_GE(checked, 2) << size;
            }
            // Both panels are closed whichever one was open, and the wait lets them go before the
            // next one is measured.
            Game::Ui().WinPanel->Dismiss();
            Game::Ui().LosePanel->Hide();
            Do("wait 1");
        }
    }
}

// A tall popup whose sheet clears a banner along the top, but whose title ribbon, standing out above it,
// would not.
TEST_F(AdClearanceTest, APopupsTitleClearsABannerAlongTheTop) {
    Running();
    Do("until HomePanel.OnSetting 40");
    AdManager& ads = *AdManager::Instance;
    ads.adsConfig.shouldShowBanner = true;
    // The banner is moved to the top before it is loaded and shown, so it appears there from the
    // start.
    ads.UpdatePositionBanner(ScreenAnchor::TopCenter);
    ads.LoadAd(AdsType::Banner);
    ads.Show(AdsType::Banner);
    SceneObject& layer = AddCanvasLayer(Game::Ui().Object(), "TallPopup", PanelOrder::Popup);
    const PopupParts popup = AddPopup(layer, "TALL", {900, 560});
    Do("wait 1");

    const std::optional<Box2> banner = Services::Ads().InlineBounds(AdsType::Banner);
    ASSERT_TRUE(banner);
    // The ribbon is found two levels above the title text, so this depends on how AddPopup nests
    // its parts.
    const Box2 ribbon = popup.title.Object().Parent()->Parent()->Get<Rect>().PixelBounds();
    const Box2 sheet = popup.body.Get<Rect>().PixelBounds();
    EXPECT_FALSE(Overlaps(ribbon, *banner));
    // Making room at the top must not push the sheet out at the bottom, where y is 0.
    EXPECT_GE(sheet.min.y, 0);
}

} // namespace
