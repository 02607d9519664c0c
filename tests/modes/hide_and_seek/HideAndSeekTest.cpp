/*
 * Plays rounds of hide and seek through the whole running game and looks at the round, the
 * player's disguise and the two role displays between steps. A round goes from the roulette
 * (SelectType) through the hiding time (Wait) to the search (StartGame), and falls back to
 * SelectType once there is a result. To reach a phase quickly and with a known role, the tests
 * switch the roulette's pictures, shorten the round's timers and hand hammer blows straight to the
 * one who is hit. The last fixture does without these shortcuts: it picks maps by seed and lets
 * the pilot play whole rounds from the card to the result.
 */
#include <list>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Text.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/Pool.h"
#include "game/data/Tags.h"
#include "game/hub/LosePanel.h"
#include "game/hub/WinPanel.h"
#include "game/manager/Game.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/hide_and_seek/BotHidderState.h"
#include "modes/hide_and_seek/BotSeekerState.h"
#include "modes/hide_and_seek/HASMapSetUp.h"
#include "modes/hide_and_seek/HideAndSeekController.h"
#include "modes/hide_and_seek/MapObjects.h"
#include "modes/hide_and_seek/scenes/MapKit.h"
#include "modes/hide_and_seek/scenes/PropKinds.h"
#include "modes/hide_and_seek/ui/HASMoveUi.h"
#include "modes/hide_and_seek/ui/HASRandomTypeUi.h"
#include "support/EngineTest.h"
#include "support/PlayTest.h"

namespace {

using testing::Contains;
/// Near enough that the camera, looking down over the player, has the prop in the middle of the screen.
constexpr float kAimDistance = 2.5f;

/// A round entered from the mode's card, with the role that a test asks the roulette to stop on.
class HideAndSeek : public PlayTest {
protected:
    // Needs a running round: without the controller there is nothing to follow, so code that waits
    // for a new round has to check the instance first.
    static HASMapSetUp& Round() { return *HideAndSeekController::Instance->mapSetUp; }
    static PlayerChangeModel& Disguise() { return *Game::Player().playerChangeModel; }
    static HASRandomTypeUi& Roulette() { return *Game::Ui().hasRandomTypeUi; }

    /// From the card, through the roulette, to the hiding time.
    HASMapSetUp& Enter(HASPlayerType role) {
        Do("wait 3\ntap HomeItem.OnSelect:HideAndSeek");
        // The button for changing sides appears when the pictures have stopped swapping. Pictures
        // set before that would be overwritten by the next swap.
        EXPECT_TRUE(Running().WaitUntil([] { return Roulette().btnChangeSide->IsActiveSelf(); }, 12));
        const bool seeker = role == HASPlayerType::seeker;
        // The picture left showing decides the role that is dealt, so one is switched on and the
        // other off.
        Roulette().imgSeeker->SetActive(seeker);
        Roulette().imgHider->SetActive(!seeker);
        EXPECT_TRUE(Running().WaitUntil([] { return Round().hideAndSeekState == HideAndSeekState::Wait; }, 6));
        return Round();
    }
    /// A hammer's hit box, as a seeker bot or the player swings it.
    Collider& HammerOf(CharType who) {
        // The tag marks the box as a hammer, and charType says whether a bot or the player swings
        // it. The capture board uses this to name the catcher.
        SceneObject& hit = SceneObject::Create("TestHammer").SetTag(Tag::Hammer);
        hit.Add<HammerType>().charType = who;
        return hit.Add<BoxCollider>().SetTrigger();
    }
    // Hands the contact to the target's handler through the base class, so a catch needs no swing,
    // aim or physics step.
    static void Hit(Component& target, Collider& hammer) { target.OnTriggerEnter(hammer); }
    // Returns a list of its own, which keeps its order and length while catches shorten the
    // round's list.
    std::vector<BotHidderState*> HiderBots() {
        std::vector<BotHidderState*> bots;
        for (const Ref<SceneObject>& hider : Round().listHidder) {
            // A player who hides is in the same list but has no bot component, so Find gives null
            // and the player is left out.
            if (auto* bot = hider->Find<BotHidderState>()) bots.push_back(bot);
        }
        return bots;
    }
};

TEST_F(HideAndSeek, TheRouletteDealsTheRoleAndTheRoundSpawnsBothSidesAtDistinctPoints) {
    HASMapSetUp& round = Enter(HASPlayerType::hidder);
    EXPECT_EQ(Disguise().playerType, HASPlayerType::hidder);
    EXPECT_TRUE(Game::Ui().hidderMoveUi->IsVisible());
    EXPECT_FALSE(Game::Ui().seekerMoveUi->IsVisible());
    // The one added is the player, who hides in this round. The seekers' number is made up of bots
    // alone.
    EXPECT_EQ(round.listHidder.size(), std::size_t(round.numberHidderSpawn + 1));
    EXPECT_EQ(round.listSeeker.size(), std::size_t(round.numberSeekerSpawn));
    std::vector<Vec3> places;
    for (const auto* list : {&round.listHidder, &round.listSeeker}) {
        for (const Ref<SceneObject>& member : *list) {
            // Each member is compared with those placed before it on either side, so no two may
            // share a spawn point.
            for (const Vec3& other : places) EXPECT_GT(Distance(member->Position(), other), 0.5f);
            places.push_back(member->Position());
        }
    }
    // The hider wears a form of this map, and the counts include the player.
    EXPECT_FALSE(Disguise().modelPlayer->IsActiveSelf());
    EXPECT_EQ(Game::Ui().hidderMoveUi->txtNumberHidder->text, std::to_string(round.listHidder.size()));
    int shown = 0;
    for (const Ref<ItemMorph>& form : Disguise().listModel) {
        // Counts the forms switched on: there must be exactly one, and it must belong to this
        // round's map.
        if (!form->Object().IsActiveSelf()) continue;
        ++shown;
        EXPECT_EQ(form->mapType, round.mapType);
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(HideAndSeek, TheHiderTakesTheFormOfThePropAimedAtEvenAfterLookingAway) {
    HASMapSetUp& round = Enter(HASPlayerType::hidder);
    // A prop of the seventh kind of this map, and the player just before it.
    const ObjMorph kind = PropKinds::Kind(round.mapType, 6);
    ItemMorph* prop = nullptr;
    for (ItemMorph* item : Scenes::FindAll<ItemMorph>()) {
        // The player carries a form of this kind too, as one of the disguises. Those lie below the
        // player's object and are passed over, so that a prop standing in the map is found.
        if (item->objMorph == kind && !item->Object().IsBelow(Game::Player().Object())) prop = item;
    }
    ASSERT_TRUE(prop);
    // A point 2.5 in front of the prop. The yaw is taken from there back to the prop, so the
    // player faces it.
    const Vec3 at = prop->Position() + prop->Object().Forward() * kAimDistance;
    Game::Player().PlaceAt(at, YawOf(prop->Position() - at));
    // The camera has to be turned as well, because the aim follows the view and not the body.
    FollowPlayer::Instance->ResetCam({0, YawOf(prop->Position() - at), 0});
    Do("wait 0.3");
    EXPECT_EQ(Disguise().indexModel, int(kind));
    ASSERT_TRUE(Disguise().CurrentHit());
    EXPECT_EQ(Disguise().CurrentHit()->Find<ItemMorph>()->objMorph, kind);
    EXPECT_EQ(Disguise().CurrentHit()->Get<Outline>().width, PlayerChangeModel::kAimOutline);
    // Looking up at the sky takes the highlight away, but not the kind.
    FollowPlayer::Instance->ResetCam({0, YawOf(at - prop->Position()), 0});
    Do("wait 0.3");
    EXPECT_FALSE(Disguise().CurrentHit());
    EXPECT_EQ(prop->Object().Get<Outline>().width, 0);
    // Nothing is aimed at any more, so this has to use the kind remembered in indexModel.
    Do("tap HidderMoveUi.ActiveItem\nwait 0.1");
    // Kinds are numbered from 1 and the list from 0, so kind 7 is at index 6.
    const ItemMorph& form = *Disguise().listModel.at(std::size_t(kind) - 1);
    EXPECT_EQ(form.objMorph, kind);
    EXPECT_TRUE(form.Object().IsActiveSelf());
    // The button rests for three seconds.
    EXPECT_FALSE(Game::Ui().hidderMoveUi->btnMorph->Get<Button>().interactable);
    // Together with the tenth of a second above this makes 3.2 seconds, just past the three of the
    // button's rest.
    Do("wait 3.1");
    EXPECT_TRUE(Game::Ui().hidderMoveUi->btnMorph->Get<Button>().interactable);
}

TEST_F(HideAndSeek, TheRewardedChangeOfSideDealsTheOtherRoleAndReportsTheSideLeft) {
    Do("wait 3\ntap HomeItem.OnSelect:HideAndSeek");
    ASSERT_TRUE(Running().WaitUntil([] { return Roulette().btnChangeSide->IsActiveSelf(); }, 12));
    Roulette().imgSeeker->SetActive(false);
    Roulette().imgHider->SetActive(true);
    // The hider's picture is showing, so the paid change must deal the seeker. The report names
    // the side given up, which is why it reads "hidder".
    Do("tap HASRandomTypeUi.ChangeSide\nwait 0.1");
    // The offer goes once it is used, so a second tap can't turn the role back.
    EXPECT_FALSE(Roulette().btnChangeSide->IsActiveSelf());
    EXPECT_TRUE(Running().WaitUntil([] { return Round().hideAndSeekState == HideAndSeekState::Wait; }, 6));
    EXPECT_EQ(Disguise().playerType, HASPlayerType::seeker);
    EXPECT_TRUE(Game::Ui().seekerMoveUi->IsVisible());
    // The run is ended before its report is read, so that everything it logged is in the file.
    Quit();
    EXPECT_THAT(data.Read("analytics.jsonl"),
                testing::HasSubstr(R"("event":"Reward change side: ","params":{"Value: ":"hidder"})"));
}

TEST_F(HideAndSeek, AChangeOfSideAdThatPaysNothingLeavesTheDealtRoleOnTime) {
    // Three ways for an ad to end without a reward. None of them may change the role or hold up
    // the round.
    for (const char* outcome : {"skip", "none", "fail"}) {
        Do(fmt::format("ads {}\nwait 3\ntap HomeItem.OnSelect:HideAndSeek", outcome));
        // The swaps have just ended.
        ASSERT_TRUE(Running().WaitUntil([] { return Roulette().btnChangeSide->IsActiveSelf(); }, 12));
        Roulette().imgSeeker->SetActive(false);
        Roulette().imgHider->SetActive(true);
        Do("tap HASRandomTypeUi.ChangeSide\nwait 3.5");
        // The change to Wait must come between 3.5 and 4.5 seconds after the tap. An earlier one
        // would mean that the ad cut the roulette short, a later one that it held the round up.
        EXPECT_EQ(Round().hideAndSeekState, HideAndSeekState::SelectType) << outcome;
        EXPECT_TRUE(Running().WaitUntil([] { return Round().hideAndSeekState == HideAndSeekState::Wait; }, 1))
            << outcome;
        EXPECT_EQ(Disguise().playerType, HASPlayerType::hidder) << outcome;
        EXPECT_TRUE(Game::Ui().hidderMoveUi->IsVisible()) << outcome;
        // The next pass starts from the mode's card, so each one has to end at home.
        Do("home");
    }
}

TEST_F(HideAndSeek, TheSettingsTakeTheRoleHudAwayWhileOpen) {
    Enter(HASPlayerType::hidder);
    Do("wait 0.6\ntap HidderMoveUi.OnHome\nwait 0.5");
    EXPECT_FALSE(Game::Ui().hidderMoveUi->IsVisible());
    // Escape closes the settings. The display that returns has to be the one for the dealt role,
    // not both.
    Do("key Escape\nwait 0.5");
    EXPECT_TRUE(Game::Ui().hidderMoveUi->IsVisible());
    EXPECT_FALSE(Game::Ui().seekerMoveUi->IsVisible());
}

TEST_F(HideAndSeek, SpawnCountsAreCappedAtThePointsThereAre) {
    struct Case {
        int asked;
        std::size_t points;
        int spawned;
    };
    // One point is kept free, so 12 asked of 10 points gives 9, and 3 of 1 gives 0. With no points
    // at all, taking one away from an unsigned size would wrap round to a huge number, so the
    // result must be held at 0, as it is for a negative request.
    for (const Case& c : {Case{6, 10, 6}, Case{12, 10, 9}, Case{3, 1, 0}, Case{3, 0, 0}, Case{-1, 5, 0}}) {
        EXPECT_EQ(HASMapSetUp::SpawnCount(c.asked, c.points), c.spawned) << c.asked << " of " << c.points;
    }
}

TEST_F(HideAndSeek, TheCountdownShowsWholeSecondsAndASeekerWaitsBehindClosedDoors) {
    HASMapSetUp& round = Enter(HASPlayerType::seeker);
    // After a tenth of a second about 1.8 is left. It must show as 1, where rounding to the
    // nearest or upwards would give 2.
    round.timeWait = 1.9f;
    Do("wait 0.1");
    EXPECT_EQ(Game::Ui().seekerMoveUi->txtStateGame->text, "1");
    EXPECT_FALSE(Game::Player().Joystick->Object().IsActiveSelf());
    // Read while the door is still shut, to measure later how far it has moved.
    const Vec3 doorClosed = Scenes::FindAll<WaittingRoom>().front()->door1->Position();
    for (BotSeekerState* bot : Scenes::FindAll<BotSeekerState>()) EXPECT_EQ(bot->HasBotState, HASBotState::idle);
    // With the first tenth this is 2.1 seconds, more than the 1.9 that were left, so the search
    // has begun.
    Do("wait 2");
    EXPECT_EQ(round.hideAndSeekState, HideAndSeekState::StartGame);
    EXPECT_TRUE(Game::Player().Joystick->Object().IsActiveSelf());
    // The doors slide and the bots set off after the start, so both are checked a second later.
    Do("wait 1");
    EXPECT_GT(Distance(Scenes::FindAll<WaittingRoom>().front()->door1->Position(), doorClosed), 2);
    for (BotSeekerState* bot : Scenes::FindAll<BotSeekerState>()) EXPECT_NE(bot->HasBotState, HASBotState::idle);
}

TEST_F(HideAndSeek, TimeRunningOutWinsForTheHidersAndOnlyOnce) {
    HASMapSetUp& round = Enter(HASPlayerType::hidder);
    // With no hiding time left and one second to search, the round ends by itself within the wait
    // of 1.5.
    round.timeWait = 0;
    round.timeStart = 1;
    Do("wait 1.5");
    EXPECT_TRUE(Game::Ui().hidderWinUi->IsVisible());
    EXPECT_EQ(round.hideAndSeekState, HideAndSeekState::SelectType);
    EXPECT_TRUE(Game::Player().isCannotMove);
    // The result goes before the win panel comes: their titles are never on the screen together.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        const std::vector<std::string> texts = Texts();
        ASSERT_FALSE(std::ranges::count(texts, "HIDERS WIN!") && std::ranges::count(texts, "YOU WIN!")) << frame;
        Do("wait 0.0167");
    }
    WaitForControl("WinPanel.NoThankButton", 1);
    EXPECT_FALSE(Game::Ui().LosePanel->IsVisible());
}

TEST_F(HideAndSeek, APlayerCaughtInTheLastSecondsLosesAndTheRoundHasOneResult) {
    HASMapSetUp& round = Enter(HASPlayerType::hidder);
    round.timeWait = 0;
    round.timeStart = 1;
    Do("wait 0.2");
    Collider& hammer = HammerOf(CharType::bot);
    // The second blow lands on a player who is already caught and must not bring a second loss.
    Hit(Disguise(), hammer);
    Hit(Disguise(), hammer);
    EXPECT_TRUE(Game::Player().isDie);
    EXPECT_TRUE(Disguise().modelPlayer->IsActiveSelf());
    // The round's second runs out during this wait. The catch came first, so the hiders must not
    // be given the win.
    Do("wait 1.5");
    EXPECT_FALSE(Game::Ui().hidderWinUi->IsVisible());
    Do("wait 1");
    EXPECT_TRUE(Game::Ui().seekerWinUi->IsVisible());
    EXPECT_TRUE(round.listSeeker.empty());
    WaitForControl("LosePanel.RetryButton", 6);
    // Leaves time for a late win panel, which would show that the round had been decided twice.
    Do("wait 3");
    EXPECT_FALSE(Game::Ui().WinPanel->IsVisible());
}

TEST_F(HideAndSeek, TheCaptureBoardNamesTheHiderThatWasCaughtAndAPlayerSeekerAsYou) {
    HASMapSetUp& round = Enter(HASPlayerType::seeker);
    std::vector<BotHidderState*> bots = HiderBots();
    // The test strikes the first and the third bot, so it needs at least three.
    ASSERT_GE(bots.size(), 3u);
    Collider& hammer = HammerOf(CharType::player);
    // The first catch shortens the list; the second must still name its own hider.
    Hit(*bots[0], hammer);
    Hit(*bots[2], hammer);
    const HASMoveUi& hud = *Game::Ui().seekerMoveUi;
    EXPECT_EQ(hud.txtNameHidder->text, bots[2]->botName);
    EXPECT_EQ(hud.txtNameSeeker->text, "You");
    EXPECT_TRUE(bots[2]->IsCaught());
    // The player seeks in this round, so the bots are all the hiders there were, and two catches
    // leave two fewer.
    EXPECT_EQ(round.listHidder.size(), bots.size() - 2);
    EXPECT_EQ(hud.txtNumberHidder->text, std::to_string(round.listHidder.size()));
    // A caught bot ignores a second blow.
    Hit(*bots[2], hammer);
    EXPECT_EQ(round.listHidder.size(), bots.size() - 2);
}

TEST_F(HideAndSeek, ABotsCatchIsBoardedUnderTheNameOverItsHead) {
    HASMapSetUp& round = Enter(HASPlayerType::hidder);
    BotSeekerState& seeker = round.listSeeker.front()->Get<BotSeekerState>();
    Collider& hammer = HammerOf(CharType::bot);
    // Setting the hammer below the seeker links the two: the catch has to find the seeker's name
    // by way of the hammer's parent.
    hammer.Object().SetParent(&seeker.Object());
    BotHidderState& hider = *HiderBots().at(1);
    Hit(hider, hammer);
    const HASMoveUi& hud = *Game::Ui().hidderMoveUi;
    EXPECT_EQ(hud.txtNameSeeker->text, seeker.botName);
    EXPECT_EQ(seeker.txtName->text, seeker.botName);
    EXPECT_EQ(hud.txtNameHidder->text, hider.botName);
    EXPECT_TRUE(hud.boardName->IsActiveSelf());
    // The board stays for two seconds, so it is gone just after that.
    Do("wait 2.1");
    EXPECT_FALSE(hud.boardName->IsActiveSelf());
}

TEST_F(HideAndSeek, APooledHiderComesBackIdleInTheDisguisesOfThisRoundsMap) {
    HASMapSetUp& round = Enter(HASPlayerType::seeker);
    Pool& pool = *GameManager::Instance->Pool;
    BotHidderState& bot = pool.InstantiateBotHidderState();
    // Leaves the bot in as bad a state as possible: dead, with another map's disguises showing and
    // an empty list. Taking it from the pool again has to put all of it right.
    bot.ChangeState(*bot.botHidderDie);
    // Adding one and taking the remainder by 3 gives a map other than this round's: 0 becomes 1, 1
    // becomes 2, and 2 becomes 0.
    bot.objParentRandom[(std::size_t(round.mapType) + 1) % 3]->SetActive(true);
    bot.objRandom.clear();
    pool.DestroyBotHidderState(bot.Object());
    Do("wait 0.1");
    BotHidderState& again = pool.InstantiateBotHidderState();
    // The same address shows that the bot really came from the pool. A newly made one would pass
    // the checks below without proving anything.
    EXPECT_EQ(&again, &bot);
    EXPECT_EQ(again.botHidder, again.botHidderIdle.get());
    EXPECT_EQ(again.numberMap, int(round.mapType));
    EXPECT_EQ(again.objRandom.size(), std::size_t(PropKinds::kPerMap));
    EXPECT_FALSE(again.objPlayer->IsActiveSelf());
    for (std::size_t map = 0; map < again.objParentRandom.size(); ++map) {
        EXPECT_EQ(again.objParentRandom[map]->IsActiveSelf(), int(map) == int(round.mapType));
    }
    // Handed back, so that this extra bot takes no part in the round.
    pool.DestroyBotHidderState(again.Object());
}

TEST_F(HideAndSeek, ASeekerChasesAHiderNearerThanFiveAndLooksForItWhereItGotAway) {
    HASMapSetUp& round = Enter(HASPlayerType::hidder);
    round.timeWait = 0;
    Do("wait 0.3");
    ASSERT_EQ(round.hideAndSeekState, HideAndSeekState::StartGame);
    BotSeekerState& seeker = round.listSeeker.front()->Get<BotSeekerState>();
    ASSERT_TRUE(seeker.navmesh->IsLive() && seeker.navmesh->IsOnMesh());
    BotSeekerMove& move = *seeker.botSeekerMove;
    SceneObject& player = Game::Player().Object();
    // With the player as the sole hider listed, no bot that happens to be closer can be chosen
    // instead.
    round.listHidder = {Ref<SceneObject>(player)};
    const Vec3 from = seeker.Position();
    // Clears the timer that spaces out the searches, so that the seeker looks for a target now.
    const auto lookRound = [&move] {
        move.destinationUpdateTimer = 0;
        move.UpdateDestination();
    };
    // Just outside the reach of five, where nobody may be found. The next position, at 4.9, is
    // just inside it.
    player.SetPosition(from + Vec3{5.05f, 0, 0});
    EXPECT_EQ(move.FindNearestHidder(), nullptr);
    player.SetPosition(from + Vec3{4.9f, 0, 0});
    lookRound();
    EXPECT_EQ(seeker.currentTarget.Get(), &player);
    // Out of reach, the hider is still the one looked for.
    player.SetPosition(from + Vec3{8, 0, 0});
    lookRound();
    EXPECT_EQ(seeker.currentTarget.Get(), &player);
    // Once it is no longer listed, the seeker roams again.
    round.listHidder.clear();
    lookRound();
    ASSERT_TRUE(seeker.currentTarget);
    // Roaming means heading for one of the map's walking points, so the new target must be among
    // them.
    EXPECT_THAT(round.listBotMove, Contains(seeker.currentTarget));
}

TEST_F(HideAndSeek, ASeekersJumpLandsOnTheMeshShortOfTheWall) {
    Enter(HASPlayerType::seeker);
    // From a metre inside the east wall, facing it.
    const Vec3 from = *NavMesh::SamplePosition({HideMap::kHalfWidth - 1.2f, 0, 6}, 1);
    const Vec3 landing = BotSeekerJump::Landing(from, {1, 0, 0}, BotSeekerState::kJumpDistance);
    EXPECT_LT(landing.x, HideMap::kHalfWidth);
    // A search of just 0.05 around the landing, so a point that is merely near the mesh doesn't
    // count.
    const std::optional<Vec3> onMesh = NavMesh::SamplePosition(landing, 0.05f);
    ASSERT_TRUE(onMesh);
    EXPECT_TRUE(Near(*onMesh, landing, 0.1f));
    // In the open, it goes the whole way.
    const Vec3 open = *NavMesh::SamplePosition({-14, 0, -4}, 1);
    EXPECT_NEAR(Distance(BotSeekerJump::Landing(open, {0, 0, 1}, 2), open), 2, 0.2f);
}

TEST_F(HideAndSeek, GoingHomeDuringTheRouletteLeavesNoRoleAndTheNextVisitDealsAgain) {
    // Four seconds after the tap the pictures are still swapping, so the player leaves before any
    // role is dealt.
    Do("wait 3\ntap HomeItem.OnSelect:HideAndSeek\nwait 4");
    ASSERT_TRUE(Roulette().isOn);
    Do("home");
    EXPECT_EQ(Disguise().playerType, HASPlayerType::none);
    EXPECT_TRUE(Disguise().modelPlayer->IsActiveSelf());
    EXPECT_FALSE(Disguise().modelMorph->IsActiveSelf());
    EXPECT_FALSE(Roulette().isOn);
    // Long enough for the rest of the roulette to have run its course. Had leaving not stopped it,
    // it would deal a role at home.
    Do("wait 8");
    EXPECT_EQ(Disguise().playerType, HASPlayerType::none);
    EXPECT_FALSE(Game::Ui().hidderMoveUi->IsVisible());
    EXPECT_FALSE(Game::Ui().seekerMoveUi->IsVisible());
    EXPECT_THAT(State()["scenes"].AsList<std::string>(), testing::ElementsAre("Hub"));
    Do("tap HomeItem.OnSelect:HideAndSeek\nwait 2");
    EXPECT_TRUE(Roulette().isOn);
    EXPECT_TRUE(Roulette().IsVisible());
}

TEST_F(HideAndSeek, GoingHomeFromTheResultOpensNoPanelAtHome) {
    HASMapSetUp& round = Enter(HASPlayerType::hidder);
    round.timeWait = 0;
    round.timeStart = 0.5f;
    Do("wait 1");
    ASSERT_TRUE(Game::Ui().hidderWinUi->IsVisible());
    // The result is normally followed by a win or lose panel. The wait gives it time to appear, if
    // going home had not called it off.
    Do("home\nwait 4");
    EXPECT_FALSE(Game::Ui().WinPanel->IsVisible());
    EXPECT_FALSE(Game::Ui().LosePanel->IsVisible());
    EXPECT_FALSE(Game::Ui().hidderWinUi->IsVisible());
    EXPECT_EQ(State()["gameType"].As<std::string>(), "None");
    // The result had stopped the player from moving, and going home has to lift that.
    EXPECT_FALSE(Game::Player().isCannotMove);
}

TEST_F(HideAndSeek, HomeFromEitherRolesHudGoesThroughTheSettingsInTheMiddleOfARound) {
    // Each role has its own display with its own way to the settings, so both are tried. The
    // second pass also starts a new round after a return from the middle of one.
    for (const HASPlayerType role : {HASPlayerType::hidder, HASPlayerType::seeker}) {
        Enter(role);
        Do("wait 2\nhome");
        EXPECT_EQ(State()["gameType"].As<std::string>(), "None") << EnumName(role);
        EXPECT_THAT(State()["scenes"].AsList<std::string>(), testing::ElementsAre("Hub")) << EnumName(role);
    }
}

TEST_F(HideAndSeek, QuittingStartsNoSceneLoad) {
    Enter(HASPlayerType::hidder);
    Do("wait 0.5");
    // Without this, a load already under way would make the check after the quit meaningless.
    ASSERT_FALSE(Scenes::IsBusy());
    // Calls the handler alone, through the base class, while the game goes on, so that its effects
    // can still be looked at. It must clear the seekers but not start loading the hub, as going
    // home would.
    static_cast<Component&>(Round()).OnAppQuit();
    EXPECT_FALSE(Scenes::IsBusy());
    EXPECT_TRUE(Round().listSeeker.empty());
}

} // namespace

namespace {

/// The pilot on a chosen map and side, and the whole way from the card and back.
class HideAndSeekPlay : public HideAndSeek {
protected:
    /// A new player's first run with that seed, which decides the map of the first round.
    void StartAfresh(std::uint64_t seed) {
        Quit();
        // Each run gets a folder of its own, held in the list so that it lasts as long as the
        // test. Adding to a list doesn't move the folders already in it.
        settings.dataDir = runs.emplace_back().Path();
        settings.seed = seed;
    }
    /// The first seed whose first round is played on the map.
    std::uint64_t SeedFor(MapType map) {
        // Tries the seeds from 1 upwards, each in a fresh run. The round that matches is left
        // running, and the next StartAfresh ends it.
        for (std::uint64_t seed = 1; seed <= kSeedsTried; ++seed) {
            StartAfresh(seed);
            Do("enter HideAndSeek");
            if (Round().mapType == map) return seed;
        }
        ADD_FAILURE() << "no seed up to " << kSeedsTried << " plays on " << EnumName(map);
        // The failure is already recorded. Returning a usable seed lets the remaining rounds run
        // all the same.
        return 1;
    }
    /// Takes the side offered for an ad when the roulette deals the other, then lets the pilot win.
    void PlayToWin(std::uint64_t seed, HASPlayerType role) {
        // The same seed in an empty folder leads to the same map again, so both roles are played
        // on the map that SeedFor found.
        StartAfresh(seed);
        Do("enter HideAndSeek\nuntil HASRandomTypeUi.ChangeSide 12");
        const MapType map = Round().mapType;
        const bool seekerDealt = Roulette().imgSeeker->IsActiveSelf();
        // Taps when the dealt and the wanted side differ. With the hider dealt and the seeker
        // wanted, false differs from true, so the side is changed; when both are the same, the
        // roulette runs on.
        if (seekerDealt != (role == HASPlayerType::seeker)) Do("tap HASRandomTypeUi.ChangeSide");
        // The ad is watched to its reward; a pilot would close it as one that came by itself.
        EXPECT_TRUE(Running().WaitUntil([] { return Round().hideAndSeekState != HideAndSeekState::SelectType; }, 8));
        // The pilot has 300 seconds to win. The button checked below appears on the win panel, so
        // it shows that the round was won and not just ended.
        Do("autoplay win 300");
        EXPECT_EQ(Disguise().playerType, role) << EnumName(map) << " " << EnumName(role);
        EXPECT_THAT(Controls(), Contains("WinPanel.NoThankButton")) << EnumName(map) << " " << EnumName(role);
        Quit();
    }

    // An upper limit, so that a map that no seed leads to fails the test instead of searching
    // forever.
    static constexpr std::uint64_t kSeedsTried = 40;
    std::list<TempDir> runs;
};

TEST_F(HideAndSeekPlay, ThePilotWinsOnEveryMapOnEitherSide) {
    for (const MapType map : {MapType::map1, MapType::map2, MapType::map3}) {
        // The seed is looked up once for each map and used for both sides, which makes six full
        // rounds.
        const std::uint64_t seed = SeedFor(map);
        for (const HASPlayerType role : {HASPlayerType::seeker, HASPlayerType::hidder}) PlayToWin(seed, role);
    }
}

TEST_F(HideAndSeekPlay, FromTheCardThroughAWinAndItsRewardToTheNextRoundAndHome) {
    Do("enter HideAndSeek\nautoplay win 300\ntap WinPanel.NoThankButton\nwait 4");
    // A new profile starts without gold, so the 100 is the reward for the win.
    EXPECT_EQ(State()["gold"].As<int>(), 100);
    EXPECT_THAT(State()["scenes"].AsList<std::string>(), testing::ElementsAre("Hub", "HideAndSeek"));
    EXPECT_TRUE(Roulette().isOn);
    // The old role must be gone while the next roulette is still turning.
    EXPECT_EQ(Disguise().playerType, HASPlayerType::none);
    Do("home");
    EXPECT_EQ(State()["gameType"].As<std::string>(), "None");
    EXPECT_TRUE(Disguise().modelPlayer->IsActiveSelf());
}

TEST_F(HideAndSeekPlay, FromALossBackIntoPlay) {
    Do("enter HideAndSeek\nautoplay lose 300\ntap LosePanel.RetryButton");
    EXPECT_TRUE(Running().WaitUntil(
        [] { return HideAndSeekController::Instance && Round().hideAndSeekState == HideAndSeekState::Wait; }, 20));
    EXPECT_FALSE(Game::Player().isDie);
    EXPECT_NE(Disguise().playerType, HASPlayerType::none);
}

} // namespace
