#include "engine/base/Time.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/data/Pool.h"
#include "game/hub/LosePanel.h"
#include "game/hub/RatingPanel.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/ironward/Bots.h"
#include "modes/ironward/CheckPoints.h"
#include "modes/ironward/IronwardController.h"
#include "modes/ironward/PlayerWeapons.h"
#include "modes/ironward/Props.h"
#include "modes/ironward/Rooms.h"
#include "modes/ironward/Shops.h"
#include "modes/ironward/ui/ButtonController.h"
#include "modes/ironward/ui/PrisonPopups.h"
#include "modes/ironward/ui/TimeMap.h"
#include "support/PlayTest.h"

namespace {

using namespace Lockbreak_reskin;

/// The prison, entered from its card as a player would.
class Ironward : public PlayTest {
protected:
    void Enter() { PlayTest::Enter(GameType::Ironward); }
    CheckPointController& List() { return *IronwardController::Instance->checkPointController; }
    IronwardProfile& Progress() { return Game::Profile().IronwardProfile; }
    Vec3 CheckpointAt(int index) { return List().listCheckPoint.at(std::size_t(index))->Position(); }
    /// Walks the player onto a checkpoint's pad, and lets the panel spring up.
    void Reach(int index) {
        const Vec3 at = CheckpointAt(index);
        Do(fmt::format("teleport {} {} {}\nwait 1.5", at.x, at.y + 0.1f, at.z));
    }
    void CloseCheckpointPanel() {
        if (Game::Ui().RatingPanel->IsVisible()) Do("tap RatingPanel.btRate:false\nwait 0.5");
        Do("until CheckPointUi.Close 3\ntap CheckPointUi.Close\nwait 0.5");
    }
};

TEST_F(Ironward, AFreshEscapeStartsInTheCellWithEmptyHands) {
    Enter();
    EXPECT_EQ(State()["scenes"].AsList<std::string>(), (std::vector<std::string>{"Hub", "3"}));
    EXPECT_EQ(List().listCheckPoint.size(), 26u);
    EXPECT_EQ(Progress().checkPoint, 0);
    EXPECT_EQ(Game::Player().WeaponType, WeaponType::None);
    EXPECT_LT(Distance(PlayerPosition(), CheckpointAt(0)), 0.3f);
    EXPECT_TRUE(Game::Ui().buttonController->IsVisible());
}

TEST_F(Ironward, ACheckpointSavesAndPaysOnceAndTheZonesFollow) {
    Enter();
    Reach(1);
    EXPECT_EQ(Progress().checkPoint, 1);
    EXPECT_TRUE(Game::Player().isCannotMove);
    CloseCheckpointPanel();
    Do("wait 2");
    EXPECT_EQ(State()["gold"].As<int>(), CheckPoint::kGold);
    EXPECT_FALSE(Game::Player().isCannotMove);
    // Back off and onto it again: nothing more.
    Do("teleport 0 0.1 9\nwait 0.5");
    Reach(1);
    Do("wait 2");
    EXPECT_EQ(State()["gold"].As<int>(), CheckPoint::kGold);
    EXPECT_EQ(Prefs::GetInt("c_p_ironward"), 1);

    // Far rooms come into view as the escape nears them, and the cell goes.
    const MapController& map = *IronwardController::Instance->mapController;
    map.zones.front().zone->SetActive(true);
    for (int i = 2; i <= 5; ++i) {
        Reach(i);
        CloseCheckpointPanel();
    }
    EXPECT_FALSE(map.zones.front().zone->IsActiveSelf());
    EXPECT_TRUE(map.zones.at(2).zone->IsActiveSelf());
}

TEST_F(Ironward, AStoredCheckpointOutsideTheListStartsAtTheNearestAndShowsItsZones) {
    Running();
    Progress().checkPoint = 99;
    Enter();
    EXPECT_EQ(Progress().checkPoint, 25);
    EXPECT_LT(Distance(PlayerPosition(), CheckpointAt(25)), 0.3f);
    const MapController& map = *IronwardController::Instance->mapController;
    EXPECT_FALSE(map.zones.front().zone->IsActiveSelf());
    EXPECT_TRUE(map.zones.back().zone->IsActiveSelf());
}

TEST_F(Ironward, AFallOpensThePrisonsLosePopupAtAnyCheckpointAndPlayingAgainGoesBack) {
    Enter();
    Reach(1);
    CloseCheckpointPanel();
    Do("teleport 0 0.1 20\nwait 0.2");
    Game::Player().Die(PopupType::Lose);
    Do("until LoseUi.PlayAgain 4");
    EXPECT_FALSE(Game::Ui().LosePanel->IsVisible());
    EXPECT_EQ(Time::Scale(), 0);
    Do("tap LoseUi.PlayAgain\nwait 0.5");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_LT(Distance(PlayerPosition(), CheckpointAt(1)), 0.5f);
    EXPECT_FALSE(Game::Player().isDie);
}

TEST_F(Ironward, ACatchOffersARevivalAndDecliningItLeadsToPlayingAgain) {
    Enter();
    Game::Player().Die(PopupType::Revive);
    Do("until ReviveUi.Nothanks 4\ntap ReviveUi.Nothanks\nuntil LoseUi.PlayAgain 3");
    Do("tap LoseUi.PlayAgain\nwait 0.5");
    EXPECT_TRUE(Game::Ui().buttonController->IsVisible());
    EXPECT_LT(Distance(PlayerPosition(), CheckpointAt(0)), 0.5f);
}

TEST_F(Ironward, GoingHomeFromAPopupThatStopsTimeGivesTimeBack) {
    Enter();
    Game::Ui().winUi->SetInfo();
    Do("until WinUi.SettingButton 3");
    EXPECT_EQ(Time::Scale(), 0);
    Do("tap WinUi.SettingButton\nwait 2");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Game::Type(), GameType::None);
    EXPECT_FALSE(Game::Ui().winUi->IsVisible());
    EXPECT_FALSE(Game::Ui().buttonController->IsVisible());
}

TEST_F(Ironward, TheLostConnectionPopupClosesOnAnyConnection) {
    Enter();
    Do("network off\nwait 0.5");
    WifiUi& popup = *Game::Ui().buttonController->wifiUi;
    EXPECT_TRUE(popup.IsVisible());
    EXPECT_EQ(Time::Scale(), 0);
    Device::SetNetwork(Reachability::MobileData);
    Do("tap WifiUi.Close\nwait 0.5");
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Ironward, ThePlayTimerCountsWholeSecondsAndShowsMinutes) {
    Enter();
    TimeMap& timer = *Game::Ui().timeMap;
    timer.ResetTime();
    timer.timeSecond = 59;
    timer.UpdateTimeDisplay();
    EXPECT_EQ(timer.GetFormattedTime(), "0:59");
    timer.Count(1.7f);
    EXPECT_EQ(timer.GetFormattedTime(), "1:00");
    EXPECT_EQ(timer.timeMilisecond, 0);
    timer.timeMinutes = 12;
    timer.timeSecond = 34;
    EXPECT_EQ(timer.GetFormattedTime(), "12:34");
    EXPECT_EQ(Prefs::GetInt("timeMinutes"), 1);
}

TEST_F(Ironward, TheSpoonOpensTheCellDoor) {
    Enter();
    Do("teleport -3.5 0.1 5.5\nwait 0.3");
    EXPECT_EQ(Game::Player().WeaponType, WeaponType::Spoon);
    EXPECT_EQ(Progress().weapon, int(WeaponType::Spoon));
    Do("teleport 0 0.1 7\nwait 1.5");
    auto* door = Scenes::FindFirst<DoorBreak>();
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->isState);
}

TEST_F(Ironward, AShotThatHitsNothingGoesBackToItsPool) {
    Enter();
    Bullet& bullet = Game::Pool().InstantiateBullet();
    bullet.Object().SetPosition({0, 30, 5});
    bullet.SetInfo(BulletType::Orange, {0, 1, 0});
    Do("wait 1");
    EXPECT_TRUE(bullet.Object().IsActiveSelf());
    Do(fmt::format("wait {}", Bullet::kLifeSeconds));
    EXPECT_FALSE(bullet.Object().IsActiveSelf());
}

TEST_F(Ironward, AMovingFloorLetsGoOfThePlayerWhenItGoes) {
    Enter();
    SceneObject& floor = Scenes::FindFirst<CheckPointController>()->Object().AddChild("Lift", {0, 0, 3});
    floor.Add<GateMove>();
    Player& player = Game::Player();
    player.Object().SetParent(&floor);
    floor.SetActive(false);
    EXPECT_EQ(player.Object().Parent(), nullptr);
}

TEST_F(Ironward, TheCookFallsToThreeFruitsOnceAndARetryOfItsCheckpointBringsItBackToFight) {
    Running();
    Progress().checkPoint = 11;
    Enter();
    Kitchen& kitchen = *Scenes::FindFirst<Kitchen>();
    Bot_Cheif& chief = *kitchen.botCheif;
    Do("wait 0.5");
    Game::Player().playerWeapons->ChangeWeapon(WeaponType::BazookaFruit);
    for (int i = 0; i < 4; ++i) chief.TakeDamage(1);
    EXPECT_TRUE(chief.IsDie());
    EXPECT_EQ(Game::Player().WeaponType, WeaponType::None);
    EXPECT_TRUE(kitchen.doorActionBot->isDoorOpened);
    Do(fmt::format("wait {}", Kitchen::kChiefGoneSeconds + 0.5f));
    EXPECT_FALSE(chief.Object().IsActiveSelf());

    // Another checkpoint's replay leaves the kitchen as it is; its own sets it up again.
    EventManager::Instance().Raise(ReplayEvent(kitchen.ID + 1));
    EXPECT_FALSE(chief.Object().IsActiveSelf());
    EventManager::Instance().Raise(ReplayEvent(kitchen.ID));
    Do("wait 0.5");
    EXPECT_TRUE(chief.Object().IsActiveSelf());
    EXPECT_FALSE(chief.IsDie());
    EXPECT_TRUE(chief.Behaviour->IsCalculating());
    EXPECT_TRUE(kitchen.bazooKa->IsActiveSelf());
    EXPECT_FALSE(kitchen.doorActionBot->isDoorOpened);
}

TEST_F(Ironward, TheWardrobeWearsOneColourAtATimeAndKeepsIt) {
    Enter();
    Do("tap ButtonController.Shop\nwait 0.5");
    EXPECT_FALSE(Game::Ui().buttonController->IsVisible());
    // Without the gold the colour stays on offer.
    Do("tap ItemShop.Buy:0\nwait 0.3");
    EXPECT_THAT(Controls(), testing::Contains("ItemShop.Buy:0"));
    Game::Profile().AddGold(300);
    Do("tap ItemShop.Buy:0\nwait 0.3\ntap ItemShop.Buy:1\nwait 0.3");
    EXPECT_EQ(State()["gold"].As<int>(), 0);
    Do("tap ItemShop.Equip:0\nwait 0.3\ntap ItemShop.Equip:1\nwait 0.3");
    EXPECT_THAT(Controls(), testing::Contains("ItemShop.Equip:0"));
    EXPECT_THAT(Controls(), testing::Contains("ItemShop.Unequip:1"));
    EXPECT_EQ(Prefs::GetInt("type_1"), int(ItemShop::ItemType::equip));
    EXPECT_EQ(Prefs::GetInt("type_0"), int(ItemShop::ItemType::unequip));
    Do("tap ShopUi.Close\nwait 0.5");
    EXPECT_TRUE(Game::Ui().buttonController->IsVisible());
}

TEST_F(Ironward, OnTheLastWallsCheckpointTheGuardChasesOnlyOnceTheWallIsBroken) {
    Running();
    Progress().checkPoint = 24;
    Enter();
    auto* wall = Scenes::FindFirst<BreakBrick>();
    for (BreakBrick* each : Scenes::FindAll<BreakBrick>()) {
        if (each->bot) wall = each;
    }
    ASSERT_TRUE(wall && wall->bot);
    Bot& guard = *wall->bot;
    Do("wait 0.5");
    EXPECT_TRUE(guard.requireTriggerToChase);
    EXPECT_FALSE(guard.CanChasePlayer());
    Game::Player().playerWeapons->ChangeWeapon(WeaponType::Spoon);
    wall->Process();
    EXPECT_TRUE(guard.CanChasePlayer());
    EXPECT_TRUE(wall->isState);
    // A death takes the leave away again.
    Game::Player().Die(PopupType::Revive);
    Do("wait 0.1");
    EXPECT_FALSE(guard.CanChasePlayer());
}

TEST_F(Ironward, ThePilotEscapesAndTheWayHomeIsThere) {
    Enter();
    Do("autoplay win 400");
    EXPECT_TRUE(Game::Ui().winUi->IsVisible());
    EXPECT_EQ(State()["gold"].As<int>(), 25 * CheckPoint::kGold);
    GoHome();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Game::Player().Object().IsActive());
}

TEST_F(Ironward, ThePilotLosesAndPlaysOn) {
    Enter();
    Do("autoplay lose 200");
    Do("until ReviveUi.Nothanks 4\ntap ReviveUi.Nothanks\nuntil LoseUi.PlayAgain 3\ntap LoseUi.PlayAgain\nwait 1");
    EXPECT_FALSE(Game::Player().isDie);
    EXPECT_TRUE(Game::Ui().buttonController->IsVisible());
}

} // namespace
