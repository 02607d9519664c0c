/*
 * Plays the prison escape in the running game through text commands (teleport, stick, tap, wait,
 * until, autoplay) and checks live scene objects, the HUD, the profile and the stored preferences
 * afterwards. A test that starts part of the way along calls Running(), writes the checkpoint into
 * the profile and only then Enter(), because the starting place is settled on entry. Objects of
 * the prison last for one visit, so they are looked up again after each new entry, while the HUD
 * and the player outlive it. Deaths are either provoked in the scene or raised directly with
 * Die(), whose argument picks the popup. The parameterised suite near the end starts from each of
 * the 26 checkpoints in turn, and lets the pilot finish the way.
 */
#include "engine/base/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/data/Pool.h"
#include "game/hub/LosePanel.h"
#include "game/hub/RatingPanel.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerBooster.h"
#include "game/scenery/Pieces.h"
#include "modes/ironward/Bots.h"
#include "modes/ironward/CheckPoints.h"
#include "modes/ironward/IronwardController.h"
#include "modes/ironward/PlayerWeapons.h"
#include "modes/ironward/PrisonEvents.h"
#include "modes/ironward/PrisonManagers.h"
#include "modes/ironward/Props.h"
#include "modes/ironward/Rooms.h"
#include "modes/ironward/Sensors.h"
#include "modes/ironward/Shops.h"
#include "modes/ironward/scenes/PrisonKit.h"
#include "modes/ironward/ui/ButtonController.h"
#include "modes/ironward/ui/PrisonPopups.h"
#include "modes/ironward/ui/TimeMap.h"
#include "support/PlayTest.h"

namespace {

using namespace Lockbreak_reskin;

/// The prison, entered from its card as a player would.
class Ironward : public PlayTest {
protected:
    // The base class's Enter takes a game type and is hidden by this one, hence the qualified
    // call.
    void Enter() { PlayTest::Enter(GameType::Ironward); }
    // Dereferences the controller's instance without a check, so it may be called only after
    // Enter(); the same holds for CheckpointAt() and Reach(), which go through it.
    CheckPointController& List() { return *IronwardController::Instance->checkPointController; }
    IronwardProfile& Progress() { return Game::Profile().IronwardProfile; }
    // at() throws on an index outside the list, and a negative one turns into a huge unsigned
    // value and throws as well, so a wrong index ends the test instead of giving a meaningless
    // position.
    Vec3 CheckpointAt(int index) { return List().listCheckPoint.at(std::size_t(index))->Position(); }
    /// Walks the player onto a checkpoint's pad, and lets the panel spring up.
    void Reach(int index) {
        // Sets the player down 0.1 above the pad. At a checkpoint not yet saved this leaves the
        // panel open and the player held by isCannotMove, so a test that moves on must call
        // CloseCheckpointPanel() first.
        const Vec3 at = CheckpointAt(index);
        Do(fmt::format("teleport {} {} {}\nwait 1.5", at.x, at.y + 0.1f, at.z));
    }
    /// A death that ends the life, and a new one from the saved checkpoint.
    void DieAndPlayAgain() {
        // The popups come one after the other: the revival offer, then, once it is declined, the
        // lose popup. Each tap therefore waits for its own control. Afterwards the player is alive
        // at the saved checkpoint, but references into the scene stay good, as the prison is not
        // left.
        Game::Player().Die(PopupType::Revive);
        Do("until ReviveUi.Nothanks 4\ntap ReviveUi.Nothanks\nuntil LoseUi.PlayAgain 3\ntap LoseUi.PlayAgain\nwait "
           "0.5");
    }
    void CloseCheckpointPanel() {
        // The rating prompt does not come up at each checkpoint, hence the check. If it is there,
        // it is dismissed before the checkpoint panel's own Close is waited for.
        if (Game::Ui().RatingPanel->IsVisible()) Do("tap RatingPanel.btRate:false\nwait 0.5");
        Do("until CheckPointUi.Close 3\ntap CheckPointUi.Close\nwait 0.5");
    }
};

TEST_F(Ironward, AFreshEscapeStartsInTheCellWithEmptyHands) {
    Enter();
    EXPECT_EQ(State()["scenes"].AsList<std::string>(), (std::vector<std::string>{"Hub", "3"}));
    // Indices run from 0 to 25. The tests that take 25 for the last checkpoint, 99 for one outside
    // the list, and Range(0, 26) for the whole way all depend on this size.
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
    // One of 25 steps from the cell to the helipad: 4% done, 96% to go.
    EXPECT_THAT(Game::Ui().checkPointUi->txMessage->text, testing::ContainsRegex("(4|96)%"));
    EXPECT_EQ(List().listCheckPoint.at(1)->meshRenderer->GetColor(), Paint::Progress) << "its flag turns green";
    CloseCheckpointPanel();
    Do("wait 2");
    // Compares the whole balance with one reward, so it also relies on the escape having started
    // without gold.
    EXPECT_EQ(State()["gold"].As<int>(), CheckPoint::kGold);
    EXPECT_FALSE(Game::Player().isCannotMove);
    // Back off and onto it again: nothing more.
    Do("teleport 0 0.1 9\nwait 0.5");
    // No panel is closed after this second visit: the checkpoint is already the saved one, and the
    // balance below must still be a single reward.
    Reach(1);
    Do("wait 2");
    EXPECT_EQ(State()["gold"].As<int>(), CheckPoint::kGold);
    EXPECT_EQ(Prefs::GetInt("c_p_ironward"), 1);

    // Far rooms come into view as the escape nears them, and the cell goes.
    const MapController& map = *IronwardController::Instance->mapController;
    // Switched on by hand, so that finding it off after the loop proves that the walk to
    // checkpoint 5 hid it, and not that it had been off all along.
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
    // The list ends at 25, so 99 has to come back as 25. The profile is expected to hold the
    // corrected number itself, not just to put the player in the right place.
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
    // Moves the player well away from the checkpoint's pad, so that the distance check after
    // playing again shows a real return.
    Do("teleport 0 0.1 20\nwait 0.2");
    Game::Player().Die(PopupType::Lose);
    Do("until LoseUi.PlayAgain 4");
    // There are two lose popups: the shared LosePanel and the prison's LoseUi. Only the prison's
    // may answer a death in here.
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

TEST_F(Ironward, NobodyWalksOutOfThePrisonAndAFallIsRevivedOnTheCheckpointsFloor) {
    Running();
    Progress().checkPoint = 0;
    Enter();
    // Backwards out of the cell, from the first spawn.
    Do("wait 0.5\nstick 0 -1\nwait 3\nstick 0 0\nwait 1");
    // A y under -0.1 would mean a fall out of the prison, and a z of 0 or less a walk through the
    // wall behind the cell.
    EXPECT_GT(PlayerPosition().y, -0.1f);
    EXPECT_GT(PlayerPosition().z, 0);
    EXPECT_FALSE(Game::Player().isDie);
    GoHome();

    // Back up the vents' ramp to the ledge, and out to either side with a jump: the walls stand higher.
    Progress().checkPoint = 7;
    Enter();
    Do("wait 0.5\nstick 0 -1\nwait 3");
    for (const int side : {-1, 1}) {
        // The stick is still held when Space is pressed, so the jump goes into the side wall, the
        // likeliest way over it. It is let go 0.3 later, and the player has time to land before
        // the check.
        Do(fmt::format("stick {} 0\nwait 2\nkey Space\nwait 0.3\nstick 0 0\nwait 1", side));
        EXPECT_LT(std::abs(PlayerPosition().x), Prison::kHalfWidth);
        EXPECT_LT(PlayerPosition().y, Prison::kWallHeight);
    }
    GoHome();

    // On, past the helipad's far end, beside the helicopter.
    Progress().checkPoint = 25;
    Enter();
    // The line that the player must not cross, 22 past the last checkpoint. The walk below starts
    // 6 short of it and lasts 3 seconds, and the later teleport lands 1.5 beyond it and 12 below
    // the floor.
    const float end = CheckpointAt(25).z + 22;
    // Without the pad's guard, who would catch whoever walks there.
    for (Bot* guard : Scenes::FindAll<Bot>()) guard->Object().SetActive(false);
    Do(fmt::format("teleport 4.5 0.1 {}\nwait 0.3\nstick 0 1\nwait 3\nstick 0 0\nwait 1", end - 6));
    EXPECT_GT(PlayerPosition().y, -0.1f);
    EXPECT_LT(PlayerPosition().z, end);

    // Whoever gets out all the same is caught below, and revived on the checkpoint's floor.
    Do(fmt::format("teleport 0 -12 {}\nuntil ReviveUi.Revive 6\ntap ReviveUi.Revive\nwait 6", end + 1.5f));
    EXPECT_FALSE(Game::Player().isDie);
    EXPECT_LT(Distance(PlayerPosition(), CheckpointAt(25)), 0.5f);
    // Looks a second time 5 seconds later: a player revived over a gap would pass the first check
    // and be falling again by now.
    Do("wait 5");
    EXPECT_LT(Distance(PlayerPosition(), CheckpointAt(25)), 0.5f);
}

TEST_F(Ironward, GoingHomeFromAPopupThatStopsTimeGivesTimeBack) {
    Enter();
    // Puts the win popup up directly, without an escape being played. Only its hold on the time
    // scale and its button for going home matter here.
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
    // Another kind of connection than the usual one comes back, so that Close is shown to accept
    // mobile data too.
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
    // Counts 1.7 as one whole second: 0:59 becomes 1:00, and the remaining 0.7 is not left in
    // timeMilisecond, which the check after the next one expects to be 0.
    timer.Count(1.7f);
    EXPECT_EQ(timer.GetFormattedTime(), "1:00");
    EXPECT_EQ(timer.timeMilisecond, 0);
    timer.timeMinutes = 12;
    timer.timeSecond = 34;
    EXPECT_EQ(timer.GetFormattedTime(), "12:34");
    // The stored value is 1, from the minute that Count() completed. The 12 written straight into
    // the field above changes the displayed time but is not saved by that assignment.
    EXPECT_EQ(Prefs::GetInt("timeMinutes"), 1);
}

TEST_F(Ironward, TheSpoonOpensTheCellDoor) {
    Enter();
    Do("teleport -3.5 0.1 5.5\nwait 0.3");
    EXPECT_EQ(Game::Player().WeaponType, WeaponType::Spoon);
    EXPECT_EQ(Progress().weapon, int(WeaponType::Spoon));
    // With the spoon in hand, standing at the door for a moment is enough to break it; there is no
    // button to tap. The spoon was taken in the same way, by stepping onto its place.
    Do("teleport 0 0.1 7\nwait 1.5");
    auto* door = Scenes::FindFirst<DoorBreak>();
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->isState);
}

TEST_F(Ironward, AShotThatHitsNothingGoesBackToItsPool) {
    Enter();
    Bullet& bullet = Game::Pool().InstantiateBullet();
    // Starts at a height of 30 and flies straight up, so nothing ends the shot but its lifetime.
    bullet.Object().SetPosition({0, 30, 5});
    bullet.SetInfo(BulletType::Orange, {0, 1, 0});
    Do("wait 1");
    EXPECT_TRUE(bullet.Object().IsActiveSelf());
    // With the second already waited, this adds up to 1 + kLifeSeconds, safely past the lifetime.
    // The bullet is switched off rather than destroyed, which is why the reference can still be
    // asked.
    Do(fmt::format("wait {}", Bullet::kLifeSeconds));
    EXPECT_FALSE(bullet.Object().IsActiveSelf());
}

TEST_F(Ironward, AMovingFloorLetsGoOfThePlayerWhenItGoes) {
    Enter();
    // A floor made for the test, with the mover component alone and no rider logic of a real lift.
    // The player is made its child by hand, as riding would do.
    SceneObject& floor = Scenes::FindFirst<CheckPointController>()->Object().AddChild("Lift", {0, 0, 3});
    floor.Add<GateMove>();
    Player& player = Game::Player();
    player.Object().SetParent(&floor);
    // A child is inactive along with its parent, so a player left attached would vanish together
    // with the floor.
    floor.SetActive(false);
    EXPECT_EQ(player.Object().Parent(), nullptr);
}

TEST_F(Ironward, TheCageDragsOnlyAsFarAsItsChainAndGoingHomeLeavesItInThePrison) {
    Enter();
    Ironcage& cage = *Scenes::FindFirst<Ironcage>();
    const Vec3 home = cage.Position();
    Do(fmt::format("teleport {} 0.1 {}\nwait 1", home.x, home.z));
    EXPECT_LT(cage.Position().y, 0.1f);
    // Dragged towards the cell's wall by a player who walks on inside it, it stops at its chain.
    for (int step = 1; step <= 8; ++step)
        Do(fmt::format("teleport {} 0.1 {}\nwait 0.1", home.x, home.z + 0.4f * float(step)));
    // Measured on the ground plan alone: the cage has come down from where it hung, and that drop
    // must not count as dragging. The player has gone 8 x 0.4 = 3.2 from the start by now, and the
    // cage has to stay behind at kLeash.
    const float dragged = Distance(Vec3{cage.Position().x, 0, cage.Position().z}, Vec3{home.x, 0, home.z});
    EXPECT_NEAR(dragged, Ironcage::kLeash, 0.05f);
    EXPECT_EQ(Game::Player().Object().Parent(), nullptr);
    GoHome();
    EXPECT_TRUE(Game::Player().Object().IsActive());
    // The cage goes away with the prison's scene. The check before it shows that the player, who
    // stood inside, did not go with it.
    EXPECT_EQ(Scenes::FindFirst<Ironcage>(), nullptr);
}

TEST_F(Ironward, GoingHomeFromARidingPlatformKeepsThePlayer) {
    Running();
    Progress().checkPoint = 14;
    Enter();
    Gate& lift = *Scenes::FindFirst<GateMove>()->Object().FindInParents<Gate>();
    const Vec3 deck = lift.Position();
    Do(fmt::format("teleport {} {} {}\nwait 0.3", deck.x, deck.y + 0.3f, deck.z));
    // IsBelow is about the hierarchy, not about height, as the player stands on top of the deck.
    // Riding makes the player a descendant of the lift, and going home must undo that before the
    // prison is unloaded, or the player would be lost with it.
    EXPECT_TRUE(Game::Player().Object().IsBelow(lift.Object()));
    GoHome();
    EXPECT_EQ(Game::Player().Object().Parent(), nullptr);
    EXPECT_TRUE(Game::Player().Object().IsActive());
}

TEST_F(Ironward, TheFittingsBesideTheWayWork) {
    Running();
    Progress().checkPoint = 6;
    Enter();
    // The vents' lift takes its rider down to the floor.
    Elevator& lift = *Scenes::FindFirst<Elevator>();
    // The moving part is parentMove, not the Elevator's own object, so heights and the rider's
    // parent are read from here.
    SceneObject& deck = *lift.parentMove;
    const float top = deck.Position().y;
    Do(fmt::format("teleport {} {} {}\nwait 1.5", deck.Position().x, top + 0.2f, deck.Position().z));
    EXPECT_TRUE(Game::Player().Object().IsBelow(deck));
    EXPECT_TRUE(lift.objOn->IsActiveSelf());
    Do("wait 1.5");
    EXPECT_LT(deck.Position().y, top - 2);
    EXPECT_LT(PlayerPosition().y, top - 1.5f);
    GoHome();

    Progress().checkPoint = 10;
    Enter();
    // Played up to the kitchen, the card from the table lit the reader, went off the HUD, and opened the door.
    const Cellscript& lock = *Scenes::FindFirst<Cellscript>();
    const Door& cardDoor = *lock.doorBox->Object().Find<Door>();
    const ButtonMap1& reader = *lock.boxkeycard->Object().Find<ButtonMap1>();
    const float doorZ = cardDoor.Position().z;
    // The door's box stays disabled until the card has been read. Checking it before the pilot
    // sets off shows that the door did not start out unlocked.
    EXPECT_FALSE(lock.doorBox->IsEnabled());
    // The pilot needs only to get past the card door, not to win within this limit of 6. It
    // therefore runs through ErrorOf, whose result is ignored, instead of through Do.
    ErrorOf("autoplay win 6");
    EXPECT_GT(PlayerPosition().z, doorZ + 1);
    EXPECT_TRUE(reader.blue->IsActiveSelf());
    EXPECT_FALSE(Game::Ui().buttonController->iconKeyCard->IsActiveSelf());
    EXPECT_NEAR(cardDoor.Object().LocalEuler().y, 90, 1);
    GoHome();

    Progress().checkPoint = 12;
    Enter();
    // The grill's coals fly along its lane, away from the spout.
    const SpawnFireBall& spout = *Scenes::FindFirst<SpawnFireBall>();
    Do("wait 4");
    const std::vector<FireBall*> coals = Scenes::FindAll<FireBall>();
    // Without a coal the loop below would check nothing and pass, so the test stops here.
    ASSERT_FALSE(coals.empty());
    for (const FireBall* coal : coals) {
        EXPECT_NEAR(coal->Position().x, spout.Position().x, 0.01f);
        EXPECT_GT(coal->Position().z, spout.Position().z + 0.5f);
    }
    GoHome();

    Progress().checkPoint = 15;
    Enter();
    // The alarm at the robot's ring brings the kennel guard running, who stays behind the fence.
    Bot_MPolice& guard = *Scenes::FindFirst<Bot_MPolice>();
    const Vec3 post = guard.Position();
    const Vec3 ring = Scenes::FindFirst<Zone6>()->Sensor->Position();
    // Touches the ring for 0.2 to raise the alarm, then stands at x -2.5, level with the guard's
    // post. The guard has to leave that post, by more than 0.5, yet keep to x below -4.2, which is
    // its own side of the fence.
    Do(fmt::format("teleport {} 0.1 {}\nwait 0.2\nteleport {} 0.1 {}\nwait 4", ring.x, ring.z, -2.5f, post.z));
    EXPECT_GT(Distance(guard.Position(), post), 0.5f);
    EXPECT_LT(guard.Position().x, -4.2f);
    GoHome();

    Progress().checkPoint = 21;
    Enter();
    // The roof's pads switch on the jet pack and the shield, as their buttons would.
    for (const JackPackBoost* pad : Scenes::FindAll<JackPackBoost>()) {
        Do(fmt::format("teleport {} 0.1 {}\nwait 0.3", pad->Position().x, pad->Position().z));
    }
    for (const ShieldBoost* pad : Scenes::FindAll<ShieldBoost>()) {
        Do(fmt::format("teleport {} 0.1 {}\nwait 0.3", pad->Position().x, pad->Position().z));
    }
    // Both boosters must be running at once: stepping on the shield's pad may not end the jet pack
    // started just before.
    EXPECT_TRUE(Game::Player().playerBooster->BoosterUse(BoosterType::jetpack));
    EXPECT_TRUE(Game::Player().playerBooster->BoosterUse(BoosterType::shield));
    EXPECT_THAT(Controls(), testing::Contains("btnJetPack.Hold"));
    GoHome();

    Progress().checkPoint = 24;
    Enter();
    // The rope over the parapet is a way out on foot.
    const CheckPointWin& rope = *Scenes::FindFirst<CheckPointWin>();
    Do(fmt::format("teleport {} 0.1 {}\nuntil WinUi.Close 4", rope.Position().x, rope.Position().z));
    EXPECT_FALSE(Game::Ui().buttonController->IsVisible());
}

TEST_F(Ironward, TheCorridorGateSlidesItsLeavesApartIntoTheWallAndClosesAgain) {
    // The doorway's width, from which the leaves' places follow. Each leaf fills half of it, 2
    // wide. Shut, their centres lie 4 / 4 = 1 to either side of the middle. Open, they are at
    // least 4 * 3 / 4 = 3 away, so a leaf reaches from 2 to 4 and clears the doorway, whose edge
    // is at 2.
    constexpr float kDoorway = 4;
    Running();
    Progress().checkPoint = 3;
    Enter();
    Door_scifi& gate = *Scenes::FindFirst<Door_scifi>();
    const Vec3 middle = gate.Position();
    // Shut, the leaves fill the doorway between them.
    EXPECT_NEAR(gate.cua1->Position().x, middle.x - kDoorway / 4, 0.01f);
    EXPECT_NEAR(gate.cua2->Position().x, middle.x + kDoorway / 4, 0.01f);
    // Sets the state of both sensors directly, so the test does not depend on what would press
    // them in play.
    gate._sensor1->status = gate._sensor2->status = true;
    Do("wait 2.5");
    // Open, each stands beside the doorway, on its own side.
    EXPECT_LE(gate.cua1->Position().x, middle.x - kDoorway * 3 / 4);
    EXPECT_GE(gate.cua2->Position().x, middle.x + kDoorway * 3 / 4);
    // Walks through from 1.5 before the gate. The leaves' positions alone would not show that the
    // way is free for the player as well.
    Do(fmt::format("teleport {} 0.1 {}\nwait 0.3\nstick 0 1\nwait 1\nstick 0 0", middle.x, middle.z - 1.5f));
    EXPECT_GT(PlayerPosition().z, middle.z + 1);
    // Reset() is expected to shut the leaves at once, as there is no wait before the checks.
    gate.Reset();
    EXPECT_NEAR(gate.cua1->Position().x, middle.x - kDoorway / 4, 0.01f);
    EXPECT_NEAR(gate.cua2->Position().x, middle.x + kDoorway / 4, 0.01f);
}

TEST_F(Ironward, TheRoofsChestBlowsUpOnEveryEntry) {
    Running();
    Progress().checkPoint = 20;
    Enter();
    const Chest& chest = *Scenes::FindFirst<Chest>();
    const Vec3 at = chest.Position();
    // The second round meets the same chest after a death and a restart, so it passes only if the
    // chest has been made ready again.
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        Do(fmt::format("teleport {} 0.1 {}\nwait 2", at.x, at.z));
        EXPECT_TRUE(chest.ef->IsActiveSelf());
        EXPECT_FALSE(chest.boom->IsActiveSelf());
        EXPECT_TRUE(Game::Player().isDie);
        DieAndPlayAgain();
        EXPECT_LT(Distance(PlayerPosition(), CheckpointAt(20)), 0.5f);
    }
}

TEST_F(Ironward, TheJetpackClimbsWhileHeldAndStopsClimbingWhenLetGo) {
    Running();
    Progress().checkPoint = 21;
    Enter();
    const JackPackBoost& pad = *Scenes::FindFirst<JackPackBoost>();
    Do(fmt::format("teleport {} 0.1 {}\nwait 0.3", pad.Position().x, pad.Position().z));
    ASSERT_TRUE(Game::Player().playerBooster->BoosterUse(BoosterType::jetpack));
    const float ground = PlayerPosition().y;
    Do("press btnJetPack.Hold\nwait 0.6\nrelease btnJetPack.Hold\nwait 0.1");
    const float released = PlayerPosition().y;
    EXPECT_GT(released, ground + 1);
    Do("wait 1.5");
    // Letting go ends the climb, not the flight: 1.5 seconds later the player still hangs within
    // 0.3 of the height at release, and the booster still counts as in use.
    EXPECT_NEAR(PlayerPosition().y, released, 0.3f);
    EXPECT_TRUE(Game::Player().playerBooster->BoosterUse(BoosterType::jetpack));
}

TEST_F(Ironward, TheJetpackNeitherLiftsOntoTheWallsNorOverThemIntoTheRoomsAhead) {
    Running();
    for (const int checkpoint : {0, 4, 13, 21}) {
        SCOPED_TRACE(checkpoint);
        Progress().checkPoint = checkpoint;
        Enter();
        // The flight lasts 3 seconds and then three times 3 more, 12 in all. A guard's catch in
        // that time would end the run before the walls had been tried.
        for (Bot* guard : Scenes::FindAll<Bot>()) guard->Object().SetActive(false);
        Do("tap BtnBooster.OnUse:jetpack\nuntil btnJetPack.Hold 5\npress btnJetPack.Hold\nwait 3");
        // Asserted, because a player who never took off would stay under the walls' height and
        // pass the checks below for the wrong reason.
        ASSERT_TRUE(Game::Player().playerBooster->BoosterUse(BoosterType::jetpack));
        EXPECT_LT(PlayerPosition().y, Prison::kWallHeight);
        // Up against a side wall, then on along the rooms, still holding.
        for (const char* stick : {"1 0", "-1 0", "0 1"}) {
            Do(fmt::format("stick {}\nwait 3", stick));
            EXPECT_LT(PlayerPosition().y, Prison::kWallHeight);
            EXPECT_LT(std::abs(PlayerPosition().x), Prison::kHalfWidth);
        }
        Do("stick 0 0\nrelease btnJetPack.Hold\nwait 0.2");
        GoHome();
    }
}

TEST_F(Ironward, TheGuardsWalkTheFloorsAndNotTheTopOfTheLidOverTheRooms) {
    Running();
    Enter();
    const Vec3 cell = PlayerPosition();
    EXPECT_TRUE(NavMesh::SamplePosition(cell + Vec3{0, 0.5f, 0}, 1)) << "the cell's floor";
    // The lid's top lies its depth above the walls' lid line.
    for (const float height : {30.0f, 24.8f}) {
        // Each sample looks up to 3 around its point. The one at 30 covers heights from 27 to 33
        // and the one at 24.8 from 21.8 to 27.8, so together they leave no gap above the cell in
        // which a walkable lid could hide.
        EXPECT_FALSE(NavMesh::SamplePosition({cell.x, height, cell.z}, 3)) << height;
    }
}

TEST_F(Ironward, TheLiftsRideAgainAfterADeath) {
    Running();
    Progress().checkPoint = 6;
    Enter();
    Elevator& lift = *Scenes::FindFirst<Elevator>();
    SceneObject& deck = *lift.parentMove;
    const Vec3 top = deck.Position();
    // One full round: down with the rider, then back up once the rider has stepped 3 to the side.
    // The last check leaves the deck at the top, which is where the next call of ride() needs it.
    const auto ride = [&] {
        Do(fmt::format("teleport {} {} {}\nwait 3", top.x, top.y + 0.2f, top.z));
        EXPECT_LT(deck.Position().y, top.y - 2);
        EXPECT_TRUE(lift.objOn->IsActiveSelf());
        // Off at the foot, and it goes back up for the next rider.
        Do(fmt::format("teleport {} 0.1 {}\nwait 4", top.x + 3, top.z));
        EXPECT_NEAR(deck.Position().y, top.y, 0.01f);
    };
    // Two rides before the death show that the lift renews itself without a restart. The third,
    // after DieAndPlayAgain(), shows that a restart does not break this.
    ride();
    ride();
    DieAndPlayAgain();
    EXPECT_TRUE(lift.objOff->IsActiveSelf());
    ride();
    GoHome();

    Progress().checkPoint = 14;
    Enter();
    Gate& dock = *Scenes::FindFirst<GateMove>()->Object().FindInParents<Gate>();
    const Doorknob& call = *dock.doorKnob;
    const float floor = dock.Position().y;
    // Steps on the call knob, moves 2 away from it at once, and then follows the lift's height for
    // a whole round, keeping the lowest and the highest value seen. A lift that had lost its
    // bearings would overshoot one of the two ends.
    const auto callAndWatch = [&] {
        Do(fmt::format("teleport {} 0.1 {}\nwait 0.3\nteleport {} 0.1 {}", call.Position().x, call.Position().z,
                       call.Position().x - 2, call.Position().z - 2));
        // Start values beyond the lift's range, so that the first reading replaces both. The loop
        // then takes 120 readings 0.05 apart, 6 seconds in all.
        float low = 100, high = -100;
        for (int step = 0; step < 120; ++step) {
            Do("wait 0.05");
            // An ASSERT in a lambda returns from the lambda alone, so a failure here ends this
            // watch, and the test itself goes on to the next step.
            ASSERT_TRUE(dock.Object().IsActive());
            low = std::min(low, dock.Position().y);
            high = std::max(high, dock.Position().y);
        }
        EXPECT_NEAR(low, floor, 0.1f);
        EXPECT_NEAR(high, dock.valueMove, 0.1f);
    };
    callAndWatch();
    // Called again half-way, after a death, it keeps to its round between the yard and the dock.
    DieAndPlayAgain();
    callAndWatch();
    Do("wait 0.7");
    callAndWatch();
}

TEST_F(Ironward, TheKeyCardsIconShowsOnlyWhileTheCardIsCarried) {
    Running();
    Progress().checkPoint = 10;
    Enter();
    // The icon belongs to the HUD, which outlives the prison, so this reference serves for both
    // visits. The card does not: its position is copied, and the card itself is looked up afresh
    // after the second Enter().
    const Ref<SceneObject> icon = Game::Ui().buttonController->iconKeyCard;
    const Vec3 card = Scenes::FindFirst<PickKeyCard>()->Position();
    const auto take = [&] {
        Do(fmt::format("teleport {} 0.1 {}\nwait 1", card.x, card.z));
        EXPECT_TRUE(icon->IsActiveSelf());
    };
    take();
    DieAndPlayAgain();
    EXPECT_FALSE(icon->IsActiveSelf());
    take();
    // Carried out of the prison, it stays there: the next escape starts without it.
    GoHome();
    EXPECT_FALSE(icon->IsActiveSelf());
    Enter();
    EXPECT_FALSE(icon->IsActiveSelf());
    EXPECT_TRUE(Scenes::FindFirst<PickKeyCard>()->Object().IsActiveSelf());
}

TEST_F(Ironward, TheCageHangsAgainAfterADeath) {
    Enter();
    Ironcage& cage = *Scenes::FindFirst<Ironcage>();
    const Vec3 home = cage.Position();
    Do(fmt::format("teleport {} 0.1 {}\nwait 1", home.x, home.z));
    ASSERT_LT(cage.Position().y, 0.1f);
    DieAndPlayAgain();
    // Compares the full position, height included: the cage has to hang again, and not merely
    // stand on the floor under its old place.
    EXPECT_NEAR(Distance(cage.Position(), home), 0, 0.01f);
    Do(fmt::format("teleport {} 0.1 {}\nwait 1", home.x, home.z));
    EXPECT_LT(cage.Position().y, 0.1f);
}

TEST_F(Ironward, TheCookFallsToThreeFruitsOnceAndARetryOfItsCheckpointBringsItBackToFight) {
    Running();
    Progress().checkPoint = 11;
    Enter();
    Kitchen& kitchen = *Scenes::FindFirst<Kitchen>();
    Bot_Cheif& chief = *kitchen.botCheif;
    Do("wait 0.5");
    // Its bar faces the screen whichever way it walks.
    EXPECT_LT(Distance(chief.botHealth->canvas->Forward(), Camera::Main()->Object().Forward()), 0.01f);
    Game::Player().playerWeapons->ChangeWeapon(WeaponType::BazookaFruit);
    // Three hits bring the cook down. The fourth strikes one that is already beaten, and must not
    // set off the fall a second time.
    for (int i = 0; i < 4; ++i) chief.TakeDamage(1);
    EXPECT_TRUE(chief.IsDie());
    EXPECT_EQ(Game::Player().WeaponType, WeaponType::None);
    EXPECT_TRUE(kitchen.doorActionBot->isDoorOpened);
    // Half a second beyond the delay after which the beaten cook is taken away.
    Do(fmt::format("wait {}", Kitchen::kChiefGoneSeconds + 0.5f));
    EXPECT_FALSE(chief.Object().IsActiveSelf());

    // Another checkpoint's replay leaves the kitchen as it is; its own sets it up again.
    EventManager::Instance().Raise(ReplayEvent(kitchen.ID + 1));
    EXPECT_FALSE(chief.Object().IsActiveSelf());
    // The event is raised directly, without a death, so that nothing but the checkpoint's number
    // differs from the call before. With kitchen.ID + 1 the cook stayed away, with kitchen.ID it
    // has to return.
    EventManager::Instance().Raise(ReplayEvent(kitchen.ID));
    Do("wait 0.5");
    EXPECT_TRUE(chief.Object().IsActiveSelf());
    EXPECT_FALSE(chief.IsDie());
    // Being visible is not enough: the cook's behaviour must run again too, or it would stand
    // there without fighting.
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
    // Pays for both items exactly: after the two purchases the balance is expected to be 0.
    Game::Profile().AddGold(300);
    Do("tap ItemShop.Buy:0\nwait 0.3\ntap ItemShop.Buy:1\nwait 0.3");
    EXPECT_EQ(State()["gold"].As<int>(), 0);
    // Equips item 0 and then item 1 without taking the first off. The second must push it back to
    // unequipped, both on its button and in its stored type_0.
    Do("tap ItemShop.Equip:0\nwait 0.3\ntap ItemShop.Equip:1\nwait 0.3");
    EXPECT_THAT(Controls(), testing::Contains("ItemShop.Equip:0"));
    EXPECT_THAT(Controls(), testing::Contains("ItemShop.Unequip:1"));
    EXPECT_EQ(Prefs::GetInt("type_1"), int(ItemShop::ItemType::equip));
    EXPECT_EQ(Prefs::GetInt("type_0"), int(ItemShop::ItemType::unequip));

    // The skin tones step round with the arrows, or by a tap on one, and the one chosen is kept.
    Do("tap ShopUiNew.SetInfo\nwait 0.5\ntap ButtonShop.Left\nwait 0.2\ntap ItemShopNew.Preview:2\nwait 0.2");
    // One step to the right of tone 2, which the tap before has chosen, gives the 3 expected
    // below. The earlier step to the left does not affect the result, as the tap sets the tone
    // outright.
    Do("tap ButtonShop.Right\nwait 0.2\ntap ShopUiNew.Close\nwait 0.5");
    EXPECT_EQ(Prefs::GetInt("countSkin"), 3);
    EXPECT_EQ(Prefs::GetInt("ItemShop_3"), int(ItemState::equip));
    Do("tap ShopUi.Close\nwait 0.5");
    EXPECT_TRUE(Game::Ui().buttonController->IsVisible());
}

TEST_F(Ironward, TheStoredSkinToneAndTheItemWornAreOnTheFigureAfterARestart) {
    const Color tone = Color::Hex(0x96603C), worn = Color::Hex(0x58D23C);
    // Finds the skin material at the moment of each call, so the lambda stays usable across Quit()
    // and the new start.
    const auto figure = [] { return SlotMaterial(*Game::Player().model->Object().Parent(), "skin")->color; };
    // The tone alone, then with an item worn over it.
    for (const bool isWearing : {false, true}) {
        SCOPED_TRACE(isWearing);
        Running();
        Prefs::SetInt("countSkin", 2);
        if (isWearing) Prefs::SetInt("type_1", int(ItemShop::ItemType::equip));
        // Writes the preferences out before the game is closed, so that the next start can read
        // them.
        Prefs::Flush();
        Quit();
        Enter();
        EXPECT_EQ(figure(), isWearing ? worn : tone);
        Do("tap ButtonController.Shop\nwait 0.5");
        EXPECT_THAT(Controls(), testing::Contains(isWearing ? "ItemShop.Unequip:1" : "ItemShop.Buy:1"));
        if (isWearing) {
            // Taken off, the figure shows the tone chosen.
            Do("tap ItemShop.Unequip:1\nwait 0.3");
            EXPECT_EQ(figure(), tone);
        }
        Do("tap ShopUiNew.SetInfo\nwait 0.5");
        EXPECT_TRUE(Scenes::FindFirst<ItemShopControllerNew>(Search::All)->listSkin[2]->effectSelect->IsActiveSelf());
        // Closes the game at the end of the round, so that the next one begins with Running() and
        // writes its preferences before the prison is entered.
        Quit();
    }
}

TEST_F(Ironward, ThePrisonsLookStaysInThePrisonAndTheHubShowsTheOutfitShopsSkin) {
    const Color prisonTone = Color::Hex(0x96603C), itemColour = Color::Hex(0x58D23C);
    const auto figure = [] { return SlotMaterial(*Game::Player().model->Object().Parent(), "skin")->color; };
    Running();
    // The shop dresses the player in a skin of its own, and the prison's wardrobe keeps another.
    AccessoryUnit& bought = *Game::Profile().ShopProfile.GetProfile(AccessoryType::Skin, 5);
    Game::Profile().ShopProfile.PurchaseProcess(bought);
    const Color shopSkin = Models::Get(OutfitModelName(AccessoryType::Skin, 5)).slots.at("skin");
    // Were the two colours alike, the checks below could not tell the prison's look from the
    // shop's.
    ASSERT_NE(shopSkin, prisonTone);
    Prefs::SetInt("countSkin", 2);
    for (const bool isWearing : {false, true}) {
        SCOPED_TRACE(isWearing);
        if (isWearing) Prefs::SetInt("type_1", int(ItemShop::ItemType::equip));
        const Color prisonLook = isWearing ? itemColour : prisonTone;
        Enter();
        EXPECT_EQ(figure(), prisonLook);
        GoHome();
        Do("wait 0.5");
        EXPECT_EQ(figure(), shopSkin);
        // Again in the prison, its look is back; and it survives a visit to the outfit shop from there.
        Enter();
        EXPECT_EQ(figure(), prisonLook);
        Do("tap ButtonController.SkinShop\nuntil ShopPanel.BackButton 3\ntap ShopPanel.BackButton\nwait 0.5");
        EXPECT_EQ(figure(), prisonLook);
        GoHome();
        EXPECT_EQ(figure(), shopSkin);
    }
    // A skin bought in the shop while in the prison is worn at once, and there until the next visit.
    Enter();
    AccessoryUnit& another = *Game::Profile().ShopProfile.GetProfile(AccessoryType::Skin, 6);
    Game::Profile().ShopProfile.PurchaseProcess(another);
    const Color anotherSkin = Models::Get(OutfitModelName(AccessoryType::Skin, 6)).slots.at("skin");
    // The purchase alone dresses the player, with no visit to the shop or the hub in between, and
    // it overrides the prison's look for the rest of this visit.
    EXPECT_EQ(figure(), anotherSkin);
    Do("tap ButtonController.SkinShop\nuntil ShopPanel.BackButton 3\ntap ShopPanel.BackButton\nwait 0.5");
    EXPECT_EQ(figure(), anotherSkin);
    GoHome();
    EXPECT_EQ(figure(), anotherSkin);
    Enter();
    // The loop's second round left type_1 at equip, so the prison's own look comes back as the
    // item's colour and not as the bare tone. The skin bought during the last visit no longer
    // counts in here.
    EXPECT_EQ(figure(), itemColour);
}

TEST_F(Ironward, OnTheLastWallsCheckpointTheGuardChasesOnlyOnceTheWallIsBroken) {
    Running();
    Progress().checkPoint = 24;
    Enter();
    // The scene may hold several breakable walls. The loop looks for one that has a guard tied to
    // it, and the assertion after it stops the test if the first wall was merely kept and has
    // none.
    auto* wall = Scenes::FindFirst<BreakBrick>();
    for (BreakBrick* each : Scenes::FindAll<BreakBrick>()) {
        if (each->bot) wall = each;
    }
    ASSERT_TRUE(wall && wall->bot);
    Bot& guard = *wall->bot;
    Do("wait 0.5");
    EXPECT_TRUE(guard.requireTriggerToChase);
    // Checked before the wall breaks, so that the same question answered with yes further down can
    // be put down to the wall.
    EXPECT_FALSE(guard.CanChasePlayer());
    Game::Player().playerWeapons->ChangeWeapon(WeaponType::Spoon);
    wall->Process();
    EXPECT_TRUE(guard.CanChasePlayer());
    EXPECT_TRUE(wall->isState);
    // A death takes the leave away again.
    Game::Player().Die(PopupType::Revive);
    Do("wait 0.1");
    // Checked 0.1 after the death, before any popup is answered: the guard loses its leave with
    // the death itself, not with the restart.
    EXPECT_FALSE(guard.CanChasePlayer());
}

TEST_F(Ironward, AChasingGuardCatchesThePlayerOnItsFloorAndNotOnTheFloorAbove) {
    // The guards' hall lies just past this checkpoint.
    constexpr int kBeforeTheHall = 4;
    constexpr float kStorey = 3;
    Running();
    Progress().checkPoint = kBeforeTheHall;
    Enter();
    Bot* guard = nullptr;
    for (Bot* each : Scenes::FindAll<Bot>()) {
        // Chef and kennel guard derive from Bot and behave differently, so FindAll<Bot>() returns
        // them too and they have to be sorted out by type.
        const bool isPlain = !dynamic_cast<Bot_Cheif*>(each) && !dynamic_cast<Bot_MPolice*>(each);
        if (isPlain && each->Object().IsActive() && each->CanChasePlayer()) guard = each;
    }
    ASSERT_TRUE(guard);
    // The storey must be higher than the guard's reach. Otherwise a catch from the floor below
    // would be allowed, and the first half of the test would prove nothing.
    ASSERT_GT(kStorey, guard->distanceAtk);
    Player& player = Game::Player();
    // Sets the target and the Follow state by hand, so the test is about the catch and not about
    // whether the guard notices the player.
    const auto chase = [&] {
        guard->target = player.Object();
        guard->Behaviour->ChangeState(AiState::Follow);
    };

    // On a floor straight over the guard's head: within its reach on the ground plan, out of it in height.
    const Vec3 under = guard->Position();
    // The slab is 0.2 thick and centred at 3 - 0.1 = 2.9 above the guard's position, so its top
    // lies at exactly 3, the height to which the player is teleported.
    SceneObject::Create("FloorAbove").SetPosition(under + kUp * (kStorey - 0.1f)).Add<BoxCollider>(Vec3{4, 0.2f, 4});
    Do(fmt::format("teleport {} {} {}\nwait 0.1", under.x, under.y + kStorey, under.z));
    chase();
    Do("wait 1");
    EXPECT_GT(PlayerPosition().y, under.y + kStorey - 0.2f);
    // Confirms the setup after the second of chasing: seen from above, the player is within the
    // guard's reach, so it is the height alone that prevents the catch.
    EXPECT_LT(Distance(Vec2{PlayerPosition().x, PlayerPosition().z}, Vec2{guard->Position().x, guard->Position().z}),
              guard->distanceAtk);
    EXPECT_FALSE(player.isCannotMove);
    EXPECT_FALSE(player.isDie);

    // The same player on the guard's floor, within its reach.
    const Vec3 beside = guard->Position() + Vec3{0, 0, guard->distanceAtk / 2};
    Do(fmt::format("teleport {} {} {}\nwait 0.1", beside.x, beside.y + 0.05f, beside.z));
    chase();
    Do("wait 0.2");
    // The catch holds the player first and kills a moment later, so isCannotMove is looked at soon
    // after the chase begins, and isDie only once the popup has come up.
    EXPECT_TRUE(player.isCannotMove);
    Do("until ReviveUi.Nothanks 4");
    EXPECT_TRUE(player.isDie);
}

TEST_F(Ironward, TheHallsGuardsWalkTheirRoundsApartWhileThePlayerWaitsAtEitherDoor) {
    // Before the hall, and past its far door.
    for (const int checkpoint : {4, 5}) {
        SCOPED_TRACE(checkpoint);
        Running();
        Progress().checkPoint = checkpoint;
        Enter();
        std::vector<Bot*> guards;
        for (Bot* each : Scenes::FindAll<Bot>()) {
            const bool isPlain = !dynamic_cast<Bot_Cheif*>(each) && !dynamic_cast<Bot_MPolice*>(each);
            if (isPlain && each->Object().IsActive()) guards.push_back(each);
        }
        ASSERT_EQ(guards.size(), 2u);
        // Start values beyond any z in the hall, so that the first look replaces both.
        std::vector<float> nearest(guards.size(), 1e9f), farthest(guards.size(), -1e9f);
        // 40 looks half a second apart, 20 seconds in all, so that both guards have time for their
        // rounds.
        for (int look = 0; look < 40; ++look) {
            Do("wait 0.5");
            for (std::size_t i = 0; i < guards.size(); ++i) {
                const Vec3 at = guards[i]->Position();
                // On its own side of the way, never in a doorway.
                EXPECT_GT(std::abs(at.x), 3) << "guard " << i << " at z " << at.z;
                nearest[i] = std::min(nearest[i], at.z);
                farthest[i] = std::max(farthest[i], at.z);
            }
            EXPECT_GT(Distance(guards[0]->Position(), guards[1]->Position()), 2);
        }
        // Keeping apart would be easy for guards who stand still. A span of more than 4 along the
        // hall shows that each of them really walks.
        for (std::size_t i = 0; i < guards.size(); ++i) EXPECT_GT(farthest[i] - nearest[i], 4) << "guard " << i;
        EXPECT_FALSE(Game::Player().isDie);
        GoHome();
    }
}

// One kind of death and the controls by which its popup is known and left.
struct DeathCase {
    PopupType popup;
    const char* control;
    /// The way home that it offers, or the control itself where it has none.
    const char* home;
};

TEST_F(Ironward, EveryDeathOpensThePrisonsOwnPopupAtAnyCheckpointAndItsWayHomeGivesTimeBack) {
    const DeathCase cases[] = {
        {PopupType::Revive, "ReviveUi.Nothanks", "ReviveUi.SettingButton"},
        {PopupType::Skip, "CheckPointSkipUi.Skip", "CheckPointSkipUi.SettingButton"},
        {PopupType::NoSkip, "CanNotSkipPanel.Win", "CanNotSkipPanel.Win"},
        {PopupType::Lose, "LoseUi.PlayAgain", "LoseUi.SettingButton"},
    };
    // 4 checkpoints times 4 kinds of death make 16 entries, from the first checkpoint to the last.
    // The trace names the pair in which a check failed.
    for (const int checkPoint : {0, 11, 18, 25}) {
        for (const DeathCase& death : cases) {
            SCOPED_TRACE(fmt::format("{} at checkpoint {}", EnumName(death.popup), checkPoint));
            Running();
            Progress().checkPoint = checkPoint;
            Enter();
            Game::Player().Die(death.popup);
            Do(fmt::format("until {} 5", death.control));
            EXPECT_FALSE(Game::Ui().LosePanel->IsVisible());
            EXPECT_FALSE(Game::Ui().buttonController->IsVisible());
            if (death.popup == PopupType::Lose) {
                EXPECT_EQ(Time::Scale(), 0);
            }
            Do(fmt::format("tap {}\nwait 1", death.home));
            EXPECT_EQ(Time::Scale(), 1);
            EXPECT_EQ(Progress().checkPoint, checkPoint);
            // Three of the popups lead to the hub, where the round is over. NoSkip is different:
            // its button leaves the player in the prison, so the checks go on there and GoHome()
            // has to close the round.
            if (death.popup != PopupType::NoSkip) {
                EXPECT_EQ(Game::Type(), GameType::None);
                continue;
            }
            // Sent back to the cell, alive, with the bar back and the saved checkpoint kept.
            EXPECT_LT(Distance(PlayerPosition(), CheckpointAt(0)), 0.5f);
            EXPECT_FALSE(Game::Player().isDie);
            EXPECT_TRUE(Game::Ui().buttonController->IsVisible());
            GoHome();
        }
    }
}

TEST_F(Ironward, AMarkerOfAPartThatCannotBeSkippedHarmsNobodyAndNothingInThePrisonSendsThePlayerBack) {
    Running();
    Progress().checkPoint = 3;
    Enter();
    Do("wait 0.5");
    // A marker made for the test, in a clear spot beside the checkpoint. Its trigger box is 2 high
    // and centred 1 up, so it stands on the floor and the player is inside it after the teleport.
    SceneObject& marked = SceneObject::Create("Marked").SetPosition(CheckpointAt(3) + Vec3{3, 0, 3});
    marked.Add<BoxCollider>(Vec3{2, 2, 2}, Vec3{0, 1, 0}).SetTrigger();
    marked.Add<TrapCanNotSkip>();
    Do(fmt::format("teleport {} 0.1 {}\nwait 3", marked.Position().x, marked.Position().z));
    EXPECT_FALSE(Game::Player().isDie);
    EXPECT_THAT(Controls(), testing::Not(testing::Contains("CanNotSkipPanel.Win")));
    // The kitchen's hot plates are a trap like any other: a catch, and the offer of a revival.
    Progress().checkPoint = 11;
    // The new checkpoint is written before leaving and takes effect with the next Enter().
    GoHome();
    Enter();
    Do("wait 0.5");
    const Vec3 plates = Scenes::FindFirst<DoorActionBot>()->cua->Position();
    Do(fmt::format("teleport {} 0.1 {}\nuntil ReviveUi.Nothanks 4", plates.x + 1, plates.z));
    EXPECT_THAT(Controls(), testing::Not(testing::Contains("CanNotSkipPanel.Win")));
    EXPECT_EQ(Progress().checkPoint, 11);
}

TEST_F(Ironward, AfterTheHelicopterTheReplayWalksOutOfTheCellAgain) {
    Running();
    Progress().checkPoint = 25;
    Enter();
    auto* helicopter = Scenes::FindFirst<Hellicorp>();
    ASSERT_NE(helicopter, nullptr);
    const Vec3 at = helicopter->Position();
    // Stepping in at the helicopter takes the player aboard, which switches the player's object
    // off.
    Do(fmt::format("teleport {} {} {}\nwait 0.5", at.x, at.y + 0.1f, at.z - 1));
    EXPECT_FALSE(Game::Player().Object().IsActive());
    // A death that arrives once the player is aboard has to be ignored: the win popup still comes,
    // and the revival offer is not triggered.
    Game::Player().Die(PopupType::Revive);
    Do("until WinUi.Close 10");
    EXPECT_FALSE(Game::Ui().reviveUi->isTrigger);
    EXPECT_EQ(Time::Scale(), 0);
    // The map starts again, which is the prison's second start: the rating prompt asks.
    Do("tap WinUi.Close\nuntil RatingPanel.Hide 4\ntap RatingPanel.Hide\nwait 0.5");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Game::Player().Object().IsActive());
    EXPECT_EQ(Progress().checkPoint, 0);
    EXPECT_LT(Distance(PlayerPosition(), CheckpointAt(0)), 0.5f);
    EXPECT_TRUE(Game::Ui().buttonController->IsVisible());
    // Being back in the cell is not enough: a short push of the stick shows that the player can be
    // moved again after having been switched off.
    Do("stick 0 1\nwait 0.5\nstick 0 0");
    EXPECT_GT(PlayerPosition().z, CheckpointAt(0).z + 0.5f);
}

TEST_F(Ironward, TheBossBarShowsBothSidesWhileTheYardsRobotFights) {
    Running();
    Progress().checkPoint = 15;
    Enter();
    const Zone6& zone = *Scenes::FindFirst<Zone6>();
    ASSERT_EQ(zone.ID, 15);
    const BossFight& fight = *Scenes::FindFirst<BossFight>();
    UIHPBoss& bar = *Game::Ui().buttonController->UihpBoss;
    EXPECT_FALSE(bar.Object().IsActiveSelf());
    const Vec3 ring = zone.Sensor->Position();
    Do(fmt::format("teleport {} {} {}\nwait 0.5", ring.x, ring.y + 0.1f, ring.z));
    EXPECT_TRUE(bar.Object().IsActiveSelf());
    EXPECT_FLOAT_EQ(bar.slideLeft->fillAmount, 1);
    EXPECT_FLOAT_EQ(bar.slideRight->fillAmount, 1);
    // The robot has three points of health: one gone leaves 2 / 3 of its bar, and the two taken
    // next bring it to nothing, at which the whole bar is hidden.
    fight.boss->TakeDamage(1);
    Do("wait 0.3");
    EXPECT_NEAR(bar.slideRight->fillAmount, 2.0f / 3, 0.01f);
    fight.boss->TakeDamage(2);
    EXPECT_FALSE(bar.Object().IsActiveSelf());

    // A life started again at the bus fights it afresh, and the bar waits for the ring.
    EventManager::Instance().Raise(ReplayEvent(zone.ID));
    EXPECT_FALSE(fight.boss->IsDie());
    // The player is still on the ring from before, and it is the stepping on that starts the
    // fight. Going 3 back and returning makes a new entry.
    Do(fmt::format("teleport {} {} {}\nwait 0.5", ring.x, ring.y + 0.1f, ring.z - 3));
    Do(fmt::format("teleport {} {} {}\nwait 0.5", ring.x, ring.y + 0.1f, ring.z));
    EXPECT_TRUE(bar.Object().IsActiveSelf());
    EXPECT_FLOAT_EQ(bar.slideRight->fillAmount, 1);
    GoHome();
    EXPECT_FALSE(bar.Object().IsActiveSelf());
}

TEST_F(Ironward, TheBossBarTheThingsCarriedAndTheMessagesNeverCoverEachOther) {
    Running();
    Progress().checkPoint = 15;
    Enter();
    const Vec3 ring = Scenes::FindFirst<Zone6>()->Sensor->Position();
    Do(fmt::format("teleport {} {} {}\nwait 0.5", ring.x, ring.y + 0.1f, ring.z));
    ButtonController& bar = *Game::Ui().buttonController;
    // Everything that can be carried at once, and a message.
    Game::Player().PickUpItemType = PickUpItemType::Key;
    Game::Player().playerWeapons->ChangeWeapon(WeaponType::Spoon);
    bar.iconKeyCard->SetActive(true);
    EventManager::Instance().Raise(MessageEvent("FIGHT!", 1, 0.8f, 0.2f, 1));
    // Two boxes overlap if they do so on both axes. The comparisons are strict, so boxes that
    // merely share an edge do not count as covering each other.
    const auto overlaps = [](const Box2& a, const Box2& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    // A 16:9 window, a narrow 4:3 one and a wide 21:9 one. The layout moves with the shape, so the
    // bounds are read again after each resize.
    for (const char* size : {"1280x720", "960x720", "1680x720"}) {
        Do(fmt::format("resize {}\nwait 0.3", size));
        ASSERT_TRUE(bar.UihpBoss->Object().IsActive());
        std::vector<std::pair<std::string, Box2>> shown{
            {"boss bar", bar.UihpBoss->Object().Get<Rect>().PixelBounds()},
            {"message", Scenes::FindFirst<NotificationPanel>()->Object().Get<Rect>().PixelBounds()}};
        for (const auto& [what, icon] :
             {std::pair{"key", bar.iconKey}, std::pair{"card", bar.iconKeyCard}, std::pair{"spoon", bar.iconWeapon}}) {
            ASSERT_TRUE(icon->IsActive());
            shown.emplace_back(what, icon->Get<Rect>().PixelBounds());
        }
        // Takes each pair once: five boxes give 10 pairs for each window size.
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                EXPECT_FALSE(overlaps(shown[i].second, shown[j].second))
                    << size << ": " << shown[i].first << " and " << shown[j].first;
            }
        }
    }
}

TEST_F(Ironward, ThePrisonsRatingPromptAsksOnTheSecondStartOnly) {
    Enter();
    // The visit just ended was the first start, so the first call of startAndLook() below is the
    // second and the one that asks.
    GoHome();
    // From the card by hand: entering by script closes the prompts that come by themselves.
    const auto startAndLook = [&] {
        Do("tap HomeItem.OnSelect:Ironward\nwait 3");
        const bool asked = Game::Ui().buttonController->ratingPanel->IsVisible();
        // Answers the prompt if it came, so that the panel is gone before the way home. What is
        // returned is whether it had been up.
        if (asked) Do("tap RatingPanel.FiveStart\nwait 1");
        EXPECT_FALSE(Game::Ui().buttonController->ratingPanel->IsVisible());
        GoHome();
        return asked;
    };
    EXPECT_TRUE(startAndLook());
    EXPECT_FALSE(startAndLook());
    EXPECT_EQ(Prefs::GetInt("rate"), 3);
}

TEST_F(Ironward, TheBazookaIsInTheHandsAndAStoredWeaponOrSkinOutOfRangeCountsAsNone) {
    Running();
    Progress().weapon = 9;
    Enter();
    Player& player = Game::Player();
    EXPECT_EQ(player.WeaponType, WeaponType::None);
    PlayerWeapons& weapons = *player.playerWeapons;
    EXPECT_TRUE(std::ranges::none_of(weapons.allWeapon, [](const auto& model) { return model->IsActiveSelf(); }));
    weapons.ChangeWeapon(WeaponType::BazookaFruit);
    EXPECT_TRUE(weapons.weapon.at(std::size_t(WeaponType::BazookaFruit))->IsActive());

    Prefs::SetInt("countSkin", 99);
    Prefs::SetInt("type_0", 42);
    ItemShopControllerNew& wardrobe =
        *Game::Ui().buttonController->shopUiNew->Object().FindInChildren<ItemShopControllerNew>(Search::All);
    // Called by hand, as the preferences were changed after the prison had been entered. The tone
    // 99 is outside the list and has to come back as 0.
    wardrobe.LoadData();
    EXPECT_EQ(wardrobe.countSkin, 0);
    ItemShop& item = *Game::Ui().buttonController->shopUi->Object().FindInChildren<ItemShop>(Search::All);
    item.itemType = ItemShop::ItemType::buy;
    // 42 is no state of an item, so loading it must leave the field at the buy set just before.
    item.LoadItem();
    EXPECT_EQ(item.itemType, ItemShop::ItemType::buy);
}

/// From any checkpoint, with empty hands (a skip, or a restart after the hands were emptied), and after a
/// death that followed taking what the way on needs, that thing is there again and the way can be finished.
class FromEveryCheckpoint : public Ironward, public testing::WithParamInterface<int> {};

// One thing that the way on from a checkpoint cannot do without. Place and presence are functions
// and not values, because both are asked again after the death, when the thing may have gone or
// come back.
struct Need {
    int checkpoint;
    const char* what;
    /// Where the player takes it, and whether it is there to be taken.
    std::function<Vec3()> where;
    std::function<bool()> isThere;
    /// Whether taking it makes it go until the death.
    bool goes = true;
};

// Finds the T closest to a point, the first of them if two are equally far. There must be at least
// one in the scene, since the result is dereferenced. Search::All takes in objects that are
// switched off, which is needed to find a thing that has just been taken.
template <class T> T& Nearest(Vec3 to) {
    T* best = nullptr;
    for (T* each : Scenes::FindAll<T>(Search::All)) {
        if (!best || Distance(each->Position(), to) < Distance(best->Position(), to)) best = each;
    }
    return *best;
}

std::vector<Need> Needs(CheckPointController& list) {
    // Holds a reference to the list, and the lambdas below carry copies of it, so the needs can be
    // used only during the visit in which they were made.
    const auto at = [&list](int index) { return list.listCheckPoint.at(std::size_t(index))->Position(); };
    return {
        {1, "the spoon for the locker, and its key", [at] { return Nearest<Cabinet>(at(1)).Position(); },
         [at] { return !Nearest<Cabinet>(at(1)).status; }},
        {3, "the crate for the plate", [at] { return Nearest<Box>(at(3)).Position(); },
         [at] { return Nearest<Box>(at(3)).Object().IsActiveSelf(); }},
        {8, "the sewer's key", [at] { return Nearest<KeyDoor>(at(8)).Position(); },
         [at] { return Nearest<KeyDoor>(at(8)).Object().IsActiveSelf(); }},
        {10, "the key card, on its table", [at] { return Nearest<PickKeyCard>(at(10)).Position(); },
         [at] { return Nearest<PickKeyCard>(at(10)).Object().IsActiveSelf(); }},
        {11, "the bazooka", [] { return Scenes::FindFirst<Kitchen>()->bazooKa->Position(); },
         [] { return Scenes::FindFirst<Kitchen>()->bazooKa->IsActiveSelf(); }, false},
        {15, "the yard's bazooka", [] { return Scenes::FindFirst<Zone6>()->bazookaReward->Position(); },
         [] { return Scenes::FindFirst<Zone6>()->bazookaReward->IsActiveSelf(); }, false},
        {24, "the spoon for the last wall, on its stand or in hand",
         [at] { return Nearest<Weapon>(at(24)).Position(); },
         [at] {
             // The spoon may be on its stand or already in the player's hand; either way the last
             // wall can be broken. That is also why this need is not expected to go when it is
             // taken.
             return Nearest<Weapon>(at(24)).Object().IsActiveSelf() || Game::Player().WeaponType == WeaponType::Spoon;
         },
         false},
    };
}

TEST_P(FromEveryCheckpoint, WhatTheWayOnNeedsIsThereAgainAfterADeath) {
    const int checkpoint = GetParam();
    Running();
    Progress().checkPoint = checkpoint;
    // Emptied before the entry, so that no weapon kept in the profile can stand in for the one to
    // be found on the way.
    Progress().weapon = int(WeaponType::None);
    Enter();
    Do("wait 0.5");
    for (const Need& need : Needs(List())) {
        // Most checkpoints have no entry in the table, and for them the loop does nothing: they go
        // straight on to the pilot below.
        if (need.checkpoint != checkpoint) continue;
        SCOPED_TRACE(need.what);
        ASSERT_TRUE(need.isThere());
        // The locker opens only for a player with the spoon, and the hands were emptied before the
        // entry.
        if (checkpoint == 1) Game::Player().playerWeapons->ChangeWeapon(WeaponType::Spoon);
        const Vec3 spot = need.where();
        Do(fmt::format("teleport {} 0.1 {}\nwait 2", spot.x, spot.z));
        if (need.goes) {
            EXPECT_FALSE(need.isThere());
        }
        DieAndPlayAgain();
        EXPECT_TRUE(need.isThere());
        // The HUD shows empty hands: what was carried went with the life.
        EXPECT_FALSE(Game::Ui().buttonController->iconKey->IsActiveSelf());
        EXPECT_FALSE(Game::Ui().buttonController->iconKeyCard->IsActiveSelf());
    }
    // The real proof: whatever the death put back must be enough for the pilot to finish from this
    // checkpoint.
    Do("autoplay win 400");
    EXPECT_TRUE(Game::Ui().winUi->IsVisible());
}

// The end of the range is not included, so this gives the 26 cases 0 to 25, one for each
// checkpoint in the list.
INSTANTIATE_TEST_SUITE_P(Ironward, FromEveryCheckpoint, testing::Range(0, 26));

TEST_F(Ironward, ThePilotEscapesAndTheWayHomeIsThere) {
    Enter();
    Do("autoplay win 400");
    EXPECT_TRUE(Game::Ui().winUi->IsVisible());
    // The escape starts on checkpoint 0, which pays nothing. The other 25 pay once each.
    EXPECT_EQ(State()["gold"].As<int>(), 25 * CheckPoint::kGold);
    // Flown off: a guard's blow that was on its way when the player climbed aboard misses.
    EXPECT_FALSE(Game::Player().Object().IsActive());
    EXPECT_FALSE(Game::Ui().reviveUi->isTrigger);
    GoHome();
    EXPECT_EQ(Time::Scale(), 1);
    // Flying off had switched the player's object off, and going home has to bring it back for the
    // hub.
    EXPECT_TRUE(Game::Player().Object().IsActive());
}

TEST_F(Ironward, ThePilotLosesAndPlaysOn) {
    // From the cell, and from the last checkpoint, where an escape that went home after the helicopter
    // starts again.
    for (const int checkpoint : {0, 25}) {
        SCOPED_TRACE(checkpoint);
        Running();
        Progress().checkPoint = checkpoint;
        Enter();
        Do("autoplay lose 200");
        // The pilot has lost the life by the time it returns, so the popups are answered here just
        // as after a death in play.
        Do("until ReviveUi.Nothanks 4\ntap ReviveUi.Nothanks\nuntil LoseUi.PlayAgain 3\ntap LoseUi.PlayAgain\nwait "
           "1");
        EXPECT_FALSE(Game::Player().isDie);
        EXPECT_TRUE(Game::Ui().buttonController->IsVisible());
        GoHome();
    }
}

} // namespace
