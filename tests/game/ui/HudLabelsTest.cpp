#include "support/PlayTest.h"

namespace {

using testing::IsSupersetOf;

class HudLabels : public PlayTest {};

// An icon of one's own making, a lock, a palette or a sofa, says nothing to a child who has not seen it
// before.
TEST_F(HudLabels, ButtonsWithIconsOfTheirOwnSayWhatTheyDo) {
    Enter(GameType::CraftHaven);
    Do("wait 1");
    EXPECT_THAT(Texts(), IsSupersetOf({"Use", "Top", "View", "Wings", "Shop"}));
    GoHome();
    Enter(GameType::Ironward);
    Do("wait 1");
    EXPECT_THAT(Texts(), IsSupersetOf({"Sound", "Colors"}));
    GoHome();
    Enter(GameType::ToiletWar);
    Do("wait 1");
    EXPECT_THAT(Texts(), IsSupersetOf({"Hit", "Jump"}));
    GoHome();
    // Either side's button, whichever the roulette deals.
    Enter(GameType::HideAndSeek);
    EXPECT_TRUE(WaitForText("Change", 14) || WaitForText("Bonk", 1));
}

} // namespace
