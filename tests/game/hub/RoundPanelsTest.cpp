/*
 * Checks the panels that end or interrupt a round: win, lose, revive and ad break. The tests open
 * them with SetInfo, press their buttons by tap or by direct call, and then read the gold, the
 * controls on screen and the counters of the practice mode. A reward must be paid once, and a step
 * still waiting from a run must not reach past the end of that run.
 */
#include "game/hub/AdsBreakPanel.h"
#include "game/hub/LosePanel.h"
#include "game/hub/RevivePanel.h"
#include "game/hub/SettingPanel.h"
#include "game/hub/WinPanel.h"
#include "support/PracticeMode.h"

namespace {

using testing::Contains;
using testing::Not;

using RoundPanelsTest = PracticeTest;

int Gold() { return Game::Profile().Gold; }

TEST_F(RoundPanelsTest, AWinIsPaidOnceHoweverOftenItOpensOrItsButtonsAreTapped) {
    Enter();
    WinPanel& win = *Game::Ui().WinPanel;
    win.SetInfo(GameType::HideAndSeek, 100);
    // The second opening is ignored while the first stands, so the panel goes on offering 100 and
    // not 300.
    win.SetInfo(GameType::HideAndSeek, 300);
    Do("until WinPanel.NoThankButton 2");
    EXPECT_THAT(Texts(), Contains("+100"));
    // Direct calls get past any hiding of the buttons, so the panel itself has to refuse the
    // second and third press.
    win.NoThankButton();
    win.NoThankButton();
    win.AddingMoreGold();
    Do("wait 3");
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(practice->nextLevels, 1);

    // The doubled reward is paid at once, and the single one is then gone.
    win.SetInfo(GameType::HideAndSeek, 100);
    Do("until WinPanel.XRewardButton 2 \n tap WinPanel.XRewardButton \n wait 5");
    // The 100 from the first win plus twice 100 makes 300. A single reward paid on top would make
    // it 400.
    EXPECT_EQ(Gold(), 300);
    win.NoThankButton();
    Do("wait 3");
    EXPECT_EQ(Gold(), 300);
    EXPECT_EQ(practice->nextLevels, 1);
    EXPECT_THAT(Controls(), Not(Contains("WinPanel.NoThankButton")));
}

TEST_F(RoundPanelsTest, TheEndPanelsOpenOnlyWhileAModeRuns) {
    Do("wait 6");
    UIManager& ui = Game::Ui();
    // No mode runs yet, so these three calls must open nothing.
    ui.WinPanel->SetInfo(GameType::HideAndSeek, 100);
    ui.LosePanel->SetInfo(GameType::HideAndSeek);
    ui.RevivePanel->SetInfo(GameType::HideAndSeek);
    Do("wait 1");
    for (const char* control : {"WinPanel.NoThankButton", "LosePanel.RetryButton", "RevivePanel.ReviveButton"}) {
        EXPECT_THAT(Controls(), Not(Contains(control)));
    }
    Do(fmt::format("tap {} \n wait 1.5", kCard));
    ui.WinPanel->SetInfo(GameType::HideAndSeek, 100);
    ui.WinPanel->NoThankButton();
    Do("wait 3");
    // Exactly 100 also shows that the win refused on the home screen left nothing to be paid
    // later.
    EXPECT_EQ(Gold(), 100);
}

TEST_F(RoundPanelsTest, ALossOffersARetryOrTheWayHome) {
    Enter();
    // This Ref turns empty when its controller is destroyed, which is how the test knows that the
    // retry built a new run and did not go on with the old one.
    const Ref<PracticeController> firstRun = PracticeController::Instance;
    Game::Player().Die(PopupType::None);
    Game::Ui().LosePanel->SetInfo(GameType::HideAndSeek);
    Do("until LosePanel.RetryButton 4");
    EXPECT_THAT(Controls(), Not(Contains("LosePanel.SkipButton")));
    Do("tap LosePanel.RetryButton \n wait 2");
    EXPECT_THAT(Controls(), Not(Contains("LosePanel.RetryButton")));
    EXPECT_FALSE(firstRun);
    ASSERT_TRUE(PracticeController::Instance);
    EXPECT_FALSE(State()["player"]["dead"].As<bool>());

    Game::Player().Die(PopupType::None);
    Game::Ui().LosePanel->SetInfo(GameType::HideAndSeek);
    // On this panel SettingButton is the way home, as the checks below show.
    Do("until LosePanel.SettingButton 4 \n tap LosePanel.SettingButton \n wait 3");
    EXPECT_EQ(State()["gameType"].As<std::string>(), "None");
    EXPECT_FALSE(State()["player"]["dead"].As<bool>());
    EXPECT_THAT(Controls(), Contains(kCard));
}

TEST_F(RoundPanelsTest, AReviveAdThatGivesNoRewardBringsTheOfferBack) {
    Enter();
    Game::Ui().RevivePanel->SetInfo(GameType::HideAndSeek);
    Do("ads skip \n until RevivePanel.ReviveButton 2 \n tap RevivePanel.ReviveButton \n wait 0.1");
    // The offer is hidden while the ad runs. Since a skipped ad gives no reward, it has to come
    // back without a revive being counted.
    EXPECT_THAT(Controls(), Not(Contains("RevivePanel.ReviveButton")));
    Do("until RevivePanel.ReviveButton 5");
    EXPECT_EQ(practice->revives, 0);

    Do("ads watch \n tap RevivePanel.ReviveButton \n wait 6");
    EXPECT_EQ(practice->revives, 1);
    EXPECT_THAT(Controls(), Not(Contains("RevivePanel.ReviveButton")));
}

// Each case leaves the mode, or starts it again, while a step of the last run is still waiting.
TEST_F(RoundPanelsTest, AStepOfARunThatWasLeftOpensNoPanelLater) {
    Enter();
    UIManager& ui = Game::Ui();
    // Unlike a death with None, this one leads to the lose panel by itself after a delay, and that
    // delay is the step left waiting.
    const auto dies = [] { Game::Player().Die(PopupType::Lose); };
    const auto offersRevive = [&] {
        ui.RevivePanel->SetInfo(GameType::HideAndSeek);
        // Pressed at once under "ads skip", so what is left waiting is the return of the offer
        // after an ad without reward.
        ui.RevivePanel->ReviveButton();
    };
    const auto announcesAdBreak = [&] { ui.AdsBreakPanel->SetInfo(10); };
    const auto goHome = [&] { ui.SettingPanel->OnHome(); };
    // Coming back after half a second lets the old step fall due while a mode runs again. Asking
    // only whether some mode is running would not stop it; the step has to belong to the same run.
    const auto goHomeAndBack = [&] { goHome(), Do(fmt::format("wait 0.5 \n tap {}", kCard)); };
    const auto retry = [&] { practice->OnRetry(); };

    const std::pair<std::function<void()>, std::function<void()>> cases[] = {
        {dies, goHome},
        {dies, goHomeAndBack},
        {dies, retry},
        {offersRevive, goHome},
        {offersRevive, goHomeAndBack},
        {announcesAdBreak, goHome},
        {announcesAdBreak, goHomeAndBack},
    };
    Do("ads skip");
    for (int i = 0; const auto& [pending, leave] : cases) {
        SCOPED_TRACE(i++);
        const int gold = Gold();
        pending();
        Do("wait 0.1");
        leave();
        // Long enough for the waiting steps to have come due: elsewhere in these tests the lose
        // panel is given 4 seconds to appear and the returning offer 5.
        Do("wait 6");
        for (const char* control : {"LosePanel.RetryButton", "RevivePanel.ReviveButton"}) {
            EXPECT_THAT(Controls(), Not(Contains(control)));
        }
        EXPECT_EQ(Gold(), gold);
        // The cases that end at home enter the mode again, because the next case needs a running
        // one.
        if (Game::Type() == GameType::None) Do(fmt::format("tap {} \n wait 1.5", kCard));
    }
}

using LosePanelInTheModes = PlayTest;

TEST_F(LosePanelInTheModes, ASkipInAModeWithNothingToSkipOnlyClosesThePanel) {
    struct Case {
        // The mode that runs and the mode that the panel is told about can differ, as in the last
        // case, where the panel gets None during ColorRun.
        GameType playing, shown;
    };
    Do("wait 0.1");
    for (const Case& loss : {Case{GameType::Ironward, GameType::Ironward}, Case{GameType::ColorRun, GameType::ColorRun},
                             Case{GameType::ColorRun, GameType::None}}) {
        SCOPED_TRACE(fmt::format("{} as {}", EnumName(loss.playing), EnumName(loss.shown)));
        // The third case goes on in the ColorRun that the second left running.
        if (Game::Type() != loss.playing) {
            if (Game::Type() != GameType::None) GoHome();
            Enter(loss.playing);
        }
        LosePanel& lose = *Game::Ui().LosePanel;
        lose.SetInfo(loss.shown);
        WaitForControl("LosePanel.RetryButton", 3);
        EXPECT_THAT(Controls(), Not(Contains("LosePanel.SkipButton")));
        // The button is not on offer, so it is called directly. It must close the panel and leave
        // the mode running.
        lose.SkipButton();
        Do("wait 1");
        EXPECT_FALSE(lose.IsVisible());
        EXPECT_THAT(Controls(), Not(Contains("LosePanel.RetryButton")));
        EXPECT_EQ(Game::Type(), loss.playing);
    }
}

} // namespace
