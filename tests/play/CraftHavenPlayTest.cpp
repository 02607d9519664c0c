/*
 * Visits Craft Haven in the running game and checks that placed furniture outlives a restart and
 * that its portals lead into the other modes. Portal finds a gate by its target mode and WalkInto
 * steers the player through it; a successful passage ends the visit, after which
 * CraftHavenController::Instance is null and the portals are gone.
 */
#include "engine/scene/Scenes.h"
#include "game/manager/Game.h"
#include "game/manager/ModeFlow.h"
#include "game/player/Player.h"
#include "game/player/PlayerMove.h"
#include "modes/craft_haven/CraftHavenController.h"
#include "modes/craft_haven/Furniture.h"
#include "modes/craft_haven/Portals.h"
#include "playtest/Pilot.h"
#include "playtest/Steering.h"
#include "support/PlayTest.h"

namespace {

using testing::SizeIs;

class CraftHavenPlay : public PlayTest {
protected:
    // Searches the loaded scene at each call, so the result holds only for the current visit. A
    // missing portal throws with the mode's name, which ends the test with a clear message.
    static PortalTele& Portal(GameType target) {
        for (PortalTele* portal : Scenes::FindAll<PortalTele>()) {
            if (portal->gameType == target) return *portal;
        }
        throw std::runtime_error(fmt::format("no portal leads to {}", EnumName(target)));
    }
    /// The portals face south: walks north through it, and waits `after` seconds.
    void WalkInto(const PortalTele& portal, float after = 3) {
        const Vec3 gate = portal.Object().Position();
        // Starts three units south of the gate and pushes north for 1.5 seconds: a gate at z 10 is
        // approached from z 7. The stick is then let go so that it does not steer the player in
        // the next mode.
        Do(fmt::format("teleport {} 0.5 {}\nwait 0.3\nstick 0 1\nwait 1.5\nstick 0 0\nwait {}", gate.x, gate.z - 3,
                       after));
    }
};

TEST_F(CraftHavenPlay, FromTheCardThroughAWholeVisitAndBackTheFurnitureIsThereAfterARestart) {
    Do("wait 3\ntap HomeItem.OnSelect:CraftHaven\nwait 2\nautoplay win 240");
    ASSERT_THAT(CraftHavenController::Instance->itemInGame, SizeIs(1));
    // Place and kind are copied now, since the controller and its pieces do not outlast the visit.
    const Vec3 placed = CraftHavenController::Instance->itemInGame[0]->Object().Position();
    const Interior kind = CraftHavenController::Instance->itemInGame[0]->Interior;
    GoHome();
    EXPECT_EQ(Game::Type(), GameType::None);
    Quit();

    Enter(GameType::CraftHaven);
    // After the restart the piece is found among itemProfiles, the ones restored from the store,
    // and no longer in itemInGame, which held the one placed during the visit.
    ASSERT_THAT(CraftHavenController::Instance->itemProfiles, SizeIs(1));
    const ItemBag& found = *CraftHavenController::Instance->itemProfiles[0];
    EXPECT_EQ(found.Interior, kind);
    EXPECT_LT(Distance(found.Object().Position(), placed), 0.05f);
}

TEST_F(CraftHavenPlay, EachPortalLeadsIntoItsMode) {
    Enter(GameType::CraftHaven);
    // The targets are collected first, as the portals themselves vanish with the first passage.
    std::vector<GameType> targets;
    for (const PortalTele* portal : Scenes::FindAll<PortalTele>()) targets.push_back(portal->gameType);
    ASSERT_THAT(targets, testing::UnorderedElementsAre(GameType::Skyvault, GameType::LavaMode, GameType::Ironward,
                                                       GameType::ToiletWar, GameType::ColorRun));
    for (const GameType target : targets) {
        if (Game::Type() != GameType::CraftHaven) Enter(GameType::CraftHaven);
        Do("wait 1");
        WalkInto(Portal(target));
        // A mode with a vote or a roulette asks for it first, as its card does.
        Steering steer(Running(), 20);
        // Make may give no pilot for a mode; then there is nothing to answer and the wait below is
        // enough.
        if (const std::unique_ptr<Pilot> pilot = Pilots::Make(target)) pilot->Enter(steer);
        EXPECT_TRUE(Running().WaitUntil([target] { return Game::Type() == target; }, 20)) << EnumName(target);
        EXPECT_FALSE(CraftHavenController::Instance) << EnumName(target);
        GoHome();
    }
}

TEST_F(CraftHavenPlay, APortalToAModeItCannotStartLeavesTheVisitAsItWas) {
    Enter(GameType::CraftHaven);
    Do("wait 1");
    // Craft Haven itself is among them: a portal back into the running visit must not reload it.
    for (const GameType elsewhere : {GameType::HideAndSeek, GameType::BikeMaster, GameType::CraftHaven}) {
        PortalTele& portal = Portal(GameType::Skyvault);
        portal.gameType = elsewhere;
        WalkInto(portal);
        EXPECT_EQ(Game::Type(), GameType::CraftHaven) << EnumName(elsewhere);
        EXPECT_TRUE(CraftHavenController::Instance) << EnumName(elsewhere);
        EXPECT_TRUE(portal.Object().IsActiveSelf()) << EnumName(elsewhere);
        // Restored so that the next pass finds the portal again under Skyvault.
        portal.gameType = GameType::Skyvault;
    }
}

TEST_F(CraftHavenPlay, GoingHomeFromAModesVoteAfterAPortalStoresNothingTwice) {
    Enter(GameType::CraftHaven);
    Do("wait 1");
    // Waits one second and not three, so that home is chosen while the vote is still open and the
    // visit has already ended.
    WalkInto(Portal(GameType::LavaMode), 1);
    ASSERT_FALSE(CraftHavenController::Instance);
    GoHome();
    EXPECT_EQ(Game::Type(), GameType::None);
    // A second teardown of the visit would try to unload its scene again and leave this message in
    // the log.
    EXPECT_THAT(logged, testing::Not(testing::Contains(testing::HasSubstr("cannot be unloaded"))));
}

TEST_F(CraftHavenPlay, APortalTakenFromTheTopViewLeavesTheStickOnForTheNextMode) {
    Enter(GameType::CraftHaven);
    Do("wait 1\ntap IGCraftHavenPanel.SetCamTopDown\nwait 0.3");
    // The premise of the test: if the top view left the stick on, the last check would pass
    // without showing anything.
    ASSERT_FALSE(Game::Player().playerMove->useJoystick);
    // The stick is off, so the player is carried in, as a passing car might push it.
    const Vec3 gate = Portal(GameType::LavaMode).Object().Position();
    // Set down in the gate itself, not in front of it as WalkInto does, because the player cannot
    // walk here.
    Do(fmt::format("teleport {} 0.5 {}\nwait 1", gate.x, gate.z));
    ASSERT_FALSE(CraftHavenController::Instance);
    EXPECT_TRUE(Game::Player().playerMove->useJoystick);
    GoHome();
}

} // namespace
