/*
 * Plays the bike course in the running game and checks riding, rewards, deaths, boosters and the
 * way in and out of the mode. The fixture enters the mode, moves the bike into a checkpoint's
 * trigger or kills it, then reads the outcome from the profile, the scene and the HUD. The saved
 * checkpoint in the profile links most of this: it decides where a bike appears, what a checkpoint
 * pays and which flag is green. A death takes the bike away and a new one follows shortly, so a
 * reference to a bike is good only until its death.
 */
#include "engine/audio/AudioOutput.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Text.h"
#include "framework/core/EventManager.h"
#include "game/events/GameEvents.h"

#include "engine/physics/Collider.h"
#include "game/data/Tags.h"
#include "game/hub/AdsBreakPanel.h"
#include "game/hub/RatingPanel.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/profiles/PlayerProfile.h"
#include "game/ui/BtnBooster.h"
#include "modes/bike_master/BicycleController.h"
#include "modes/bike_master/BikeMasterController.h"
#include "modes/bike_master/CheckPointBike.h"
#include "modes/bike_master/PlayerBike.h"
#include "modes/bike_master/scenes/TrackKit.h"
#include "modes/bike_master/ui/BikeMasterPanel.h"
#include "support/PlayTest.h"

namespace {

using PedalkitScripts::BicycleController;
using testing::Contains;
using testing::HasSubstr;

/// The course, entered from its card, with a bike standing at the saved checkpoint.
class BikeMaster : public PlayTest {
protected:
    BikeMasterController& Course() { return *BikeMasterController::Instance; }
    CheckPointControllerBike& CheckPoints() { return *Course().checkPointControllerBike; }
    CheckPointBike& CheckPoint(int id) { return *CheckPoints().listCheckPoint.at(std::size_t(id)); }
    // Null outside the mode, and also between a death and the respawn.
    static BicycleController* Bike() {
        const BikeMasterController* course = BikeMasterController::Instance.Get();
        return course ? course->Bike() : nullptr;
    }
    // A reference into the profile, so that a test can set the rider's progress by assigning to
    // it.
    static int& Saved() { return Game::Profile().BikeMasterProfile.checkPoint; }
    static int Gold() { return Game::Profile().Gold; }
    static int Cups() { return Game::Profile().CupPoint; }

    BicycleController& Enter() {
        Do("ads none\nenter BikeMaster");
        return WaitForBike();
    }
    // Also serves after a death, to get hold of the new bike. The extra half second lets it settle
    // on the ground.
    BicycleController& WaitForBike() {
        EXPECT_TRUE(Running().WaitUntil([] { return Bike() != nullptr; }, 5));
        Do("wait 0.5");
        return *Bike();
    }
    /// The bike rides into the checkpoint's trigger, and the coins and cups fly in.
    void Reach(int id) {
        Bike()->Object().SetPosition(CheckPoint(id).Object().Position());
        Do("wait 3");
    }
    /// Kills the bike as a kill surface does.
    void Kill() {
        Course().playerBike->Die(PopupType::Lose);
        // Long enough for the bike to be gone but well short of the respawn, so Bike() is null
        // when this returns.
        Do("wait 0.01");
    }
    /// The popups that the first checkpoint of a visit opens.
    static void ClosePopups() {
        Game::Ui().AdsBreakPanel->Dismiss();
        Game::Ui().RatingPanel->Dismiss();
    }
    // A running total that respawns do not reset, so a second death in the same test reads 2.
    int Deaths() { return Heard("die"); }
};

TEST_F(BikeMaster, TheRideIsHeardWhileTheSoundIsOnAndOnlyThen) {
    Running();
    // The mix goes to memory, where `ride` below can pull its samples.
    ASSERT_TRUE(AudioOutput::OpenMemory());
    Enter();
    const auto toggle = [](SettingType type, int value) {
        EventManager::Instance().Raise(SettingChangeEvent(type, value));
    };
    // The loudest sample of the mix while riding on.
    const auto ride = [this](float seconds) {
        float loudest = 0;
        // Each step runs one game frame and renders just as much sound, which keeps the two clocks
        // together.
        for (long frames = std::lround(seconds / Playtest::kFrame); frames > 0; --frames) {
            Running().Frame();
            for (const float sample : AudioOutput::Render(Playtest::kFrame))
                loudest = std::max(loudest, std::abs(sample));
        }
        return loudest;
    };
    // Without the music, only the sounds of the ride are left to measure.
    toggle(SettingType::Music, 0);
    Do("stick 0 1");
    EXPECT_GT(ride(2), 0.05f);
    toggle(SettingType::Sound, 0);
    // Whatever still rings on just after the switch is left out of the measurement.
    ride(0.1f);
    EXPECT_LT(ride(1), 1e-4f);
    toggle(SettingType::Sound, 1);
    EXPECT_GT(ride(1), 0.05f);
}

TEST_F(BikeMaster, AFirstVisitStandsAtCheckpointZeroWithOnlyItsFlagGreen) {
    BicycleController& bike = Enter();
    EXPECT_FALSE(Game::Player().Object().IsActive());
    EXPECT_LT(Distance(bike.Object().Position(), CheckPoint(0).Object().Position()), 0.1f);
    // Checkpoints 0 to 50, so there are 50 steps to ride, which is the total the HUD shows.
    EXPECT_EQ(int(CheckPoints().listCheckPoint.size()), 51);
    for (int id : {0, 1, 25, 50}) {
        EXPECT_EQ(CheckPoint(id).greenFlag->IsActiveSelf(), id == 0) << id;
        EXPECT_EQ(CheckPoint(id).redFlag->IsActiveSelf(), id != 0) << id;
        EXPECT_EQ(CheckPoint(id).Object().Name(), fmt::format("check_point_{}", id));
    }
    EXPECT_TRUE(WaitForText(" 0/50(0%)", 1));
    // A new bike faces the way the course leaves its checkpoint.
    EXPECT_GT(glm::dot(bike.Object().Forward(), kForward), 0.99f);
}

TEST_F(BikeMaster, ACheckpointPaysFiftyGoldAndFiveCupsForEachOneAdvanced) {
    Enter();
    struct Case {
        int from, reached, gold, cups;
    };
    // Gold is paid once for the checkpoint reached, cups for each step: from 4 to 7 gives 50 gold
    // and 3 x 5 = 15 cups. Going back from 7 to 6 pays nothing and leaves 7 saved.
    for (const Case& c : {Case{3, 4, 50, 5}, Case{4, 7, 50, 15}, Case{7, 6, 0, 0}}) {
        Saved() = c.from;
        const int gold = Gold(), cups = Cups();
        Reach(c.reached);
        EXPECT_EQ(Gold() - gold, c.gold) << c.reached;
        EXPECT_EQ(Cups() - cups, c.cups) << c.reached;
        EXPECT_EQ(Saved(), std::max(c.from, c.reached));
    }
    EXPECT_TRUE(CheckPoint(7).greenFlag->IsActiveSelf());
    // Riding back through 6 does not take the green flag from the saved checkpoint.
    EXPECT_FALSE(CheckPoint(6).greenFlag->IsActiveSelf());
    EXPECT_TRUE(WaitForText(" 7/50(14%)", 1));
    // After a restart the progress can only come from the stored profile.
    Restart();
    Enter();
    EXPECT_EQ(Saved(), 7);
}

TEST_F(BikeMaster, OnlyTheFirstCheckpointOfAVisitOpensTheAdsBreak) {
    Enter();
    Reach(1);
    EXPECT_TRUE(Game::Ui().AdsBreakPanel->IsVisible());
    Game::Ui().AdsBreakPanel->Dismiss();
    Reach(2);
    EXPECT_FALSE(Game::Ui().AdsBreakPanel->IsVisible());
    GoHome();
    // Entering again begins a new visit, so the next checkpoint may open the break once more.
    Enter();
    Reach(3);
    EXPECT_TRUE(Game::Ui().AdsBreakPanel->IsVisible());
}

TEST_F(BikeMaster, TheLastCheckpointPaysAThousandAndSendsTheRiderBackToTheStart) {
    Enter();
    Saved() = 49;
    const int gold = Gold();
    Reach(50);
    // An exact match: the final reward replaces the usual one and is not added to it.
    EXPECT_EQ(Gold() - gold, CheckPointBike::kFinalReward);
    EXPECT_EQ(Saved(), 0);
    EXPECT_LT(Distance(Bike()->Object().Position(), CheckPoint(0).Object().Position()), 1.0f);
    for (int id : {0, 49, 50}) EXPECT_EQ(CheckPoint(id).greenFlag->IsActiveSelf(), id == 0) << id;
    // The return to the start must be stored too, or the next run would begin at the end of the
    // course.
    Restart();
    Enter();
    EXPECT_EQ(Saved(), 0);
}

TEST_F(BikeMaster, TheRewardedSkipMovesOnAndTheSkippedCheckpointPaysNoCups) {
    Enter();
    Saved() = 4;
    const int cups = Cups(), gold = Gold();
    Do("debug NoAds\ntap BikeMasterPanel.NextCheckpoint\nwait 3");
    EXPECT_EQ(Saved(), 5);
    EXPECT_LT(Distance(Bike()->Object().Position(), CheckPoint(5).Object().Position()), 1.0f);
    // The bike stands in the skipped checkpoint, and rides through it.
    EXPECT_EQ(Gold() - gold, CheckPointBike::kReward);
    // The skip has already moved the saved checkpoint to 5 when the bike touches it, so no step is
    // left to pay cups for, though the gold is still paid.
    EXPECT_EQ(Cups(), cups);
    // There is nothing after checkpoint 50, so a further skip keeps the index there and puts the
    // bike on it.
    Saved() = 50;
    CheckPoints().NextCheckPoint();
    EXPECT_EQ(Saved(), 50);
    EXPECT_LT(Distance(Bike()->Object().Position(), CheckPoint(50).Object().Position()), 1.0f);
}

TEST_F(BikeMaster, ADeathBringsANewBikeToTheSavedCheckpointWithItsBoostersCleared) {
    BicycleController& first = Enter();
    Reach(2);
    ClosePopups();
    Game::Ui().bikeMasterPanel->btnDoubleJump->UseBoosterForTime(30);
    EXPECT_THAT(Course().playerBike->playerBoosterBike->BoosterTypes, Contains(BoosterType::doubleUp));
    EXPECT_EQ(first.bunnyHopStrength, PlayerBoosterBike::kDoubleJumpStrength);
    // Moves the bike 6 m away, so that finding one at the checkpoint later shows a real respawn.
    first.Object().SetPosition(CheckPoint(2).Object().Position() + Vec3{0, 0, 6});
    // Two kill surfaces at once are one death.
    PlayerBike& rider = *Course().playerBike;
    rider.Die(PopupType::Lose);
    rider.Die(PopupType::Lose);
    Do("wait 0.05");
    // The respawn falls between this moment and the end of the next wait, that is 0.05 to 0.35 s
    // after the death.
    EXPECT_EQ(Bike(), nullptr);
    Do("wait 0.3");
    EXPECT_THAT(Controls(), Contains("BikeMasterPanel.Jump"));
    // Fetched afresh, since `first` stands for the bike that died.
    BicycleController* second = Bike();
    ASSERT_NE(second, nullptr);
    EXPECT_LT(Distance(second->Object().Position(), CheckPoint(2).Object().Position()), 0.1f);
    EXPECT_TRUE(Course().playerBike->playerBoosterBike->BoosterTypes.empty());
    EXPECT_LT(second->bunnyHopStrength, PlayerBoosterBike::kDoubleJumpStrength);
    EXPECT_EQ(Deaths(), 1);
    EXPECT_EQ(Course().playerBike->deathsAtCurrentCheckpoint, 0);
}

TEST_F(BikeMaster, BetweenADeathAndTheRespawnJumpBoostersAndLeavingAreSafe) {
    Enter();
    Kill();
    ASSERT_EQ(Bike(), nullptr);
    // The button and both boosters act on the bike, and must cope with there being none.
    Game::Ui().bikeMasterPanel->Jump();
    EventManager::Instance().Raise(BoosterEvent(BoosterType::Umbrella, true));
    EventManager::Instance().Raise(BoosterEvent(BoosterType::doubleUp, true));
    GoHome();
    // Well past the respawn delay, so a respawn still pending after the way home would show up as
    // a bike here.
    Do("wait 2");
    EXPECT_TRUE(Scenes::FindAll<BicycleController>().empty());
    EXPECT_EQ(Game::Type(), GameType::None);
}

TEST_F(BikeMaster, AfterADeathInFlightTheWayHomeGivesBackGravityJoystickAndPlayer) {
    Do("wait 3");
    // Read before the mode is entered, as the values that leaving must bring back.
    const Vec3 homeGravity = Physics::Gravity();
    const bool homeJoystick = Game::Ui().floatingJoystick->Object().IsActive();
    // Leaving has to restore gravity both when the flying bike is still there and when it died
    // first.
    for (const bool diesFirst : {true, false}) {
        BicycleController& bike = Enter();
        bike.UseUmbrella();
        Do("wait 1");
        EXPECT_NE(Physics::Gravity(), Physics::kEarthGravity);
        if (diesFirst) {
            Kill();
            // The death alone leaves the umbrella's gravity in place, so putting it right falls to
            // the way home.
            EXPECT_NE(Physics::Gravity(), Physics::kEarthGravity);
        }
        GoHome();
        EXPECT_EQ(Physics::Gravity(), homeGravity) << diesFirst;
        EXPECT_EQ(Game::Ui().floatingJoystick->Object().IsActive(), homeJoystick);
        EXPECT_TRUE(Game::Player().Object().IsActive());
        Do("wait 1");
        EXPECT_TRUE(Scenes::FindAll<BicycleController>().empty());
    }
}

TEST_F(BikeMaster, AStoredCheckpointOutsideTheCourseCountsAsTheNearestAndThePrisonKeepsItsOwn) {
    Running();
    // Stored values are brought into 0 to 49, not 50, so that there is always a checkpoint ahead:
    // 99 and 50 both become 49, and -4 becomes 0.
    for (const auto& [stored, expected] : std::vector<std::pair<int, int>>{{99, 49}, {50, 49}, {-4, 0}}) {
        Game::Profile().IronwardProfile.checkPoint = 3;
        Saved() = stored;
        // The restart reads the profile back from storage, so the values set above must be saved
        // first.
        Game::Profile().Save();
        Restart();
        Enter();
        EXPECT_EQ(Saved(), expected);
        EXPECT_LT(Distance(Bike()->Object().Position(), CheckPoint(expected).Object().Position()), 1.0f);
        // Makes the course write its own progress, which must not spill over into the checkpoint
        // of the other mode.
        Reach(expected + 1);
        EXPECT_EQ(Game::Profile().IronwardProfile.checkPoint, 3);
        GoHome();
    }
    Restart();
    EXPECT_EQ(Game::Profile().IronwardProfile.checkPoint, 3);
}

TEST_F(BikeMaster, ATeleportToACheckpointThatIsNotThereOrWithoutABikeMovesNothing) {
    BicycleController& bike = Enter();
    const Vec3 at = bike.Object().Position();
    // One past the last valid index, 50.
    Saved() = 51;
    CheckPoints().SetPositionPlayer();
    // Compared exactly, as no frame has run since the position was read.
    EXPECT_EQ(bike.Object().Position(), at);
    EXPECT_THAT(logged, Contains(HasSubstr("Invalid checkpoint index")));
    // A valid index again, so that the missing bike is the only reason left to refuse.
    Saved() = 0;
    Kill();
    CheckPoints().SetPositionPlayer();
    EXPECT_THAT(logged, Contains(HasSubstr("Player is null")));
    // The refused teleport must not hold up the respawn.
    Do("wait 0.5");
    EXPECT_NE(Bike(), nullptr);
}

TEST_F(BikeMaster, TheBikeTurnsTowardTheStickAndIsPushedOnlyWhenItFacesTheWay) {
    BicycleController& bike = Enter();
    // Straight to the side: it turns, but the stick asks for no speed ahead.
    Do("stick 1 0\nwait 1");
    // Stick to the right means a heading of 90 degrees, measured from the camera's ahead.
    EXPECT_NEAR(ToEuler(bike.Object().Rotation()).y, 90, 3);
    EXPECT_LT(Length(Flat(bike.rb->velocity)), 0.3f);
    Do("stick 0 0\nwait 1");
    // Half-way back toward the camera's ahead: no push until it faces within 30 degrees.
    const float turnedSpeed = Length(Flat(bike.rb->velocity));
    // The new heading is 135 degrees away from the present one, so after 0.02 s the bike is still
    // far from facing it.
    Do("stick -0.7 0.7\nwait 0.02");
    EXPECT_LT(Length(Flat(bike.rb->velocity)), turnedSpeed + 0.05f);
    Do("wait 1");
    // 45 degrees left of ahead, counted as 360 - 45.
    EXPECT_NEAR(ToEuler(bike.Object().Rotation()).y, 315, 3);
    EXPECT_GT(Length(Flat(bike.rb->velocity)), 2);
    Do("stick 0 0");
}

TEST_F(BikeMaster, AHopIsCappedAndTheDoubleJumpBoosterHopsHigherUntilItEnds) {
    BicycleController& bike = Enter();
    const float own = bike.bunnyHopStrength;
    auto hop = [&] {
        // Lets the last hop's landing and cooldown pass, or the next jump would be refused.
        Do("wait 1");
        const float ground = bike.Object().Position().y;
        bike.Jump();
        // The cap limits upward speed, and `jumpHeight` is the number it is compared with. It
        // holds for the boosted hop as well.
        EXPECT_LE(bike.rb->velocity.y, bike.jumpHeight + 0.01f);
        float top = ground;
        // 120 frames of 0.0167 s follow the bike for about 2 s, enough to catch the top of the
        // hop.
        for (int frame = 0; frame < 120; ++frame) {
            Do("wait 0.0167");
            top = std::max(top, bike.Object().Position().y);
        }
        return top - ground;
    };
    const float plain = hop();
    EventManager::Instance().Raise(BoosterEvent(BoosterType::doubleUp, true));
    const float boosted = hop();
    EXPECT_GT(plain, 1.2f);
    EXPECT_GT(boosted, plain * 2);
    EventManager::Instance().Raise(BoosterEvent(BoosterType::doubleUp, false));
    // The end of the booster must give back the bike's own strength exactly.
    EXPECT_EQ(bike.bunnyHopStrength, own);
}

TEST_F(BikeMaster, TwoTapsOfJumpInARowHopOnceAndOnlyTheBoosterHopsHigher) {
    BicycleController& bike = Enter();
    // The highest the bike's foot rises after `taps` taps of the jump button, one a frame apart.
    auto hop = [&](int taps) {
        Do("wait 1.6");
        const float ground = bike.Object().Position().y;
        for (int tap = 0; tap < taps; ++tap) Do("tap BikeMasterPanel.Jump");
        float top = ground;
        for (int frame = 0; frame < 150; ++frame) {
            Do("wait 0.0167");
            top = std::max(top, bike.Object().Position().y);
        }
        return top - ground;
    };
    const float once = hop(1);
    // Taps made while the first hop is under way must add no height.
    EXPECT_NEAR(hop(2), once, 0.05f);
    EXPECT_NEAR(hop(3), once, 0.05f);
    EventManager::Instance().Raise(BoosterEvent(BoosterType::doubleUp, true));
    const float boosted = hop(1);
    EXPECT_GT(boosted, once + 1);
    // The booster makes the single hop higher but does not allow a second one in the air.
    EXPECT_NEAR(hop(2), boosted, 0.05f);
}

TEST_F(BikeMaster, TheUmbrellaRisesHoversAndSinksBackUnderTheGravityItFound) {
    BicycleController& bike = Enter();
    bike.Jump();
    bike.UseUmbrella();
    EXPECT_FALSE(bike.isUmbrellaFlying) << "not while a hop cools down";
    Do("wait 2");
    const float ground = bike.Object().Position().y;
    bike.UseUmbrella();
    EXPECT_TRUE(bike.isUmbrellaFlying);
    // The target is `flyHeight` above the ground or above 5, whichever is higher: from a ground of
    // 2 it is flyHeight + 5, from 8 it is flyHeight + 8.
    EXPECT_EQ(bike.targetHeight, std::max(ground + bike.flyHeight, bike.flyHeight + 5));
    EXPECT_EQ(Physics::Gravity(), Vec3(0, -0.5f, 0));
    // A second call in flight must change nothing: the bike still ends up hovering at the same
    // target height.
    bike.UseUmbrella();
    Do("wait 4");
    EXPECT_NEAR(bike.Object().Position().y, bike.targetHeight, 0.3f);
    // No gravity at all while hovering, unlike the slight pull during the rise.
    EXPECT_EQ(Physics::Gravity(), Vec3(0, 0, 0));
    EXPECT_TRUE(bike.umbrellaObject->IsActiveSelf());
    Do("wait 9");
    EXPECT_TRUE(bike.isDescending);
    EXPECT_EQ(Physics::Gravity(), Physics::kEarthGravity);
    // The flight counts as over only once the bike is back on the ground, and then the umbrella is
    // put away.
    EXPECT_TRUE(Running().WaitUntil([&] { return !bike.IsFlying() && bike.isGrounded; }, 10));
    EXPECT_FALSE(bike.umbrellaObject->IsActiveSelf());
}

TEST_F(BikeMaster, TheStabilisersCarryTheBikeOverTheTwinRailsAfterCheckpointsElevenAndSeventeen) {
    Enter();
    for (int id : {10, 11, 12, 17, 18}) {
        // One below the checkpoint, so that reaching it counts as an advance.
        Saved() = id - 1;
        Reach(id);
        // On at 11 and 17 and off again at the next checkpoint, 12 and 18.
        EXPECT_EQ(Course().playerBike->Collider->IsEnabled(), id == 11 || id == 17) << id;
        ClosePopups();
    }
    // Without them, the bike drops between the rails.
    Do("wait 1");
    Saved() = 11;
    CheckPoints().SetPositionPlayer();
    Course().playerBike->SetStabilisers(false);
    Do("stick 0 1\nwait 4\nstick 0 0");
    // Still 11, so the bike fell before reaching checkpoint 12.
    EXPECT_EQ(Saved(), 11);
    EXPECT_EQ(Deaths(), 1);
}

TEST_F(BikeMaster, AGlowingStripAndTheSeaKillAndTheBarsStartAgainForANewBike) {
    BicycleController& bike = Enter();
    const Collider* strip = nullptr;
    for (const Collider* collider : Scenes::FindAll<Collider>()) {
        if (collider->Object().HasTag(Tag::GroundDie)) strip = collider;
    }
    ASSERT_NE(strip, nullptr);
    // Set just above the strip, so that the bike comes down on it.
    bike.Object().SetPosition(strip->Object().Position() + Vec3{0, 0.05f, 0});
    Do("wait 0.5");
    EXPECT_EQ(Deaths(), 1);
    // Far to the side of the course, where only the sea is below. The reference `bike` is stale by
    // now, hence the new lookup.
    WaitForBike().Object().SetPosition({40, 0, 10});
    Do("wait 3");
    EXPECT_EQ(Deaths(), 2);

    Shuttle& bar = *Scenes::FindFirst<Shuttle>();
    Do("wait 1.3");
    EXPECT_GT(bar.Clock(), 1);
    Kill();
    Do("wait 0.35");
    // The clock had passed 1 s, so a reading this low means it began again with the new bike.
    EXPECT_LT(bar.Clock(), 0.1f);
    EXPECT_EQ(bar.Object().LocalPosition(), bar.from);
}

TEST_F(BikeMaster, AThumbHeldForwardRidesEveryNewBikeButGetsNobodyThrough) {
    Enter();
    // One push, never lifted: each new bike rides on it at once, into the same hazard.
    Do("stick 0 1\nwait 40");
    // At most one checkpoint is gained in 40 s, as holding the stick forward alone does not get
    // past the hazards.
    EXPECT_LE(Saved(), 1);
    EXPECT_GE(Deaths(), 4);
    Kill();
    // Past the respawn, and with no new stick command: the push held since the start must move
    // this bike too.
    Do("wait 0.6");
    const float start = Bike()->Object().Position().z;
    Do("wait 1.5");
    EXPECT_GT(Bike()->Object().Position().z, start + 3);
    Do("stick 0 0");
}

TEST_F(BikeMaster, ThePilotRidesTheWholeCourseAndTheWayHomeWorks) {
    Enter();
    Do("autoplay win 1500");
    // Zero means the course was finished, since the last checkpoint sends the rider back to the
    // start.
    EXPECT_EQ(Saved(), 0);
    // Checkpoints 1 to 49 pay the usual reward and checkpoint 50 the final one.
    EXPECT_GE(Gold(), 49 * CheckPointBike::kReward + CheckPointBike::kFinalReward);
    EXPECT_EQ(Heard("check_point_complete"), 50);
    EXPECT_EQ(Heard("AdsReward_Displayed"), 0) << "ridden, not skipped nor boosted";
    GoHome();
    EXPECT_THAT(Controls(), Contains("HomeItem.OnSelect:BikeMaster"));
}

TEST_F(BikeMaster, ThePilotDiesOnceAndRidesOnAfterTheRespawn) {
    Enter();
    Do("autoplay lose 30");
    EXPECT_EQ(Deaths(), 1);
    EXPECT_THAT(Controls(), Contains("BikeMasterPanel.Jump"));
    // Shows that the stick answers again once the pilot has let go.
    Do("stick 0 1\nwait 2\nstick 0 0");
    EXPECT_GT(Bike()->Object().Position().z, CheckPoint(0).Object().Position().z + 3);
}

} // namespace
