#include "game/hub/RatingPanel.h"
#include "engine/storage/Prefs.h"
#include "game/hub/WinPanel.h"
#include "support/PracticeMode.h"

namespace {

using testing::Contains;
using testing::Not;

using RatingPanelTest = PracticeTest;

int LitStars() {
    const std::vector<Ref<SceneObject>>& stars = Game::Ui().RatingPanel->stars;
    return int(std::ranges::count_if(stars, [](const Ref<SceneObject>& star) { return star->IsActiveSelf(); }));
}

// The first win of a mode asks for stars in place of the win panel, which follows with its cups.
TEST_F(RatingPanelTest, TheFirstWinOfAModeAsksOnceAndTheWinFollows) {
    Enter();
    WinPanel& win = *Game::Ui().WinPanel;
    win.SetInfo(GameType::Skyvault, 100);
    Do("until RatingPanel.btRate:false 2");
    EXPECT_THAT(Controls(), Not(Contains("WinPanel.NoThankButton")));
    EXPECT_THAT(Controls(), testing::IsSupersetOf({"RatingPanel.btRate:true:1", "RatingPanel.btRate:true:5"}));
    EXPECT_EQ(LitStars(), 0);

    Do("tap RatingPanel.btRate:false \n wait 0.4");
    EXPECT_EQ(LitStars(), 4);
    Do("wait 1 \n until WinPanel.NoThankButton 3 \n wait 2");
    EXPECT_THAT(Controls(), Not(Contains("RatingPanel.btRate:false")));
    EXPECT_EQ(Game::Profile().CupPoint, 15);
    EXPECT_EQ(Prefs::GetInt("rating"), 0);

    // Asked once a mode: the next win shows its panel at once, and Hide and Seek is never asked about.
    win.Dismiss();
    for (const GameType mode : {GameType::Skyvault, GameType::HideAndSeek}) {
        Do("wait 1");
        win.SetInfo(mode, 100);
        Do("until WinPanel.NoThankButton 2");
        win.Dismiss();
    }

    // Any star rates, which lights every star, and the prompt never comes again.
    win.SetInfo(GameType::LavaMode, 100);
    Do("until RatingPanel.btRate:true:2 2 \n tap RatingPanel.btRate:true:2 \n wait 0.5");
    EXPECT_EQ(LitStars(), 5);
    EXPECT_EQ(Prefs::GetInt("rating"), 1);
    Do("until WinPanel.NoThankButton 3");
    win.Dismiss();
    Do("wait 1");
    win.SetInfo(GameType::ToiletWar, 100);
    Do("until WinPanel.NoThankButton 2");
}

TEST_F(RatingPanelTest, TheTimedPromptComesByItselfUnlessAModeIsChosenFirst) {
    Do(fmt::format("until {} 20", kCard));
    RatingPanel& rating = *Game::Ui().RatingPanel;
    rating.timeShow = 0.05f;
    rating.CountDownShowRate();
    Do("wait 4");
    EXPECT_THAT(Controls(), Contains("RatingPanel.btRate:true:3"));
    Do("tap RatingPanel.btRate:false \n wait 2");
    EXPECT_THAT(Controls(), Not(Contains("WinPanel.NoThankButton")));

    rating.CountDownShowRate();
    Do(fmt::format("until {} 5 \n tap {} \n wait 4", kCard, kCard));
    EXPECT_THAT(Controls(), Not(Contains("RatingPanel.btRate:true:3")));
}

} // namespace
