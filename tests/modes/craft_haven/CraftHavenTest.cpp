#include "engine/storage/Prefs.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerBuildItem.h"
#include "modes/craft_haven/CraftHavenController.h"
#include "modes/craft_haven/Furniture.h"
#include "modes/craft_haven/MapSetUp.h"
#include "modes/craft_haven/ui/ItemShop.h"
#include "support/PlayTest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;

/// A visit to the town, with the player on the first plot, looking along it.
class CraftHaven : public PlayTest {
protected:
    static CraftHavenController& Visit() { return *CraftHavenController::Instance; }

    void EnterOnPlot() {
        Enter(GameType::CraftHaven);
        Do("wait 1\nteleport -12 0.5 -11\nwait 0.5");
    }
    /// Puts the owned chair into the first bag slot and places it where the player looks.
    void PlaceChair() {
        Do("tap Item.GetItemIndex:1\ntap ItemSelectController.OpenShopItem\nwait 0.5\n"
           "tap Item.SetItemToBuy:chair_3\ntap Item.SetItemIndex\ntap ShopItemCraftHavenPanel.BackShop\nwait 0.5");
        ASSERT_TRUE(Game::Player().playerBuildItem->isBuild) << "the preview should stand green on the plot";
        Do("tap IGCraftHavenPanel.BuildItem\nwait 2");
    }
    static std::vector<int> StoredKeys() { return PreferenceStoreExtension::GetListInt(CraftHavenProfiler::CHKey); }
};

TEST_F(CraftHaven, APlacedPieceIsStoredAtOnceAndItsRestingPlaceOnLeaving) {
    EnterOnPlot();
    PlaceChair();
    // Stored before the visit ends, so that a killed app keeps it.
    ASSERT_THAT(StoredKeys(), SizeIs(1));
    EXPECT_THAT(Prefs::GetString("CH0"), HasSubstr("chair_3"));
    EXPECT_EQ(Prefs::GetInt("quantity_52"), 0);

    GoHome();
    const auto record = CraftHavenInfoProfile::Parse(Prefs::GetString("CH0"));
    ASSERT_TRUE(record.has_value());
    // It fell from the preview's height onto the plot, whose top is at 0.15.
    EXPECT_NEAR(record->position.y, 0.15f, 0.05f);
    EXPECT_THAT(StoredKeys(), SizeIs(1));
}

TEST_F(CraftHaven, FurnitureComesBackAfterARestartWhereItWasLeft) {
    EnterOnPlot();
    PlaceChair();
    const Vec3 placed = Visit().itemInGame.at(0)->Object().Position();
    GoHome();
    Quit();

    Enter(GameType::CraftHaven);
    ASSERT_THAT(Visit().itemProfiles, SizeIs(1));
    const ItemBag& chair = *Visit().itemProfiles[0];
    EXPECT_EQ(chair.Interior, Interior::chair_3);
    EXPECT_NEAR(Distance(chair.Object().Position(), placed), 0, 0.02f);
    EXPECT_TRUE(Visit().itemInGame.empty());
    // A restored piece is not stored again.
    GoHome();
    EXPECT_THAT(StoredKeys(), SizeIs(1));
}

TEST_F(CraftHaven, LeavingTwiceStoresEveryPieceOnce) {
    EnterOnPlot();
    PlaceChair();
    Visit().ExitMode();
    Visit().ExitMode();
    GoHome();
    EXPECT_THAT(StoredKeys(), SizeIs(1));
}

TEST_F(CraftHaven, LeavingBeforeTheTownHasSetItselfUpWorks) {
    Do("wait 3\ntap HomeItem.OnSelect:CraftHaven");
    ASSERT_TRUE(Running().WaitUntil([] { return CraftHavenController::Instance.Get() != nullptr; }, 5));
    ASSERT_FALSE(Visit().mapSetUp) << "the town sets itself up a quarter second after it starts";
    GoHome();
    Do("wait 1");
    EXPECT_EQ(Game::Type(), GameType::None);
    EXPECT_FALSE(CraftHavenController::Instance);
}

TEST_F(CraftHaven, AStoredRecordThatCannotBeReadIsSkippedAndKept) {
    Running();
    Prefs::SetString("CHKey", "0,1,2");
    Prefs::SetString("CH0", "0,chair_1,1:0.2:-8,0:90:0,1:1:1");
    Prefs::SetString("CH1", "1,sofa_9,1:0:1,0:0:0,1:1:1");
    Prefs::SetString("CH2", "2,bed_1,nan:0:1,0:0:0,1:1:1");
    Prefs::Flush();
    Quit();

    Enter(GameType::CraftHaven);
    ASSERT_THAT(Visit().itemProfiles, SizeIs(1));
    EXPECT_EQ(Visit().itemProfiles[0]->Interior, Interior::chair_1);
    GoHome();
    EXPECT_EQ(Prefs::GetString("CH1"), "1,sofa_9,1:0:1,0:0:0,1:1:1");
    EXPECT_EQ(Prefs::GetString("CH2"), "2,bed_1,nan:0:1,0:0:0,1:1:1");
}

TEST_F(CraftHaven, TrafficWithTooFewWayPointsStandsStillAndSaysWhy) {
    Enter(GameType::CraftHaven);
    Do("wait 1");
    MapSetUp& map = *Visit().mapSetUp;
    map.ReturnAllCarsToPool();
    Tween::Kill(map);
    map.listPosCarMove.resize(2);
    map.Initialize();
    Do("wait 6");
    EXPECT_TRUE(map.spawnedCars.empty());
    EXPECT_THAT(logged, Contains(HasSubstr("The traffic needs 3 way points, and has 2")));
}

} // namespace
