#include "engine/audio/AudioOutput.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/camera/FollowPlayer.h"
#include "game/hub/Bars.h"
#include "game/hub/HomePanel.h"
#include "game/manager/AudioManager.h"
#include "game/manager/Game.h"
#include "game/manager/ModeFlow.h"
#include "game/manager/UIManager.h"
#include "services/Services.h"
#include "services/ads/AdsService.h"
#include "services/local/AdCards.h"
#include "support/PracticeMode.h"

namespace {

using testing::Contains;
using testing::Not;

using HomeScreenTest = PracticeTest;

/// The card of the first mode that is not offered yet; empty once every mode is.
std::string ComingSoonCard() {
    for (int type = 1; type <= int(GameType::BikeMaster); ++type) {
        if (!Modes::IsOffered(GameType(type))) return fmt::format("HomeItem.CommingSoon:{}", EnumName(GameType(type)));
    }
    return "";
}

TEST_F(HomeScreenTest, AFirstLaunchShowsTheCardsWithThePlayerOnItsIslandAndTheTuneHeard) {
    Running();
    ASSERT_TRUE(AudioOutput::OpenMemory());
    Do(fmt::format("until {} 20", kCard));
    const ContentNode player = State()["player"];
    EXPECT_TRUE(player["active"].As<bool>());
    EXPECT_FALSE(player["dead"].As<bool>());
    EXPECT_TRUE(FollowPlayer::Instance);
    EXPECT_THAT(Controls(), Contains(kCard));
    // Gold, and a rank that no leaderboard has stored yet.
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"0", "#1000"}));

    const AudioManager& audio = *AudioManager::Instance;
    EXPECT_TRUE(audio.IsSfxOn());
    EXPECT_TRUE(audio.IsMusicOn());
    EXPECT_EQ(audio.CurrentMusic(), MusicType::Home);
    float loudest = 0;
    for (const float sample : AudioOutput::Render(1)) loudest = std::max(loudest, std::abs(sample));
    EXPECT_GT(loudest, 0.05f);
}

// Each switch starts from what is heard, and after a tap shows what is heard again.
TEST_F(HomeScreenTest, EverySwitchShowsWhatIsHeard) {
    Do("until HomePanel.OnSetting 20 \n tap HomePanel.OnSetting \n wait 0.5");
    const auto count = [](const std::vector<std::string>& texts, const char* text) {
        return std::ranges::count(texts, std::string(text));
    };
    EXPECT_EQ(count(Texts(), "ON"), 2);
    EXPECT_EQ(count(Texts(), "OFF"), 0);

    Do("tap BtnSwitchOnOff.Switch:Music \n wait 0.3");
    EXPECT_FALSE(AudioManager::Instance->IsMusicOn());
    EXPECT_TRUE(AudioManager::Instance->IsSfxOn());
    EXPECT_EQ(count(Texts(), "OFF"), 1);

    // A second tap while the knob moves goes back to where it was.
    Do("tap BtnSwitchOnOff.Switch:Sound \n tap BtnSwitchOnOff.Switch:Sound \n wait 0.3");
    EXPECT_TRUE(AudioManager::Instance->IsSfxOn());
    Do("tap BtnSwitchOnOff.Switch:Music \n wait 0.3 \n tap SettingPanel.Close \n wait 0.5");
    EXPECT_TRUE(AudioManager::Instance->IsMusicOn());
    EXPECT_THAT(Controls(), Not(Contains("SettingPanel.Close")));
}

TEST_F(HomeScreenTest, ACardOfAModeStillToComeOpensThePlaceholder) {
    settings.start = [start = settings.start] {
        start();
        Modes::Register(GameType::BikeMaster, nullptr);
    };
    Running();
    const std::string card = ComingSoonCard();
    ASSERT_EQ(card, "HomeItem.CommingSoon:BikeMaster");
    Do(fmt::format("until {0} 20 \n tap {0} \n until CommingSoonPanel.OnHide 1", card));
    EXPECT_EQ(State()["gameType"].As<std::string>(), "None");
    Do("tap CommingSoonPanel.OnHide \n wait 3");
    EXPECT_THAT(Controls(), Not(Contains("CommingSoonPanel.OnHide")));
    EXPECT_THAT(Controls(), Contains(card));
}

TEST_F(HomeScreenTest, AnIdleHomeScreenCountsDownToAnAdAndATouchPutsItOff) {
    const auto warns = [this] { return std::ranges::count(Texts(), std::string("Ad break in")) > 0; };
    Do("until HomePanel.OnSetting 20");
    EXPECT_FALSE(warns());
    for (int tries = 0; !warns() && tries < 40; ++tries) Do("wait 0.25");
    ASSERT_TRUE(warns());
    EXPECT_THAT(Texts(), Contains("3"));
    Do("wait 1");
    EXPECT_THAT(Texts(), Contains("2"));
    Do("wait 2.2");
    EXPECT_TRUE(Scenes::FindFirst<AdCard>());
    Do("wait 2");
    EXPECT_FALSE(warns());

    // The count starts again after the ad, and a touch sends it back to the start.
    for (int tries = 0; !warns() && tries < 40; ++tries) Do("wait 0.25");
    ASSERT_TRUE(warns());
    Do("tap HomePanel.OnSetting \n wait 0.3 \n tap SettingPanel.Close \n wait 0.2");
    EXPECT_FALSE(warns());
    Do("wait 6");
    EXPECT_FALSE(warns());
    Do("wait 2");
    EXPECT_TRUE(warns());
}

TEST_F(HomeScreenTest, WithoutANetworkTheGameWaitsUnderAnOverlay) {
    Do("until HomePanel.OnSetting 20 \n network off \n wait 1");
    EXPECT_THAT(Controls(), Not(Contains("HomePanel.OnSetting")));
    Do("tap InternetCheckPanel.OnClickRetry \n wait 2");
    EXPECT_THAT(Controls(), Contains("InternetCheckPanel.OnClickRetry"));
    Do("network on \n wait 1");
    EXPECT_THAT(Controls(), Not(Contains("InternetCheckPanel.OnClickRetry")));
    EXPECT_THAT(Controls(), Contains("HomePanel.OnSetting"));
}

} // namespace

namespace {

class HomeLayoutTest : public PlayTest {};

bool Overlaps(const Box2& a, const Box2& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// On a 4:3 screen the cards grow into the height that it has more than a wide one, down to the banner's strip,
// and on every shape they keep clear of each other, of the buttons beside them, of the counters and of the banner.
TEST_F(HomeLayoutTest, TheCardsFillEveryShapeOfScreenWithoutOverlap) {
    for (const ScreenSize size : {ScreenSize{1024, 768}, ScreenSize{1280, 720}, ScreenSize{1680, 720}}) {
        Quit();
        settings.size = size;
        Do("until HomeItem.OnSelect:Skyvault 40");
        Do("banners on");
        Do("wait 1.5");
        const std::string screen = fmt::format("{}x{}", size.width, size.height);
        UIManager& ui = Game::Ui();
        const std::optional<Box2> banner = Services::Ads().InlineBounds(AdsType::Banner);
        ASSERT_TRUE(banner) << screen;
        std::vector<Box2> others{*banner, ui.HomePanel->shopButtonGroup->Get<Rect>().PixelBounds(),
                                 ui.HomePanel->buttonGroup->Get<Rect>().PixelBounds(),
                                 ui.BarPanel->txGold->Object().Parent()->Get<Rect>().PixelBounds()};
        float lowest = float(size.height);
        for (const Ref<HomeItem>& card : ui.HomePanel->_homeItems) {
            const Box2 bounds = card->Object().Get<Rect>().PixelBounds();
            lowest = std::min(lowest, bounds.min.y);
            EXPECT_GE(bounds.min.x, 0) << screen;
            EXPECT_LE(bounds.max.x, float(size.width)) << screen;
            for (const Box2& other : others) EXPECT_FALSE(Overlaps(bounds, other)) << screen;
            others.push_back(bounds);
        }
        // Little more than a gap is left between the lower row and the banner.
        EXPECT_LT(lowest - banner->max.y, 0.08f * float(size.height)) << screen;
    }
}

} // namespace
