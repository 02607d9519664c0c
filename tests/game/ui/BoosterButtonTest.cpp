/*
 * Checks a booster button on a HUD of its own, with the shield as the example. A tap plays an ad
 * and then runs the booster for a set time, and each switch on or off goes out as a BoosterEvent.
 * The `Switches` listener on the HUD records these events in order, so the tests can check both
 * the button's state and what the rest of the game was told.
 */
#include "game/events/GameEvents.h"
#include "game/manager/GameController.h"
#include "game/ui/Hud.h"
#include "game/ui/Panels.h"
#include "support/PracticeMode.h"

namespace {

/// Hears the boosters switch.
struct Switches : Component {
    void OnCreate() override { EventManager::Instance().AddListener(*this, &Switches::OnBooster); }
    void OnBooster(const BoosterEvent& e) { heard.emplace_back(e.boosterType, e.use); }
    std::vector<std::pair<BoosterType, bool>> heard;
};

class BoosterButtonTest : public PracticeTest {
protected:
    // Made while the mode runs, as a mode that builds its HUD late would.
    void MakeHud() {
        Enter();
        auto& hud = AddHudPanel<BaseUI>(Game::Ui(), "BoosterHud");
        shield = AddBoosterButton(AddSafeArea(hud), HudSpot::Offer(0), BoosterType::shield);
        hud.Show();
        switches = hud.Object().Add<Switches>();
        Do("until BtnBooster.OnUse:shield 2");
    }
    float Remaining() const { return shield->TimeCountDown().timeRemaining; }

    Ref<BtnBooster> shield;
    Ref<Switches> switches;
};

TEST_F(BoosterButtonTest, AnAdRunsTheBoosterForItsTimeAndASecondTapDoesNothing) {
    MakeHud();
    Do("tap BtnBooster.OnUse:shield \n wait 4");
    ASSERT_TRUE(shield->use);
    // The ad takes about 3 s of the 4 s wait, so the booster has run for 1 s and 14 s are left.
    EXPECT_NEAR(Remaining(), 15 - 1, 0.2f);
    Do("tap BtnBooster.OnUse:shield \n wait 4");
    EXPECT_NEAR(Remaining(), 15 - 5, 0.2f);
    Do("wait 11");
    // 5 s had run before this wait, and 5 + 11 = 16 is past the 15 s.
    EXPECT_FALSE(shield->use);
    using Heard = std::pair<BoosterType, bool>;
    EXPECT_THAT(switches->heard,
                testing::ElementsAre(Heard{BoosterType::shield, true}, Heard{BoosterType::shield, false}));

    // Toilet War gives its shield longer.
    GameController::Instance->GameType = GameType::ToiletWar;
    Do("tap BtnBooster.OnUse:shield \n wait 3.5");
    EXPECT_NEAR(Remaining(), 25 - 0.5f, 0.2f);
}

TEST_F(BoosterButtonTest, SetInfoEndsARunningBoosterAndOffersItAgain) {
    MakeHud();
    shield->SetInfo();
    // With nothing running, SetInfo must not announce a switch-off.
    EXPECT_TRUE(switches->heard.empty());
    shield->UseBoosterForTime(10);
    Do("wait 1");
    shield->SetInfo();
    EXPECT_FALSE(shield->use);
    EXPECT_FALSE(shield->TimeCountDown().Object().IsActiveSelf());
    EXPECT_EQ(switches->heard.back(), std::pair(BoosterType::shield, false));
    Do("wait 0.5");
    EXPECT_THAT(Controls(), testing::Contains("BtnBooster.OnUse:shield"));

    // Leaving the HUD ends it too.
    shield->UseBoosterForTime(10);
    shield->Object().SetActive(false);
    EXPECT_FALSE(shield->use);
    // Two runs, each with one switch on and one off.
    EXPECT_EQ(switches->heard.size(), 4u);
}

TEST_F(BoosterButtonTest, TheRegistryEndsEveryRunningBoosterAndPassesOverOnesThatAreGone) {
    MakeHud();
    UIManager& ui = Game::Ui();
    ui.FillListBtnBooster();
    shield->UseBoosterForTime(10);
    ui.ResetAllBooster();
    EXPECT_FALSE(shield->use);
    shield->Object().Destroy();
    Do("wait 0.1");
    // The list still dates from before the button was destroyed, so this call must skip the dead
    // entry.
    ui.ResetAllBooster();
}

} // namespace
