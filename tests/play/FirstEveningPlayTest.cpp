// A new player's first evening: every mode in a row in one run, an outfit bought, the game closed, and
// opened again on the same data folder with everything that was earned still there.
#include "game/manager/Game.h"
#include "game/player/Player.h"
#include "game/profiles/PlayerProfile.h"
#include "modes/craft_haven/CraftHavenController.h"
#include "modes/craft_haven/Furniture.h"
#include "modes/ironward/CheckPoints.h"
#include "modes/ironward/IronwardController.h"
#include "support/PlayTest.h"

namespace {

using testing::Contains;
using testing::SizeIs;

/// What the store holds of a player's progress, as the profile reads it.
struct Progress {
    int gold, cups;
    int skyvaultLevel, lavaMap, ironwardCheckpoint, ironwardWeapon;
    int toiletWarLevel, colorRunLevel, bikeCheckpoint;
    int wornOutfit;

    static Progress Now() {
        const PlayerProfile& profile = Game::Profile();
        AccessoryUnit* worn = Game::Profile().ShopProfile.GetProfileUsing(AccessoryType::Premium);
        return {profile.Gold,
                profile.CupPoint,
                profile.SkyvaultProfile.Level,
                profile.LavaModeProfile.Level,
                profile.IronwardProfile.checkPoint,
                profile.IronwardProfile.weapon,
                profile.ToiletWarProfile.currentLevel,
                profile.ColorRunProfiler.Level,
                profile.BikeMasterProfile.checkPoint,
                worn ? worn->ID : -1};
    }
    bool operator==(const Progress&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Progress& p) {
    return out << fmt::format("gold {} cups {} skyvault {} lava {} ironward {}/{} toilet war {} color run {} bike {} "
                              "outfit {}",
                              p.gold, p.cups, p.skyvaultLevel, p.lavaMap, p.ironwardCheckpoint, p.ironwardWeapon,
                              p.toiletWarLevel, p.colorRunLevel, p.bikeCheckpoint, p.wornOutfit);
}

constexpr int kFox = 1;

using FirstEvening = PlayTest;

TEST_F(FirstEvening, EveryModeInARowThenAnOutfitAndAfterARestartNothingEarnedIsLost) {
    Do("until HomePanel.OnShop 15");
    const Progress fresh = Progress::Now();

    // The end panels are left as a player would: "no thanks", then home.
    Do("enter Skyvault\nautoplay win 900\ntap WinPanel.NoThankButton\nhome");
    Do("enter LavaMode\nautoplay win 300\ntap WinPanel.NoThankButton\nhome");
    Do("enter Ironward\nautoplay win 600\nhome");
    Do("enter CraftHaven\nautoplay win 600");
    ASSERT_THAT(CraftHavenController::Instance->itemInGame, SizeIs(1));
    const Interior piece = CraftHavenController::Instance->itemInGame[0]->Interior;
    const Vec3 placed = CraftHavenController::Instance->itemInGame[0]->Object().Position();
    Do("home");
    const auto firstArena = Do("enter ToiletWar")["scenes"].AsList<std::string>();
    Do("autoplay win 300\ntap WinPanel.NoThankButton\nhome");
    Do("enter ColorRun\nautoplay win 300\ntap WinPanel.NoThankButton\nhome");
    Do("enter HideAndSeek\nautoplay win 600\ntap WinPanel.NoThankButton\nhome");
    Do("enter BikeMaster\nautoplay win 900\nhome");

    // The evening's gold buys the fox outfit, which the player then wears.
    const int gold = State()["gold"].As<int>();
    ASSERT_GE(gold, 500);
    Do(fmt::format("tap HomePanel.OnShop\nwait 0.5\ntap ShopToggleGroup.OnChangeToggle:Premium\n"
                   "tap ShopItem.Select:Premium_{}\ntap ShopPanel.BuyGoldButton\ntap ShopPanel.BackButton\nwait 3",
                   kFox));
    EXPECT_EQ(State()["gold"].As<int>(), gold - 500);
    EXPECT_THAT(Controls(), Contains("HomePanel.OnShop"));

    const Progress played = Progress::Now();
    EXPECT_GT(played.gold, fresh.gold);
    EXPECT_GT(played.cups, fresh.cups);
    EXPECT_GT(played.skyvaultLevel, fresh.skyvaultLevel);
    EXPECT_GT(played.ironwardCheckpoint, fresh.ironwardCheckpoint);
    EXPECT_GT(played.toiletWarLevel, fresh.toiletWarLevel);
    EXPECT_NE(played.colorRunLevel, fresh.colorRunLevel);
    EXPECT_EQ(played.wornOutfit, kFox);

    Restart();
    Do("until HomePanel.OnShop 15");
    EXPECT_EQ(Progress::Now(), played);
    EXPECT_TRUE(Game::Profile().ShopProfile.GetProfile(AccessoryType::Premium, kFox)->IsPurchased());

    // The prison starts at the checkpoint reached, and Toilet War at the arena after the one won.
    Enter(GameType::Ironward);
    Do("wait 1");
    const auto& checkpoints = IronwardController::Instance->checkPointController->listCheckPoint;
    ASSERT_LT(std::size_t(played.ironwardCheckpoint), checkpoints.size());
    EXPECT_LT(Distance(Game::Player().Position(), checkpoints[std::size_t(played.ironwardCheckpoint)]->Position()), 2);
    GoHome();
    EXPECT_NE(Do("enter ToiletWar")["scenes"].AsList<std::string>(), firstArena);
    GoHome();

    // Craft Haven puts back the piece where it was left.
    Enter(GameType::CraftHaven);
    ASSERT_THAT(CraftHavenController::Instance->itemProfiles, SizeIs(1));
    const ItemBag& found = *CraftHavenController::Instance->itemProfiles[0];
    EXPECT_EQ(found.Interior, piece);
    EXPECT_LT(Distance(found.Object().Position(), placed), 0.05f);
    GoHome();
    EXPECT_EQ(State()["faults"].As<int>(), 0);
}

} // namespace
