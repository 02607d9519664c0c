#include "engine/base/Time.h"
#include "game/hub/SettingPanel.h"
#include "support/PracticeMode.h"

namespace {

using RewardFlyTest = PracticeTest;

int Gold() { return Game::Profile().Gold; }

TEST_F(RewardFlyTest, OverlappingFlightsEachPayOnceWhenTheyLand) {
    Do("wait 6");
    GameManager& game = *GameManager::Instance;
    game.AddGoldFx(10);
    game.AddGoldFx(20);
    Do("wait 0.3");
    game.AddGoldFx(40);
    EXPECT_EQ(Gold(), 0);
    Do("wait 4");
    EXPECT_EQ(Gold(), 70);
    EXPECT_THAT(Texts(), testing::Contains("70"));

    // Stopped time does not hold the coins up.
    Time::SetScale(0);
    game.AddGoldFx(5);
    Do("wait 4");
    EXPECT_EQ(Gold(), 75);
    Time::SetScale(1);
}

// Only the gold is paid for a mode that was left: the mode's next step is not taken.
TEST_F(RewardFlyTest, CoinsInTheAirArePaidWhenThePlayerGoesHomeOrQuits) {
    Enter();
    GameManager::Instance->AddGoldFx(100, *PracticeController::Instance, [this] { ++practice->nextLevels; });
    Game::Ui().SettingPanel->OnHome();
    Do("wait 4");
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(practice->nextLevels, 0);
    EXPECT_EQ(State()["gameType"].As<std::string>(), "None");

    GameManager::Instance->AddGoldFx(50);
    GameManager::Instance->AddCupFx(15);
    Restart();
    Do("wait 1");
    EXPECT_EQ(Gold(), 150);
    EXPECT_EQ(Game::Profile().CupPoint, 15);
}

} // namespace
