#include "support/PlayTest.h"

namespace {

using testing::IsSupersetOf;

class HudLabels : public PlayTest {};

// An icon of one's own making, a lock or a palette, says nothing to a child who has not seen it before.
TEST_F(HudLabels, ButtonsWithIconsOfTheirOwnSayWhatTheyDo) {
    Enter(GameType::CraftHaven);
    Do("wait 1");
    EXPECT_THAT(Texts(), IsSupersetOf({"Use", "Top", "View", "Wings"}));
    GoHome();
    Enter(GameType::Ironward);
    Do("wait 1");
    EXPECT_THAT(Texts(), IsSupersetOf({"Sound", "Colors"}));
}

} // namespace
