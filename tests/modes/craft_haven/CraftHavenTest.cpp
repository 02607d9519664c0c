/*
 * Plays visits to the town through the whole running game and checks what is stored, shown and
 * owned afterwards. Scripts given to Do act as the player, while the checks read live objects
 * through the mode's controller and saved values through Prefs. Placing furniture writes a record,
 * leaving or quitting writes its resting place, and a later Enter rebuilds the piece from that
 * record, so those tests depend on this order of calls. The first fixture lets each test choose
 * when to enter, because some must prepare the store or the platform flag beforehand. The second
 * enters in SetUp, for tests of things that already stand in the town.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Text.h"
#include "framework/core/EventManager.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/GameConfig.h"
#include "game/events/GameEvents.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerBuildItem.h"
#include "game/player/PlayerUse.h"
#include "game/player/PlayerWing.h"
#include "modes/craft_haven/AmbientBots.h"
#include "modes/craft_haven/CraftHavenController.h"
#include "modes/craft_haven/Furniture.h"
#include "modes/craft_haven/MapSetUp.h"
#include "modes/craft_haven/Traffic.h"
#include "modes/craft_haven/Usables.h"
#include "modes/craft_haven/scenes/Templates.h"
#include "modes/craft_haven/ui/CraftHavenPanel.h"
#include "modes/craft_haven/ui/ItemShop.h"
#include "modes/craft_haven/ui/UiCarMove.h"
#include "support/PlayTest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

/// A visit to the town, with the player on the first plot, looking along it.
class CraftHaven : public PlayTest {
protected:
    // Valid while the town is running. Going home clears the instance, so anything needed after
    // that has to be copied out first.
    static CraftHavenController& Visit() { return *CraftHavenController::Instance; }

    // Leaves the player above a plot, which PlaceChair relies on for a spot where building is
    // allowed. The start height of 0.5 is above the plot's top at 0.15, so the last wait gives the
    // player time to settle before anything is aimed.
    void EnterOnPlot() {
        Enter(GameType::CraftHaven);
        Do("wait 1\nteleport -12 0.5 -11\nwait 0.5");
    }
    /// Puts the owned chair into the first bag slot and places it where the player looks.
    void PlaceChair() {
        // The slot is chosen before the shop opens, because the piece picked there goes into the
        // chosen slot. No gold is needed: a count that was never stored reads as one.
        Do("tap Item.GetItemIndex:1\ntap ItemSelectController.OpenShopItem\nwait 0.5\n"
           "tap Item.SetItemToBuy:chair_3\ntap Item.SetItemIndex\ntap ShopItemCraftHavenPanel.BackShop\nwait 0.5");
        // A failure here returns from this helper before the build tap, but the calling test
        // carries on.
        ASSERT_TRUE(Game::Player().playerBuildItem->isBuild) << "the preview should stand green on the plot";
        // The two seconds let the piece fall and come to rest, so callers can read its position
        // right away as the final one.
        Do("tap IGCraftHavenPanel.BuildItem\nwait 2");
    }
    // Each number in this list belongs to one record: key 0 to "CH0", key 1 to "CH1". The size of
    // the list is therefore the number of stored pieces.
    static std::vector<int> StoredKeys() { return PreferenceStoreExtension::GetListInt(CraftHavenProfiler::CHKey); }
};

// Covers two writes of the same record: one when the piece is placed, and one on leaving, when its
// final height is known.
TEST_F(CraftHaven, APlacedPieceIsStoredAtOnceAndItsRestingPlaceOnLeaving) {
    EnterOnPlot();
    PlaceChair();
    // Stored before the visit ends, so that a killed app keeps it.
    ASSERT_THAT(StoredKeys(), SizeIs(1));
    EXPECT_THAT(Prefs::GetString("CH0"), HasSubstr("chair_3"));
    // Placing uses up the one chair owned, so the count under its shop number goes from one to
    // zero.
    EXPECT_EQ(Prefs::GetInt("quantity_52"), 0);

    GoHome();
    // Parse gives an empty optional for a record it can't read, hence the assertion before the
    // record is used.
    const auto record = CraftHavenInfoProfile::Parse(Prefs::GetString("CH0"));
    ASSERT_TRUE(record.has_value());
    // It fell from the preview's height onto the plot, whose top is at 0.15.
    EXPECT_NEAR(record->position.y, 0.15f, 0.05f);
    // Leaving updates the existing record and must not add a second key for the same chair.
    EXPECT_THAT(StoredKeys(), SizeIs(1));
}

TEST_F(CraftHaven, FurnitureComesBackAfterARestartWhereItWasLeft) {
    EnterOnPlot();
    PlaceChair();
    // Taken as a plain value, because the piece itself is gone once the game has quit.
    const Vec3 placed = Visit().itemInGame.at(0)->Object().Position();
    GoHome();
    // Ends the run completely, so the next Enter can take the chair from nowhere but the store.
    Quit();

    Enter(GameType::CraftHaven);
    ASSERT_THAT(Visit().itemProfiles, SizeIs(1));
    const ItemBag& chair = *Visit().itemProfiles[0];
    EXPECT_EQ(chair.Interior, Interior::chair_3);
    EXPECT_NEAR(Distance(chair.Object().Position(), placed), 0, 0.02f);
    // Restored pieces are listed in itemProfiles and those placed during this visit in itemInGame.
    // A chair in both lists would be stored twice on leaving.
    EXPECT_TRUE(Visit().itemInGame.empty());
    // A restored piece is not stored again.
    GoHome();
    EXPECT_THAT(StoredKeys(), SizeIs(1));
}

// There is no GoHome here, so the quit itself has to write the resting place. The record made on
// placing still holds the height before the fall, which the narrow tolerance would reveal.
TEST_F(CraftHaven, QuittingDuringAVisitKeepsWhatWasPlacedWhereItCameToRest) {
    EnterOnPlot();
    PlaceChair();
    const Vec3 resting = Visit().itemInGame.at(0)->Object().Position();
    Quit();
    Enter(GameType::CraftHaven);
    ASSERT_THAT(Visit().itemProfiles, SizeIs(1));
    EXPECT_LT(Distance(Visit().itemProfiles[0]->Object().Position(), resting), 0.02f);
}

TEST_F(CraftHaven, LeavingTwiceStoresEveryPieceOnce) {
    EnterOnPlot();
    PlaceChair();
    // Two direct exits followed by the regular way home: storing must give the same result however
    // often it runs.
    Visit().ExitMode();
    Visit().ExitMode();
    GoHome();
    EXPECT_THAT(StoredKeys(), SizeIs(1));
}

TEST_F(CraftHaven, LeavingBeforeTheTownHasSetItselfUpWorks) {
    Do("wait 3\ntap HomeItem.OnSelect:CraftHaven");
    // WaitUntil returns as soon as the controller exists, which falls inside the quarter second
    // before the set-up. A fixed wait could easily miss that gap.
    ASSERT_TRUE(Running().WaitUntil([] { return CraftHavenController::Instance.Get() != nullptr; }, 5));
    ASSERT_FALSE(Visit().mapSetUp) << "the town sets itself up a quarter second after it starts";
    GoHome();
    // Outlasts the quarter second, so a set-up still pending from the visit would have run by now
    // and shown itself.
    Do("wait 1");
    EXPECT_EQ(Game::Type(), GameType::None);
    EXPECT_FALSE(CraftHavenController::Instance);
}

TEST_F(CraftHaven, AStoredRecordThatCannotBeReadIsSkippedAndKept) {
    // Called for its effect: the game has to be up before its store can be filled.
    Running();
    Prefs::SetString("CHKey", "0,1,2");
    // The first record is readable. The second names a kind that doesn't exist, and the third has
    // a coordinate that is not a number, so one piece out of three is restored.
    Prefs::SetString("CH0", "0,chair_1,1:0.2:-8,0:90:0,1:1:1");
    Prefs::SetString("CH1", "1,sofa_9,1:0:1,0:0:0,1:1:1");
    Prefs::SetString("CH2", "2,bed_1,nan:0:1,0:0:0,1:1:1");
    // The records must reach the disk before the quit, as the next start reads them from there.
    Prefs::Flush();
    Quit();

    Enter(GameType::CraftHaven);
    ASSERT_THAT(Visit().itemProfiles, SizeIs(1));
    EXPECT_EQ(Visit().itemProfiles[0]->Interior, Interior::chair_1);
    GoHome();
    // Compared character by character, because leaving stores the town again and must neither drop
    // nor rewrite what it could not read.
    EXPECT_EQ(Prefs::GetString("CH1"), "1,sofa_9,1:0:1,0:0:0,1:1:1");
    EXPECT_EQ(Prefs::GetString("CH2"), "2,bed_1,nan:0:1,0:0:0,1:1:1");
}

TEST_F(CraftHaven, TrafficWithTooFewWayPointsStandsStillAndSaysWhy) {
    Enter(GameType::CraftHaven);
    Do("wait 1");
    MapSetUp& map = *Visit().mapSetUp;
    // The first start has already set traffic going, so its cars and the tweens tied to the map
    // are cleared before the list is cut. Otherwise cars from that start could appear and spoil
    // the check for an empty road.
    map.ReturnAllCarsToPool();
    Tween::Kill(map);
    map.listPosCarMove.resize(2);
    map.Initialize();
    // Longer than the five seconds after which another test expects cars on the road, so an empty
    // list means that none are coming.
    Do("wait 6");
    EXPECT_TRUE(map.spawnedCars.empty());
    EXPECT_THAT(logged, Contains(HasSubstr("The traffic needs 3 way points, and has 2")));
}

/// Hears which outfit is put on.
struct OutfitWatcher : Component {
    // Events raised before this component is added are not heard, so it must be added before the
    // town is entered.
    void OnCreate() override { EventManager::Instance().AddListener(*this, &OutfitWatcher::OnOutfit); }
    void OnOutfit(const OutFitChangeEvent& e) { worn.emplace_back(e.type, e.id); }
    std::vector<std::pair<AccessoryType, int>> worn;
};

TEST_F(CraftHaven, OnIosTheTownStartsInTheIosOutfitWithoutBotsOrCars) {
    Do("wait 3");
    // Set before Enter, because the town picks its outfit, bots and cars while it starts.
    Game::Config().IsIos = true;
    Ref<OutfitWatcher> watcher = Game::Player().Object().Add<OutfitWatcher>();
    Enter(GameType::CraftHaven);
    Do("wait 6");
    EXPECT_THAT(watcher->worn, Contains(std::pair{AccessoryType::Premium, 16}));
    const MapSetUp& map = *Visit().mapSetUp;
    EXPECT_TRUE(map.spawnedCars.empty());
    // Asks for the group's own switch, so a group that is merely under an inactive parent doesn't
    // pass.
    for (const Ref<SceneObject>& group : map.BotGroup) EXPECT_FALSE(group->IsActiveSelf());
    // Put back so that nothing run later sees the iOS setting.
    Game::Config().IsIos = false;
}

} // namespace

namespace {

/// The town's own things, as the tests reach them.
class CraftHavenThings : public CraftHaven {
protected:
    void SetUp() override {
        Enter(GameType::CraftHaven);
        // One second is well past the quarter second the town needs to set itself up, so the tests
        // can use mapSetUp without checking for it.
        Do("wait 1");
    }
    static Scoreboard& Board() { return *Scenes::FindFirst<Scoreboard>(); }
    static ::Car& TheCar() { return *Scenes::FindFirst<::Car>(); }
};

TEST_F(CraftHavenThings, EveryThirdBasketPaysFiftyGold) {
    const int gold = Game::Profile().Gold;
    std::vector<int> shown;
    for (int basket = 0; basket < 6; ++basket) {
        // Raising the event replaces a real throw. The score is read straight after, so the board
        // has to handle the event within the call.
        EventManager::Instance().Raise(ScoreEvent{});
        shown.push_back(Board().score);
    }
    // The third basket sets the score back to 0 and pays 50, so six baskets run through the cycle
    // twice and bring 100.
    EXPECT_THAT(shown, testing::ElementsAre(1, 2, 0, 1, 2, 0));
    EXPECT_EQ(Board().scoreText->text, "0");
    // The gold is checked after a pause, since it need not arrive in the same moment as the
    // basket.
    Do("wait 3");
    EXPECT_EQ(Game::Profile().Gold, gold + 100);
}

TEST_F(CraftHavenThings, AHeldBallIsOneThrowAndThrownBallsGoBackOnLeaving) {
    Player& player = Game::Player();
    // Set by hand instead of picking a ball up. The short wait lets the throw button appear before
    // it is tapped.
    player.playerBooster->holdsBasketball = true;
    Do("wait 0.1\ntap IGCraftHavenPanel.Shoot\nwait 0.1");
    EXPECT_FALSE(player.playerBasketball->IsHasBasketball1());
    // Run reports the outcome of a script, which suits a tap that is expected to find no button.
    EXPECT_FALSE(Running().Run("tap IGCraftHavenPanel.Shoot").ok) << "the throw button goes with the ball";
    player.playerBasketball->ShootBasketball();
    ASSERT_THAT(Visit().thrownBalls, SizeIs(1));
    // Kept beyond the visit to tell two outcomes apart: a destroyed ball would make the reference
    // empty, a pooled one stays but is inactive.
    const Ref<SceneObject> ball = Visit().thrownBalls[0];
    // Holding a ball, the use button takes nothing else.
    player.playerBooster->holdsBasketball = true;
    // Puts the car within reach, so that the held ball is the one thing that can stop ClickItem
    // from boarding it.
    player.objectCanUse = TheCar().objectCanUse;
    Game::Ui().igCraftHavenPanel->ClickItem();
    EXPECT_FALSE(TheCar().isJoin);
    player.playerBooster->holdsBasketball = false;

    GoHome();
    ASSERT_TRUE(ball);
    EXPECT_FALSE(ball->IsActive()) << "a thrown ball is back in its pool";
}

TEST_F(CraftHavenThings, TheCarIsDrivenAndLeftThreeMetresAboveIt) {
    Player& player = Game::Player();
    // Stands in for walking up to the car: ClickItem uses whatever is set here.
    player.objectCanUse = TheCar().objectCanUse;
    Game::Ui().igCraftHavenPanel->ClickItem();
    ASSERT_TRUE(TheCar().isJoin);
    EXPECT_FALSE(player.Object().IsActive());
    EXPECT_THAT(Controls(), Not(Contains("FloatingJoystick"))) << "the steering buttons stand where it was";
    const Vec3 start = TheCar().Object().Position();
    // The button is held for two seconds and the car then rolls for one. The press and its release
    // must name the same button.
    Do("wait 0.5\npress ButtonCarMove.OnClickDown:Up\nwait 2\nrelease ButtonCarMove.OnClickDown:Up\nwait 1");
    EXPECT_GT(Distance(TheCar().Object().Position(), start), 5);

    Do("tap UiCarMove.OutCar\nwait 0.1");
    EXPECT_TRUE(player.Object().IsActive());
    EXPECT_FALSE(TheCar().isJoin);
    EXPECT_THAT(Controls(), Contains("FloatingJoystick"));
    // A tenth of a second after getting out, the player has fallen only a few centimetres, so the
    // height is still close to the three metres and well within the tolerance.
    EXPECT_NEAR(player.Object().Position().y, TheCar().Object().Position().y + 3, 0.5f);
}

TEST_F(CraftHavenThings, GoingHomeWhileDrivingLeavesTheCarFirst) {
    Player& player = Game::Player();
    player.objectCanUse = TheCar().objectCanUse;
    Game::Ui().igCraftHavenPanel->ClickItem();
    // Nobody gets out first, so going home has to do it: show the player again, forget the car and
    // hide the steering buttons.
    GoHome();
    EXPECT_TRUE(player.Object().IsActive());
    EXPECT_FALSE(player.playerCar->currentCar);
    EXPECT_FALSE(Game::Ui().uiCarMove->IsVisible());
}

TEST_F(CraftHavenThings, WingsFlyUntilTheNextModeStarts) {
    Player& player = Game::Player();
    IGCraftHavenPanel& hud = *Game::Ui().igCraftHavenPanel;
    hud.TurnOnWing();
    EXPECT_TRUE(player.playerWing->isUseWing);
    EXPECT_FALSE(player.rb->useGravity);
    EXPECT_FALSE(hud.btnJump->IsActive());
    EXPECT_TRUE(hud.btnWingMove->IsActive());
    // Read once the wings are on. After the release the player has to stay up without gravity, so
    // the gain still shows half a second later.
    const float height = player.Object().Position().y;
    Do("press IGCraftHavenPanel.FlyUp\nwait 1\nrelease IGCraftHavenPanel.FlyUp\nwait 0.5");
    EXPECT_GT(player.Object().Position().y, height + 3);

    // SetInfo prepares the player for a mode, so calling it stands for the next one starting. It
    // must undo everything the wings changed.
    player.SetInfo();
    EXPECT_FALSE(player.playerWing->isUseWing);
    EXPECT_TRUE(player.rb->useGravity);
    EXPECT_TRUE(hud.btnWingReward->IsActive());
}

TEST_F(CraftHavenThings, TwoPressesOfTheTopViewComeBackToTheThirdPerson) {
    IGCraftHavenPanel& hud = *Game::Ui().igCraftHavenPanel;
    Do("tap IGCraftHavenPanel.SetCamTopDown");
    EXPECT_EQ(FollowPlayer::Instance->CamType, CameraType::TopView);
    EXPECT_FALSE(hud.btnMoveAndSelect->IsActive());
    EXPECT_FALSE(Game::Ui().floatingJoystick->Object().IsActive());
    // Close enough above that a metre is some fifty pixels, with a ring round the player.
    EXPECT_LE(FollowPlayer::Instance->_camera->orthographicSize, 8);
    EXPECT_TRUE(Game::Player().Object().FindChild(kTopViewMark)->IsActive());
    // The same button leads in and out, so the second press must bring back everything the first
    // one hid.
    Do("tap IGCraftHavenPanel.SetCamTopDown");
    EXPECT_EQ(FollowPlayer::Instance->CamType, CameraType::ThirdView);
    EXPECT_TRUE(hud.btnMoveAndSelect->IsActive());
    EXPECT_TRUE(Game::Ui().floatingJoystick->Object().IsActive());
    EXPECT_FALSE(Game::Player().Object().FindChild(kTopViewMark)->IsActive());
    Do("tap IGCraftHavenPanel.SetCamForT");
    EXPECT_EQ(FollowPlayer::Instance->CamType, CameraType::FirstView);
}

TEST_F(CraftHavenThings, ACarAtItsWayPointTurnsIntoAnotherModelAndDrivesOn) {
    // Gives the traffic time to put its first car on the road.
    Do("wait 5");
    MapSetUp& map = *Visit().mapSetUp;
    ASSERT_FALSE(map.spawnedCars.empty());
    CarBotState& car = map.spawnedCars[0]->Get<CarBotState>();
    ASSERT_EQ(car.carStateEnum, CarStateEnum::Move);
    // A copy of the reference, because the car replaces its own target on arrival and the two are
    // compared afterwards.
    const Ref<SceneObject> reached = car.currentTarget;
    // Setting the car on its way point makes it arrive at once, without waiting for the drive.
    car.Object().SetPosition(reached->Position());
    Do("wait 0.1");
    EXPECT_EQ(car.carStateEnum, CarStateEnum::Move);
    EXPECT_TRUE(car.currentTarget);
    EXPECT_NE(car.currentTarget, reached);
    // The old model has to be hidden when the new one appears: 0 would be an invisible car, 2
    // would be two models in one place.
    const auto shown =
        std::ranges::count_if(car.listCarRandom, [](const Ref<SceneObject>& m) { return m->IsActive(); });
    EXPECT_EQ(shown, 1);
    EXPECT_LE(map.carCount, MapSetUp::maxCarCount);
}

} // namespace

namespace {

TEST_F(CraftHavenThings, ANeverStoredCellOwnsOneAndGoldBuysOnlyWhatItCovers) {
    ItemShopController& shop = *Game::Ui().itemShopController;
    Item& cell = *shop.itemShop.at(0);
    EXPECT_EQ(cell.quantity, 1) << "a count that was never stored reads as one";
    // The sums below assume a new profile without gold. With 15 gold and a price of 10, the first
    // purchase leaves 5 and raises the count from 1 to 2. The second is refused, as 5 is less than
    // 10, and changes neither number.
    Game::Profile().AddGold(15);
    cell.gold = 10;
    Do("tap ItemSelectController.OpenShopItem\nwait 0.5");
    for (int purchase = 0; purchase < 2; ++purchase) {
        // The cell is selected again before each purchase, so the second one fails for want of
        // gold and not for want of a selection.
        Do(fmt::format("tap Item.SetItemToBuy:{}\nwait 0.1", EnumName(cell.interior)));
        Game::Ui().shopItemCraftHavenPanel->BuyItem();
    }
    EXPECT_EQ(cell.quantity, 2);
    EXPECT_EQ(Game::Profile().Gold, 5);
    EXPECT_THAT(logged, Contains(HasSubstr("Not enough gold to buy the item.")));
    EXPECT_EQ(Prefs::GetInt(fmt::format("quantity_{}", cell.idItemShop)), 2);
}

TEST_F(CraftHavenThings, WalkersHaveTheTownsFloorsButNotTheTopOfTheLidOverIt) {
    EXPECT_TRUE(NavMesh::SamplePosition({-47, 0.5f, 0}, 1)) << "the garden";
    EXPECT_TRUE(NavMesh::SamplePosition({-12, 0.5f, -11}, 1)) << "a plot";
    // The search reaches twice as far as the two above, which makes finding nothing here the
    // stronger result.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 33.5f, 0}, 2));
}

TEST_F(CraftHavenThings, AGardenWalkerHopsUpAndForwardThenChoosesAgain) {
    GardenBotState& walker = *Scenes::FindFirst<GardenBotState>();
    const Vec3 start = walker.Object().Position();
    // Forces the jump, because waiting for the walker to choose it would make the test depend on
    // chance.
    walker.ChangeState(*walker.gardenBotJump);
    // Short enough to catch the walker in the air. The later wait is long enough for it to land
    // and move on to another state.
    Do("wait 0.15");
    EXPECT_GT(walker.Object().Position().y, start.y + 0.2f);
    EXPECT_TRUE(walker.gardenBotJump->isJumping);
    Do("wait 1.5");
    EXPECT_FALSE(walker.gardenBotJump->isJumping);
    // The jump moves the body by physics, so it must be kinematic again before the walker goes
    // back to walking.
    EXPECT_TRUE(walker.rb->IsKinematic());
    EXPECT_NE(walker.gardenState, walker.gardenBotJump.get());
}

} // namespace
