/*
 * Checks that the house ad for a mode is not shown while that mode is played. Each round first
 * brings that mode's own ad onto the banner, then enters the mode and looks for its title on
 * screen and its id in the rotation.
 */
#include "services/local/HouseAds.h"

#include "support/PlayTest.h"

namespace {

using testing::Contains;
using testing::Not;

class HouseAdsInPlay : public PlayTest {
protected:
    static std::string TitleOf(GameType mode) {
        for (const HouseAd& ad : HouseAds::Get().All()) {
            if (ad.id == EnumName(mode)) return ad.title;
        }
        throw std::runtime_error("no house ad for that mode");
    }
};

TEST_F(HouseAdsInPlay, NoneAdvertisesTheModeBeingPlayed) {
    Do("until HomeItem.OnSelect:Skyvault 40\nbanners on\nwait 0.5");
    for (const GameType mode : {GameType::Ironward, GameType::Skyvault, GameType::BikeMaster, GameType::CraftHaven}) {
        // The banner that stands as the mode starts is its own.
        for (int turn = 0; turn < 8 && !testing::Value(Texts(), Contains(TitleOf(mode))); ++turn) {
            // Switching the banner off and on again gives the rotation a chance to bring up
            // another ad.
            Do("banners off\nwait 0.1\nbanners on\nwait 0.1");
        }
        // Without this the later check could pass merely because the ad was never up.
        ASSERT_THAT(Texts(), Contains(TitleOf(mode)));
        Enter(mode);
        Do("wait 0.5");
        EXPECT_THAT(Texts(), Not(Contains(TitleOf(mode)))) << EnumName(mode);
        for (int turn = 0; turn < 16; ++turn) EXPECT_NE(HouseAds::Get().Next().id, EnumName(mode));
        GoHome();
    }
}

} // namespace
