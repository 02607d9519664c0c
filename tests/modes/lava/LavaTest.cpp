/*
 * Plays the lava mode from start to finish by scripted input and checks the vote, the countdown,
 * the rising lava, the bots, the loss, the win and the way home. The fixture's helpers lead from
 * the mode's card through a rigged vote into a live round, which the tests then drive by script
 * lines, by waiting on conditions or by changing the round's objects directly. Timing matters
 * throughout, since countdowns, spawning and panels run over game time. Two parameterised suites
 * at the end play maps 1 to 8 in full, one for the pilot and one for the bots.
 */
#include "modes/lava/Lava.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "framework/core/FastPool.h"
#include "framework/core/FastPoolManager.h"
#include "game/data/GameConfig.h"
#include "game/data/Pool.h"
#include "game/hub/HomePanel.h"
#include "game/hub/LosePanel.h"
#include "game/hub/SettingPanel.h"
#include "game/manager/AudioManager.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"
#include "modes/lava/LMConfig.h"
#include "modes/lava/LMEnemy.h"
#include "modes/lava/LMEnemyManager.h"
#include "modes/lava/LMGameController.h"
#include "modes/lava/ui/LMInGamePanel.h"
#include "modes/lava/ui/LMMapRandom.h"
#include "support/PlayTest.h"

namespace {

using namespace LavaMode;
using testing::Contains;
using testing::Not;

/// A lava round, entered from its card with the vote rigged to a map.
class Lava : public PlayTest {
protected:
    // Dereferences the instance unchecked, so call it only once a round exists; Play waits for
    // that before it returns.
    LMGameController& Round() { return *LMGameController::Instance; }
    LMMapRandom& Vote() { return *Game::Ui()._lmRandomMap; }

    /// Opens the vote from the card.
    void OpenVote() {
        Do("wait 3\ntap HomeItem.OnSelect:LavaMode");
        WaitForControl("MapSelector.Vote:1", 5);
    }
    /// Through the vote to map `number`, until its ready countdown runs.
    LMGameController& Play(int number) {
        OpenVote();
        // Entries hold a map index from 0, so map 7 is passed as 6. With 1000 votes the first
        // entry wins even though the tap below adds the player's vote to the second.
        Vote()._map1->RandomMap(number - 1, 1000, [this] { Vote().SelectMap(); });
        Do("tap MapSelector.Vote:2");
        // Waits for both the controller and the end of scene loading, because the instance alone
        // does not show that the map is ready to use.
        EXPECT_TRUE(Running().WaitUntil([] { return LMGameController::Instance && !Scenes::IsBusy(); }, 10));
        return Round();
    }
    static int FastPoolFree() { return FastPoolManager::GetPool(Game::Pool().lavaModeEnemy, 0, true)->Cached(); }
    // The player is held during the countdown, so this turns true only when the countdown is over,
    // and false again once the round has ended.
    bool IsRacing() { return !Game::Player().isCannotMove && !Round().IsEnded(); }
    std::string CountDownText() { return Game::Ui().LmInGamePanel->_txtCountDown->text; }
};

TEST_F(Lava, TheVoteGoesToTheMostVotesAndTiesToTheFirstShown) {
    OpenVote();
    struct Case {
        int bots[3];
        int tapped;
        int winner;
    };
    // With the tapped vote added, the counts become 5-3-0, 3-3-1, 2-3-2 and 0-0-1. The second case
    // is the tie, which goes to the first entry.
    for (const Case& c : {Case{{5, 2, 0}, 2, 1}, Case{{2, 3, 1}, 1, 1}, Case{{2, 3, 1}, 3, 2}, Case{{0, 0, 0}, 3, 3}}) {
        LMMapRandom& vote = Vote();
        vote.Show();
        const std::array entries{vote._map1, vote._map2, vote._map3};
        int chosen = 0;
        // The callback only records the tap, in place of choosing a map, so the counts can be
        // judged by the explicit SelectMap call below.
        for (int i = 0; i < 3; ++i) entries[std::size_t(i)]->RandomMap(i + 4, c.bots[i], [&] { chosen = 1; });
        Do(fmt::format("wait 0.5\ntap MapSelector.Vote:{}", c.tapped));
        ASSERT_EQ(chosen, 1);
        // The tapped entry counts the player's vote; the choice is the panel's own.
        vote.SelectMap();
        // Entry n was given index n + 3, and the profile stores the index plus one: a win for
        // entry 2 has index 5 and is stored as level 6.
        EXPECT_EQ(Game::Profile().LavaModeProfile.Level, c.winner + 4) << c.bots[0] << c.bots[1] << c.bots[2];
        Do("wait 3");
        // The choice has started a round, which must be left before the next case can show the
        // vote again.
        Game::Ui().SettingPanel->OnHome();
        Do("wait 1");
    }
}

TEST_F(Lava, EachDealOffersThreeNewMapsAndTheBotsVotesAddUp) {
    OpenVote();
    LMMapRandom& vote = Vote();
    vote.maps = {vote._map1, vote._map2, vote._map3};
    for (int deal = 0; deal < 20; ++deal) {
        std::vector<int> before;
        // Remembers the indices on show before the new deal, as RandomMap overwrites them in the
        // same entries.
        for (const auto& entry : vote.maps) before.push_back(entry->IndexRandomMap());
        vote.RandomMap();
        std::vector<int> now;
        int votes = 0;
        for (const auto& entry : vote.maps) {
            now.push_back(entry->IndexRandomMap());
            votes += entry->Votes();
        }
        EXPECT_EQ(votes, Game::Config().LMConfig->VoteBots());
        // Two separate rules: no map carries over from the previous deal, and none appears twice
        // within this one. Together the two deals use six different maps.
        for (const int map : now) {
            EXPECT_THAT(before, Not(Contains(map)));
            EXPECT_EQ(std::ranges::count(now, map), 1);
        }
    }
}

TEST_F(Lava, AStoredMapOutsideOneToEightCountsAsOne) {
    // Values out of range fall back to map 1 and are not clamped to the nearest: 9 gives LM_Map_1,
    // not LM_Map_8. The stored 8 checks that the upper bound itself is still valid.
    for (const auto& [stored, scene] : std::vector<std::pair<int, std::string>>{
             {0, "LM_Map_1"}, {9, "LM_Map_1"}, {-3, "LM_Map_1"}, {8, "LM_Map_8"}}) {
        EXPECT_EQ(LMConfig::SceneName(stored), scene);
    }
}

TEST_F(Lava, TheRoundCountsDownStartsAndTheLavaRisesToItsTop) {
    LMGameController& round = Play(1);
    EXPECT_TRUE(Game::Player().isCannotMove);
    EXPECT_THAT(CountDownText(), testing::StartsWith("Game will start in"));
    EXPECT_TRUE(Running().WaitUntil([&] { return IsRacing(); }, 5));
    // Bots are spawned by a sequence over time, so they are counted only now: the whole field must
    // be there when the player is let go.
    EXPECT_EQ(int(round.Enemies()._listEnemy.size()), Game::Config().LMConfig->TotalEnemy());
    EXPECT_TRUE(WaitForText(fmt::format("The floor will become lava in {} seconds", round._timeLavaWaitForRise), 2));
    // The announced time is three seconds longer than the rise itself, so a rise of 20 would be
    // announced as 23.
    EXPECT_TRUE(WaitForText(fmt::format("The floor is lava for {} more seconds", round._timeLavaRise + 3), 12));
    EXPECT_TRUE(round.Lava().IsRising());
}

TEST_F(Lava, TheSettingsHoldTheCountdownAndClosingThemGoesOn) {
    Play(3);
    // The four seconds in the settings would use up most or all of a running countdown, so a text
    // still counting down shows that it was held.
    Do("until LMInGamePanel.OnSetting 3\ntap LMInGamePanel.OnSetting\nwait 4");
    const std::string held = CountDownText();
    EXPECT_THAT(held, testing::StartsWith("Game will start in"));
    EXPECT_TRUE(Game::Player().isCannotMove);
    // Just over one second, so that a counter shown in whole seconds must have changed.
    Do("key Escape\nwait 1.1");
    EXPECT_NE(CountDownText(), held);
}

TEST_F(Lava, LeavingDuringTheReadyCountdownNeverStartsTheRound) {
    Play(2);
    Do("wait 0.5");
    GoHome();
    // Long enough for a countdown that survived the exit to run out and start the round, which the
    // checks below would then notice.
    Do("wait 5");
    EXPECT_EQ(Game::Type(), GameType::None);
    // Fails only if the player is held while the home panel is not showing; being held behind the
    // visible panel is accepted.
    EXPECT_FALSE(Game::Player().isCannotMove && !Game::Ui().HomePanel->IsVisible());
    EXPECT_FALSE(LMGameController::Instance);
    EXPECT_THAT(Texts(), Not(Contains(testing::HasSubstr("lava in"))));
}

TEST_F(Lava, LeavingDuringTheEndDelayCancelsIt) {
    LMGameController& round = Play(4);
    EXPECT_TRUE(Running().WaitUntil([&] { return IsRacing(); }, 5));
    Game::Player().playerConfig.hp = 0;
    // The losing panel opens only after a delay. Going home at once falls within it, and the wait
    // that follows outlasts it.
    round.EndGame(false);
    GoHome();
    Do("wait 5");
    EXPECT_FALSE(Game::Ui().LosePanel->IsVisible());
}

TEST_F(Lava, SettingUpSparesTheTweensOfTheHubAndThePlayer) {
    OpenVote();
    // A tween of the hub, still running when the round sets up, and one of the player.
    bool hubDone = false;
    bool playerDone = false;
    // Both calls are due after 4 seconds, while the round is being set up. If setup cancelled
    // every tween instead of its own, the flags would stay false.
    Game::Ui().HomePanel->DelayedCall(4, [&] { hubDone = true; });
    Game::Player().DelayedCall(4, [&] { playerDone = true; });
    Do("tap MapSelector.Vote:1\nwait 5");
    ASSERT_TRUE(LMGameController::Instance);
    EXPECT_TRUE(hubDone);
    EXPECT_TRUE(playerDone);
}

TEST_F(Lava, BotsComeBackFromThePoolFreshAndABurntOneIsReturnedOnce) {
    LMGameController& round = Play(5);
    EXPECT_TRUE(Running().WaitUntil([&] { return IsRacing(); }, 5));
    LMEnemyManager& enemies = round.Enemies();
    LMEnemy& burnt = *enemies._listEnemy.front();
    // Holds on to the scene object itself, so that it can still be asked for its state after the
    // bot has died.
    const Ref<SceneObject> object(burnt.Object());
    burnt.Info().HP = -20;
    burnt.Death();
    EXPECT_FALSE(object->IsActiveSelf());
    // Counted after the death, so the burnt bot is already among the free ones. Clearing the rest
    // must add one less than the total: with 20 bots, 19. A second return of the burnt one would
    // break the sum.
    const int before = FastPoolFree();
    enemies.DestroyAllEnemy();
    EXPECT_EQ(FastPoolFree(), before + Game::Config().LMConfig->TotalEnemy() - 1);

    // The next round takes the same bots again.
    Do("wait 1");
    GoHome();
    LMGameController& next = Play(5);
    EXPECT_TRUE(Running().WaitUntil([&] { return int(next.Enemies()._listEnemy.size()) > 1; }, 5));
    // Neither the health of -20 nor the dead state from the last round may come back with a reused
    // bot.
    for (const Ref<LMEnemy>& enemy : next.Enemies()._listEnemy) {
        EXPECT_EQ(enemy->Info().HP, Game::Config().LMConfig->GetEnemyInfo().HP);
        EXPECT_FALSE(enemy->IsDead());
    }
}

TEST_F(Lava, APathIsTheBotsOwnAndSpawnsAndPathsThatRunOutAreUsedAgainInOrder) {
    LMGameController& round = Play(6);
    EXPECT_TRUE(Running().WaitUntil([&] { return IsRacing(); }, 5));
    LMEnemyManager& enemies = round.Enemies();
    const std::size_t length = enemies._listPathCorrect.front().size();
    LMEnemy& bot = *enemies._listEnemy.front();
    bot.SetPath(enemies._listPathCorrect.front());
    // Setting the same path twice shows that SetPath replaces the bot's waypoints and does not
    // append to them, and that walking a path does not use up the manager's own list.
    bot.SetPath(enemies._listPathCorrect.front());
    EXPECT_EQ(enemies._listPathCorrect.front().size(), length);
    EXPECT_EQ(bot.Waypoints().size(), length);

    // Ten bots on four spawn points and no correct path: each takes the next point and wrong path in turn.
    enemies.DestroyAllEnemy();
    // The old bots are cleared first, so the list checked below holds only those spawned under
    // these limits.
    enemies._listSpawnEnemyPoint.resize(4);
    enemies._listPathCorrect.clear();
    enemies._totalEnemy = 10;
    round.StartSequence(enemies.SpawnEnemy());
    Do("wait 3.5");
    ASSERT_EQ(enemies._listEnemy.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        LMEnemy& enemy = *enemies._listEnemy[i];
        // The index wraps round the wrong paths, and the lane counts the full turns. With four
        // paths, bot 9 takes path 1 in lane 2.
        const WaypointPath& wrong = enemies._listPathWrong[i % enemies._listPathWrong.size()];
        EXPECT_EQ(enemy.Waypoints().front(), wrong.front()) << i;
        // Those that share a path take places of their own on it.
        EXPECT_EQ(enemy.Lane, int(i / enemies._listPathWrong.size())) << i;
    }
}

TEST_F(Lava, ThePlayerWhoStaysAtTheStartBurnsAndRetryPlaysTheSameMapAgain) {
    Play(7);
    Do("autoplay lose 90");
    EXPECT_TRUE(Game::Player().isDie);
    Do("tap LosePanel.RetryButton\nwait 4");
    // The comparison is exact, so a retry that left the old map loaded beside the new one would
    // fail here.
    EXPECT_EQ(State()["scenes"].AsList<std::string>(), (std::vector<std::string>{"Hub", "LM_Map_7"}));
    EXPECT_TRUE(Running().WaitUntil([&] { return IsRacing(); }, 6));
    EXPECT_FALSE(Game::Player().isDie);
}

TEST_F(Lava, SkippingALossTakesTheBotsAndTheMapAwayAndOpensANewVote) {
    Play(5);
    Do("autoplay lose 90");
    ASSERT_TRUE(Game::Ui().LosePanel->IsVisible());
    // Without bots on the field at this point, finding none after the skip would prove nothing.
    ASSERT_FALSE(Scenes::FindAll<LMEnemy>().empty());
    // The panel offers no skip here; a skip that comes all the same must not leave the round behind it.
    Game::Ui().LosePanel->SkipButton();
    EXPECT_TRUE(Scenes::FindAll<LMEnemy>().empty());
    WaitForControl("MapSelector.Vote:1", 5);
    EXPECT_EQ(State()["scenes"].AsList<std::string>(), std::vector<std::string>{"Hub"});
    EXPECT_FALSE(Game::Ui().LosePanel->IsVisible());
    EXPECT_THAT(Controls(), Not(Contains("LosePanel.RetryButton")));
}

TEST_F(Lava, TheBurnSizzlesOnceAndTheLossIsHeardAsThePanelOpens) {
    Running();
    ASSERT_TRUE(AudioOutput::OpenMemory());
    Play(7);
    const AudioManager& audio = *AudioManager::Instance;
    const auto sounding = [&](SoundName name) { return audio.sfxSource->Sounding(audio.sfx_sounds.at(name)); };
    const LosePanel& lose = *Game::Ui().LosePanel;
    // The first catches sizzles that overlap, the second those that follow one another, which
    // would never sound together.
    int mostAtOnce = 0, framesHeard = 0;
    const bool lost = Running().WaitUntil(
        [&] {
            // Moves the sound on by one frame for each check, so that sounds play out in step with
            // the game.
            AudioOutput::Render(Playtest::kFrame);
            const int burns = sounding(SoundName::SfxLavaBurn);
            mostAtOnce = std::max(mostAtOnce, burns);
            framesHeard += burns > 0;
            return lose.IsVisible();
        },
        90);
    ASSERT_TRUE(lost);
    // The player stood in the lava to the end: one sizzle of about 0.7 s, not one each time it drained.
    EXPECT_EQ(mostAtOnce, 1);
    EXPECT_THAT(framesHeard, testing::AllOf(testing::Gt(20), testing::Lt(60)));
    // The wait stops at the first check that finds the panel visible, so the losing sound must
    // have begun by then.
    EXPECT_EQ(sounding(SoundName::SfxLose), 1);
}

TEST_F(Lava, AWinPaysAndOpensANewVoteFromWhichTheWayHomeLeads) {
    Do("enter LavaMode\nautoplay win 120");
    Do("tap WinPanel.NoThankButton\nwait 4");
    EXPECT_GE(State()["gold"].As<int>(), 100);
    WaitForControl("MapSelector.Vote:1", 5);
    EXPECT_EQ(State()["scenes"].AsList<std::string>(), std::vector<std::string>{"Hub"});
    Do("tap LMMapRandom.HidePanel\nwait 1");
    EXPECT_TRUE(Game::Ui().HomePanel->IsVisible());
    EXPECT_EQ(Game::Type(), GameType::None);
    // The round froze the player in its cheer; the next mode must not find it so.
    EXPECT_FALSE(Game::Player().isCannotMove);
    EXPECT_THAT(Texts(), Not(Contains("YOU WIN!")));
}

class LavaMaps : public Lava, public testing::WithParamInterface<int> {
protected:
    static constexpr std::uint64_t kSeeds = 200;

    /// From the card through the vote, in which the pilot takes the first map offered, to map `number`,
    /// starting the game again on the next seed while the vote goes to another. False if none does.
    bool EnterMap(int number) {
        // The seed decides which maps are dealt and how the bots vote, so another result needs a
        // fresh game. Each try quits before the new seed is set, and the limit keeps the search
        // from running on without end.
        for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
            Quit();
            settings.seed = seed;
            Enter(GameType::LavaMode);
            if (LMGameController::Instance && Game::Profile().LavaModeProfile.Level == number) return true;
        }
        return false;
    }
};

TEST_P(LavaMaps, ThePilotReachesHighGroundAndWins) {
    ASSERT_TRUE(EnterMap(GetParam()));
    Do("autoplay win 150");
    EXPECT_FALSE(Game::Player().isDie);
    EXPECT_THAT(State()["scenes"].AsList<std::string>(), Contains(LMConfig::SceneName(GetParam())));
}

// The end of the range is excluded, so this covers maps 1 to 8.
INSTANTIATE_TEST_SUITE_P(EveryMap, LavaMaps, testing::Range(1, 9));

std::string Where(Vec3 at) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z); }

/// A map and the seed of the run, which deals the bots their paths.
class LavaBots : public Lava, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(LavaBots, EveryBotRunsItsPathAndNoneStandsInAnother) {
    const auto [map, seed] = GetParam();
    // Set before Play, whose script brings the game up with this seed.
    settings.seed = std::uint64_t(seed);
    LMGameController& round = Play(map);
    ASSERT_TRUE(Running().WaitUntil([&] { return IsRacing(); }, 6));
    // The player, who stays in the middle, does not end the round by burning.
    Game::Player().playerHealth->IsPauseDrain = true;
    LMEnemyManager& enemies = round.Enemies();

    // Each bot, until it is out: where it last made headway, and when.
    struct Headway {
        Vec3 at;
        double since;
    };
    constexpr float kHeadway = 0.3f;
    constexpr double kLongestStand = 3;
    std::map<const LMEnemy*, Headway> headway;
    std::vector<std::string> stuck;
    // A bot is out when it has died or when its next waypoint lies past the last one, meaning the
    // path is finished. Either way it may stand still.
    const auto isOut = [](LMEnemy& enemy) {
        return enemy.IsDead() || enemy.CurrentWaypoint >= int(enemy.Waypoints().size());
    };
    const bool allOut = Running().WaitUntil(
        [&] {
            const double now = Time::Now();
            for (const Ref<LMEnemy>& enemy : enemies._listEnemy) {
                if (isOut(*enemy)) continue;
                // Inserts only at the first sight of a bot; later calls return the stored entry,
                // which keeps the place and time of its last headway.
                auto [last, fresh] = headway.try_emplace(enemy.Get(), Headway{enemy->Position(), now});
                // Distance is measured from the last recorded place, not from the previous frame,
                // so slow steps add up: four of 0.08 make 0.32 and count. Trembling on the spot
                // does not.
                if (Distance(enemy->Position(), last->second.at) > kHeadway) last->second = {enemy->Position(), now};
                if (now - last->second.since > kLongestStand) {
                    stuck.push_back(fmt::format("a bot stands at {}, short of waypoint {} of {}",
                                                Where(enemy->Position()), enemy->CurrentWaypoint,
                                                enemy->Waypoints().size()));
                    // Restarts the clock so that a stuck bot is reported once every three seconds
                    // and not on every frame.
                    last->second.since = now;
                }
            }
            return std::ranges::all_of(enemies._listEnemy, [&](const Ref<LMEnemy>& enemy) { return isOut(*enemy); });
        },
        30);
    EXPECT_TRUE(allOut);
    EXPECT_THAT(stuck, testing::IsEmpty());
    // A correct path, ladders and all, takes its bots above the lava.
    for (const Ref<LMEnemy>& enemy : enemies._listEnemy) {
        // The path is recognised by its first waypoint. Empty paths are passed over first, since
        // front() on an empty one is undefined.
        const bool isCorrect = std::ranges::any_of(enemies._listPathCorrect, [&](const WaypointPath& path) {
            return !path.empty() && path.front() == enemy->Waypoints().front();
        });
        if (isCorrect) {
            EXPECT_FALSE(enemy->IsDead())
                << "a bot on the correct path from " << Where(enemy->WaypointAt(0).value_or(Vec3{}));
        }
    }
    for (std::size_t i = 0; i < enemies._listEnemy.size(); ++i) {
        // Starting at i + 1 compares each pair once and no bot with itself.
        for (std::size_t j = i + 1; j < enemies._listEnemy.size(); ++j) {
            if (enemies._listEnemy[i]->IsDead() || enemies._listEnemy[j]->IsDead()) continue;
            const Vec3 a = enemies._listEnemy[i]->Position(), b = enemies._listEnemy[j]->Position();
            // Closeness on the ground and in height must both hold, so bots on different levels do
            // not count. Offsets of 0.3 and 0.3 give about 0.42 and count as merged; 0.4 and 0.4
            // give about 0.57 and do not.
            const bool merged = Length(Vec2{a.x - b.x, a.z - b.z}) < 0.5f && std::abs(a.y - b.y) < 1;
            EXPECT_FALSE(merged) << "two bots stand at " << Where(a);
        }
    }
}

// Eight maps on three seeds make 24 runs.
INSTANTIATE_TEST_SUITE_P(EveryMapOnThreeSeeds, LavaBots,
                         testing::Combine(testing::Range(1, 9), testing::Values(1, 6, 23)));

} // namespace
