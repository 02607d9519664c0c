/*
 * Plays ads through the real AdManager with offline providers, whose outcome each test picks
 * through LocalServices: watched, skipped or failed. The fixture turns every analytics event into
 * one line of text, so the tests can follow an ad by its events as well as by its callbacks and
 * flags. Time moves only as the tests run the engine, which lets them check the moments just
 * before and just after a limit.
 */
#include "engine/base/Content.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"
#include "services/Services.h"
#include "services/ads/AdManager.h"
#include "services/local/LocalServices.h"
#include "services/tracking/TrackingManager.h"
#include "support/EngineTest.h"

namespace {

/// The shipped services, with the offline providers answering as the device would.
struct Ads : EngineTest {
    // The outcome and the listener are in place before the services are built. The events of the
    // start are then cleared, so that a test sees just those it causes itself.
    Ads() {
        LocalServices::Get().ads = AdOutcome::Watch;
        LocalServices::Get().onAnalytics.Connect(
            listener, [this](std::string_view name, const AnalyticsParameters& ps) {
                // A line is the name followed by its parameters in the order sent, such as
                // "AdsInter_CallShow placement=win".
                std::string line(name);
                for (const AnalyticsParameter& p : ps) {
                    line += " " + p.name + "=";
                    std::visit([&](const auto& value) { line += fmt::format("{}", value); }, p.value);
                }
                events.push_back(line);
            });
        Services::Build(SceneObject::Create("Services"));
        Run(0.5f);
        ads().InitAdsInGame(true);
        Run(0.5f);
        events.clear();
    }

    // Being static, it can be called from lambdas that capture nothing, as in several waits below.
    static AdManager& ads() { return *AdManager::Instance; }
    bool Sent(const std::string& line) const { return std::ranges::find(events, line) != events.end(); }
    int Count(std::string_view prefix) const {
        return int(std::ranges::count_if(events, [&](const std::string& e) { return e.starts_with(prefix); }));
    }

    Tracked listener;
    std::vector<std::string> events;
    int rewards = 0;
};

} // namespace

namespace {

// Keeps each pause that reaches a component, to tell an engine suspended for an ad from an app put
// in the background.
struct Probe final : Component {
    void OnAppPause(bool paused) override { pauses.push_back(paused); }
    std::vector<bool> pauses;
};

} // namespace

TEST_F(Ads, AnInterstitialStopsTheGameUntilItClosesAndTheNextWaitsForTheInterval) {
    Probe& probe = Spawn<Probe>();
    bool delayed = false;
    // Due after half a second of game time, so it would fire during the second that the ad is
    // watched if the game still ran.
    probe.DelayedCall(0.5f, [&] { delayed = true; });
    const double gameTime = Time::Now();
    bool closed = false;
    ads().Show(AdsType::Interstitial, {listener, [&] { closed = true; }}, "win");
    Run(1);
    EXPECT_TRUE(ads().isShowingAds);
    EXPECT_TRUE(engine->IsSuspended());
    EXPECT_FALSE(delayed);
    EXPECT_EQ(Time::Now(), gameTime);
    for (const char* line :
         {"AdsInter_CallShow placement=win", "AdsInter_PassedLogic placement=win", "AdsInter_Display"})
        EXPECT_TRUE(Sent(line)) << line;
    EXPECT_THAT(events, testing::Contains(testing::MatchesRegex(
                            "custom_ad_impression ad_platform=offline ad_source=house ad_unit_name=house-interstitial "
                            "ad_format=Interstitial ad_creative=[^ ]+ country=[^ ]* value=0 currency=USD")));
    EXPECT_EQ(Count("custom_ad_impression"), 1);

    ASSERT_TRUE(RunUntil([&] { return closed; }, 0.6f));
    EXPECT_FALSE(ads().isShowingAds);
    EXPECT_FALSE(engine->IsSuspended());
    // The wait did not run on behind the ad: most of its half second is still to come after the
    // closing.
    EXPECT_FALSE(delayed);
    Run(0.6f);
    EXPECT_TRUE(delayed);
    EXPECT_TRUE(probe.pauses.empty());

    events.clear();
    Run(10);
    // Since the ad closed 10.6 s have passed, less than the interval of 25 s, so the call is
    // dropped before it is even reported. The next one comes at 27.6 s. As that is just 17 s after
    // the dropped call, a refusal must not start the interval anew.
    ads().Show(AdsType::Interstitial, {}, "lose");
    Run(2);
    EXPECT_EQ(Count("AdsInter_CallShow"), 0);
    Run(15);
    ads().Show(AdsType::Interstitial, {}, "lose");
    Run(0.2f);
    EXPECT_TRUE(Sent("AdsInter_CallShow placement=lose"));
}

TEST_F(Ads, ARewardComesAfterThreeSecondsUnlessTheCardIsLeftEarly) {
    ads().ShowRewardedVideo({listener, [&] { ++rewards; }}, {}, "reward_double");
    // The reward is due at 3 s: none at 2.9 s, one at 3.2 s.
    Run(2.9f);
    EXPECT_EQ(rewards, 0);
    Run(0.3f);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(Sent("AdsReward_CallShow placement=reward_double"));
    ASSERT_TRUE(RunUntil([] { return !ads().isShowingAds; }, 1));

    LocalServices::Get().ads = AdOutcome::Skip;
    Run(8);
    ads().ShowRewardedVideo({listener, [&] { ++rewards; }}, {}, "buy_shop");
    Run(1);
    EXPECT_FALSE(ads().isShowingAds);
    // The skipped card has closed within a second, and the count still holds just the reward of
    // the first one.
    EXPECT_EQ(rewards, 1);
}

TEST_F(Ads, AnInterstitialStandsInForAMissingRewardedAdAndAFakeRewardPaysAtOnce) {
    // No load is answered from here on, but the cards loaded by the fixture remain. The first Show
    // uses up the rewarded one, which leaves the interstitial alone for the second.
    LocalServices::Get().adLoad.delay = ServiceAnswer::kNever;
    ads().Show(AdsType::Rewarded, {listener, [&] { ++rewards; }}, "revive");
    ASSERT_TRUE(RunUntil([] { return !ads().isShowingAds; }, 4));
    ASSERT_EQ(rewards, 1);
    Run(2);
    ASSERT_FALSE(ads().IsLoaded(AdsType::Rewarded));
    ASSERT_TRUE(ads().IsLoaded(AdsType::Interstitial));

    ads().isFakeInter = true;
    events.clear();
    ads().Show(AdsType::Rewarded, {listener, [&] { ++rewards; }}, "revive");
    EXPECT_TRUE(Sent("AdsInter_CallShow placement=revive"));
    ASSERT_TRUE(RunUntil([] { return !ads().isShowingAds; }, 2));
    EXPECT_EQ(rewards, 2);

    ads().OnFake(true, true, true, true);
    ads().ShowRewardedVideo({listener, [&] { ++rewards; }});
    // No frame has run since the call, so the reward was paid inside it.
    EXPECT_EQ(rewards, 3);
    EXPECT_FALSE(ads().isShowingAds);
}

TEST_F(Ads, AFailedDisplayClearsTheShowingFlagAndAResumeMayShowTheAppOpenCard) {
    LocalServices::Get().ads = AdOutcome::Fail;
    bool closed = false;
    ads().Show(AdsType::Interstitial, {listener, [&] { closed = true; }}, "win");
    Run(0.2f);
    EXPECT_TRUE(Sent("AdsInter_DisplayFailed"));
    EXPECT_FALSE(ads().isShowingAds);
    EXPECT_FALSE(engine->IsSuspended());
    // The closing callback belongs to an ad that was shown; a failed display does not call it.
    EXPECT_FALSE(closed);

    LocalServices::Get().ads = AdOutcome::Watch;
    Run(2);
    ASSERT_TRUE(ads().IsLoaded(AdsType::AppOpen));
    // Set by hand to act as a resume that comes while an ad is up, which must not put a second ad
    // on top.
    ads().isShowingAds = true;
    ads().OnAppPause(false);
    EXPECT_EQ(Count("AdsAOA_CallShow"), 0);
    ads().isShowingAds = false;
    ads().OnAppPause(false);
    // No placement is given for this ad, so the line ends right after the equals sign.
    EXPECT_TRUE(Sent("AdsAOA_CallShow placement="));
    EXPECT_TRUE(engine->IsSuspended());
}

TEST_F(Ads, TheShippedSettingsShowFullScreenAdsAndKeepTheBannerAndRectangleOff) {
    const AdsConfig& config = ads().adsConfig;
    EXPECT_TRUE(config.shouldShowAppOpen && config.shouldShowInter);
    EXPECT_FALSE(config.shouldShowBanner || config.shouldShowMREC);
    EXPECT_EQ(config.interAdsIntervalTime, 25);
    EXPECT_TRUE(ads().IsLoaded(AdsType::Rewarded));
    EXPECT_EQ(Count("AdsBanner"), 0);
    EXPECT_EQ(ads().IosUnitId().at(AdsType::Rewarded), "house-rewarded-ios");
}

namespace {

/// Where the banner is drawn, if it is: its canvas covers the screen, and the banner's frame lies in it.
std::optional<Box2> BannerBox() {
    for (const Rect* rect : Scenes::FindAll<Rect>()) {
        if (rect->Object().Name() == "Frame" && rect->Root().Object().Name() == "AdBanner" && rect->IsShown()) {
            return rect->PixelBounds();
        }
    }
    return std::nullopt;
}

} // namespace

TEST_F(Ads, ABannerOneSettingAwayIsDrawnAtItsAnchorAndGoesWithTheNoAdsSwitch) {
    EXPECT_FALSE(BannerBox());
    ads().adsConfig.shouldShowBanner = true;
    // The banner was still switched off when the fixture started the ads, so it is loaded by hand
    // before it is shown.
    ads().LoadAd(AdsType::Banner);
    ads().Show(AdsType::Banner);
    Run(0.5f);
    const std::optional<Box2> bottom = BannerBox();
    ASSERT_TRUE(bottom);
    const Vec2 screen = Screen::Size();
    EXPECT_NEAR(bottom->Center().x, screen.x / 2, 1);
    EXPECT_THAT(events, testing::Contains(testing::HasSubstr("ad_format=Banner")));

    ads().UpdatePositionBanner(ScreenAnchor::TopCenter);
    Frames(2);
    const std::optional<Box2> top = BannerBox();
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->Center().x, screen.x / 2, 1);
    // The product is negative only if the two centres lie on opposite sides of the middle. On a
    // screen 720 high, centres at 40 and 680 give -320 * 320.
    EXPECT_LT((bottom->Center().y - screen.y / 2) * (top->Center().y - screen.y / 2), 0);
    EXPECT_LT(bottom->Size().x, screen.x / 2);
    for (const Box2& box : {*bottom, *top}) {
        // One pixel of slack is left for rounding at the edges.
        EXPECT_GE(box.min.y, -1);
        EXPECT_LE(box.max.y, screen.y + 1);
    }

    ads().OnFake(true, true, true, true);
    Frames(2);
    EXPECT_FALSE(BannerBox());
    // Asking again must not bring the banner back once the switch is on.
    ads().Show(AdsType::Banner);
    Frames(2);
    EXPECT_FALSE(BannerBox());
}
