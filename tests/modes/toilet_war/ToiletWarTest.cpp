/*
 * Plays rounds of Toilet War in the running game and checks their rules, mixing scripted taps and
 * waits given to Do with direct calls into the live controllers. The ToiletWar fixture enters from
 * the home card and hands out the controller behind the static Instance, so a test enters before
 * it asks for the round. Damage dealt by hand and values written to the clock or the stored level
 * bring a situation about quickly; the wait that follows lets the game act on it. The
 * ToiletWarPlay tests at the end leave the fighting to the autopilot instead.
 */
#include "engine/audio/AudioOutput.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "framework/core/FastPoolManager.h"
#include "game/data/GameConfig.h"
#include "game/data/Pool.h"
#include "game/hub/AdsBreakPanel.h"
#include "game/hub/LosePanel.h"
#include "game/hub/RevivePanel.h"
#include "game/hub/SettingPanel.h"
#include "game/hub/WinPanel.h"
#include "game/manager/AudioManager.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/toilet_war/AIBehaviour.h"
#include "modes/toilet_war/RadialProcess.h"
#include "modes/toilet_war/TWBotOnlineController.h"
#include "modes/toilet_war/TWConfig.h"
#include "modes/toilet_war/TWFireBall.h"
#include "modes/toilet_war/TWHealBox.h"
#include "modes/toilet_war/TWMissile.h"
#include "modes/toilet_war/TWMotion.h"
#include "modes/toilet_war/ToiletWarController.h"
#include "modes/toilet_war/TwBossToiletController.h"
#include "modes/toilet_war/TwCameraManController.h"
#include "modes/toilet_war/ui/ToiletWarPanel.h"
#include "playtest/Steering.h"
#include "support/EngineTest.h"
#include "support/PlayTest.h"

namespace {

using testing::Contains;
using testing::Not;

/// A round of the first arena, entered from its card as a player would.
class ToiletWar : public PlayTest {
protected:
    // Reads Instance anew at each call, without a null check, so it is valid only while an arena
    // is loaded. After going home and entering again, a reference kept from before belongs to the
    // old round.
    ToiletWarController& Round() { return *ToiletWarController::Instance; }

    /// From the card to the end of the go sign.
    ToiletWarController& Enter() {
        // The wait gives the home screen time to come up before its card is tapped. The length of
        // the loading and the signs is not assumed: play is polled for, up to ten seconds.
        Do("wait 3\ntap HomeItem.OnSelect:ToiletWar");
        EXPECT_TRUE(Running().WaitUntil([] { return IsPlaying(); }, 10));
        return Round();
    }
    // Tests the pointer first, because it is polled while the arena is still loading and no
    // controller exists. Being static, it can be called from lambdas that capture nothing.
    static bool IsPlaying() { return ToiletWarController::Instance && ToiletWarController::Instance->IsPlaying(); }

    // Returns a snapshot of raw pointers in the order of listBoss. The loops over it do not depend
    // on what a death does to the list itself, but the pointers do not keep a boss alive.
    std::vector<TwBossToiletController*> LiveBosses() {
        std::vector<TwBossToiletController*> bosses;
        for (const Ref<SceneObject>& boss : Round().listBoss) bosses.push_back(&boss->Get<TwBossToiletController>());
        return bosses;
    }
    /// Starts the game again as someone who has come as far as that level, which chooses the arena.
    void StoreLevel(int level) {
        // The game has to run before the prefs are written. The level goes into the store and not
        // into the live profile, so it takes effect at the next start; the flush comes before Kill
        // so that the value is on disk by then.
        Running();
        Prefs::SetInt(ToiletWarProfile::ToiletWarProfileParamater::CurrentLevel, level);
        Prefs::Flush();
        // Quitting would store the level that the game holds.
        Kill();
    }
    /// Kills the allies, so that the round lasts as long as the test needs it.
    void KillAllBots() {
        for (const Ref<SceneObject>& bot : Round().listBot) {
            bot->Get<TWBotOnlineController>().GetDamageable().TakeDamage(100, nullptr, false);
        }
    }
    /// Kills what is left of the bosses, and lets their deaths be reported.
    void KillAllBosses() {
        // The blow of 100 is far above the toughest boss, who has 7 points, so each falls at once
        // at any level. The call goes past weapons and reach, and works while the settings are
        // open too.
        for (TwBossToiletController* boss : LiveBosses()) boss->GetDamageable().TakeDamage(100, nullptr, false);
        Do("wait 0.6");
    }
    /// Watches the ad that the revive panel offers, to its reward.
    void Revive() {
        // Needs a player who has just died: the offer takes a moment to appear, and the ad has to
        // run to its end before play resumes, hence two separate limits of 5 and 6 seconds.
        Do("until RevivePanel.ReviveButton 5\ntap RevivePanel.ReviveButton");
        EXPECT_TRUE(Running().WaitUntil([] { return IsPlaying(); }, 6));
    }
    // Leaves through the settings, as a player does, so the arena's regular teardown runs. The
    // last second lets it finish before a test looks at the pools or the scene.
    void GoHome() {
        Do("tap ToiletWarPanel.OpenSetting\nuntil SettingPanel.OnHome 3\ntap SettingPanel.OnHome\nwait 1");
    }
    std::string Time() { return Game::Ui().ToiletWarPanel->scoreboardControl->txtTime->text; }
    bool IsShown(const BaseUI& panel) { return panel.IsVisible(); }
};

TEST_F(ToiletWar, ARoundStartsWithBossesBotsAndTheTimeLeft) {
    ToiletWarController& round = Enter();
    const int bosses = int(round.listBoss.size());
    const int bots = int(round.listBot.size());
    // The number of bosses and allies may differ by one from round to round, so either count is
    // accepted and printed on failure.
    EXPECT_TRUE(bosses == 15 || bosses == 16) << bosses;
    EXPECT_TRUE(bots == 6 || bots == 7) << bots;
    int fireBallBosses = 0;
    for (TwBossToiletController* boss : LiveBosses()) {
        // The comparison adds 1 for a boss that throws fire balls and 0 for the others.
        fireBallBosses += boss->attackType == ToiletAttackType::FireBall;
        EXPECT_EQ(boss->MaxHp(), 2);
    }
    EXPECT_EQ(fireBallBosses, 2);
    EXPECT_EQ(round.listHealBox.size(), 3u);
    EXPECT_EQ(Time(), "02:00");
    // Just over one second, so that exactly one tick of the clock falls into the wait: 02:00
    // becomes 01:59.
    Do("wait 1.05");
    EXPECT_EQ(Time(), "01:59");
    EXPECT_THAT(Texts(), Contains("Level 1"));
    EXPECT_EQ(State()["scenes"].AsList<std::string>(), (std::vector<std::string>{"Hub", "TW_Park"}));
    EXPECT_THAT(Content::ReadFile(data.Path() + "/analytics.jsonl"),
                testing::HasSubstr(R"({"event":"play_level","params":{"game":"ToiletWar","level":"1"}})"));
}

TEST_F(ToiletWar, TheAdsBreakComesEachTimeTheClockPassesAMinute) {
    ToiletWarController& round = Enter();
    // With the allies gone nobody finishes the bosses off during the long waits, which would end
    // the round before the clock gets to the minute.
    KillAllBots();
    const AdsBreakPanel& adsBreak = *Game::Ui().AdsBreakPanel;
    round.remingTime = 62;
    // One tick takes 62 to 61, still above the minute. The next wait brings the total to 2.25
    // seconds and the second tick to 60, where the break appears.
    Do("wait 1.05");
    EXPECT_FALSE(adsBreak.IsVisible());
    Do("wait 1.2");
    EXPECT_TRUE(adsBreak.IsVisible());
    Do("wait 8");
    // The rest of the test looks for a second break, which proves nothing if the first is still on
    // screen, so it stops here in that case.
    ASSERT_FALSE(adsBreak.IsVisible());
    // A revive with more than a minute left brings it once more.
    round.remingTime = 61.5f;
    Game::Player().GetDamageable().TakeDamage(1000, nullptr, false);
    Do("wait 1");
    // Set while the player is dead and the clock stands, so the revived round starts from 62 and
    // needs two ticks again; the wait of 2.2 seconds covers them.
    round.remingTime = 62;
    Revive();
    Do("wait 2.2");
    EXPECT_TRUE(adsBreak.IsVisible());
}

TEST_F(ToiletWar, TheLastBossKilledWinsAndTheLevelRisesWithThePanel) {
    Enter();
    KillAllBosses();
    EXPECT_EQ(Round().toiletWarState, ToiletWarState::EndGame);
    // The win is decided at once, but the level is still the old one here. It rises only with the
    // panel, within the three seconds waited next.
    EXPECT_EQ(Game::Profile().ToiletWarProfile.currentLevel, 1);
    Do("wait 3");
    EXPECT_EQ(Game::Profile().ToiletWarProfile.currentLevel, 2);
    // The first win asks for a rating before it pays.
    Do("until RatingPanel.btRate:false 2\ntap RatingPanel.btRate:false");
    Do("until WinPanel.NoThankButton 5\ntap WinPanel.NoThankButton\nwait 4");
    // Declining the extra reward still pays 200 gold and leads straight into the next arena, the
    // one for level 2.
    EXPECT_EQ(State()["scenes"].AsList<std::string>(), (std::vector<std::string>{"Hub", "TW_Beach"}));
    EXPECT_EQ(State()["gold"].As<int>(), 200);
}

TEST_F(ToiletWar, AWinThatComesWhileTheSettingsAreOpenIsTakenWhenPlayResumes) {
    Enter();
    Do("tap ToiletWarPanel.OpenSetting\nwait 0.5");
    // Open settings put the round into the state None, which is neither playing nor ended. The
    // deaths below are dealt in that state and must not end the round yet.
    EXPECT_EQ(Round().toiletWarState, ToiletWarState::None);
    KillAllBosses();
    EXPECT_EQ(Round().toiletWarState, ToiletWarState::None);
    Do("key Escape\nwait 0.5");
    // No further boss dies after the settings close, so the end can come only from the win being
    // looked for again on resuming.
    EXPECT_EQ(Round().toiletWarState, ToiletWarState::EndGame);
    Do("wait 3\nuntil RatingPanel.btRate:false 2");
}

TEST_F(ToiletWar, TheSettingsFreezeTheReadySignAndTheClockStartsOnlyAfterGo) {
    Do("ads none\nenter ToiletWar");
    const ToiletWarPanel& panel = *Game::Ui().ToiletWarPanel;
    // The sign is tested for null before it is asked whether it is active, since the polling
    // begins before the panel is known to have it.
    ASSERT_TRUE(Running().WaitUntil([&] { return panel.Ready && panel.Ready->IsActiveSelf(); }, 10));
    // Five seconds with the settings open would be enough for a sign that kept running to go away,
    // so finding it still active shows that it was frozen.
    Do("until ToiletWarPanel.OpenSetting 2\ntap ToiletWarPanel.OpenSetting\nwait 5");
    EXPECT_TRUE(panel.Ready->IsActiveSelf());
    EXPECT_EQ(Round().toiletWarState, ToiletWarState::None);
    Do("key Escape\nwait 0.2");
    // Play resumes at once; the round is not lost for want of time that was never counted.
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(Time(), "02:00");
    // Both signs must be gone: looking at the go sign alone would also be true earlier, while the
    // ready sign is still up.
    ASSERT_TRUE(Running().WaitUntil([&] { return !panel.Go->IsActiveSelf() && !panel.Ready->IsActiveSelf(); }, 4));
    // Exact equality is meant: not one tick may have been taken off before the go sign ended.
    EXPECT_EQ(Round().RemainingTime(), ToiletWarController::timeGame);
    Do("wait 1.05");
    EXPECT_EQ(Time(), "01:59");
}

TEST_F(ToiletWar, AnEndedRoundStaysEndedAndTheDeadStayDead) {
    ToiletWarController& round = Enter();
    // This boss dies before the round ends and serves as a witness: neither closing the settings
    // nor the revive, which both set things going again, may bring him out of Die.
    TwBossToiletController& victim = *LiveBosses().front();
    victim.GetDamageable().TakeDamage(100, nullptr, false);
    Do("wait 0.6");
    ASSERT_EQ(victim.behaviour->GetCurrentState(), AiState::Die);

    Game::Player().GetDamageable().TakeDamage(1000, nullptr, false);
    Do("wait 0.1");
    EXPECT_EQ(round.toiletWarState, ToiletWarState::EndGame);
    // Settings opened and closed while the revive offer is on its way.
    Game::Ui().SettingPanel->SetInfo();
    Do("wait 0.3");
    Game::Ui().SettingPanel->Close();
    Do("wait 0.3");
    // Closing the settings normally resumes play, as other tests rely on. Here the round had
    // already ended, so the state must stay EndGame until the revive is paid for.
    EXPECT_EQ(round.toiletWarState, ToiletWarState::EndGame);
    EXPECT_EQ(victim.behaviour->GetCurrentState(), AiState::Die);

    Revive();
    EXPECT_EQ(round.toiletWarState, ToiletWarState::Playing);
    EXPECT_EQ(victim.behaviour->GetCurrentState(), AiState::Die);
    EXPECT_FALSE(Game::Player().isDie);
    EXPECT_EQ(Game::Player().playerConfig.hp, Game::Player().playerConfig.maxHp);
    // The revive gives full health and a shield, so that the bosses standing around do not kill
    // the player again at once.
    EXPECT_TRUE(Game::Player().GetShield());
}

TEST_F(ToiletWar, TheRevivedRoundGoesOnWithTheTimeThatWasLeft) {
    ToiletWarController& round = Enter();
    Do("wait 5");
    // No frame runs between this reading and the deadly blow, so the two seconds of waiting must
    // leave the value exactly equal.
    const float left = round.RemainingTime();
    Game::Player().GetDamageable().TakeDamage(1000, nullptr, false);
    Do("wait 2");
    EXPECT_EQ(round.RemainingTime(), left);
    Revive();
    EXPECT_EQ(round.RemainingTime(), left);
    Do("wait 1.05");
    // The clock goes down in whole seconds, which allows an exact comparison: with 115 left, 1.05
    // seconds of play give 114.
    EXPECT_EQ(round.RemainingTime(), left - 1);
}

TEST_F(ToiletWar, TimeRunningOutLosesAndNothingElseCanEndTheRound) {
    ToiletWarController& round = Enter();
    // One second left, so the first tick ends the round by time while player and bosses are all
    // still alive.
    round.remingTime = 1;
    Do("wait 1.1");
    EXPECT_FALSE(round.IsPlaying());
    // Within the three seconds before the lose panel, neither a win nor a death counts.
    KillAllBosses();
    Game::Player().GetDamageable().TakeDamage(1000, nullptr, false);
    // Together with the 0.6 seconds inside KillAllBosses this passes the three seconds before the
    // panel. The unchanged level below shows that the late deaths were not taken for a win.
    Do("wait 3");
    EXPECT_TRUE(Game::Ui().LosePanel->IsVisible());
    EXPECT_FALSE(Game::Ui().WinPanel->IsVisible());
    EXPECT_FALSE(Game::Ui().RevivePanel->IsVisible());
    EXPECT_EQ(Game::Profile().ToiletWarProfile.currentLevel, 1);
    Do("tap LosePanel.RetryButton\nwait 6");
    EXPECT_TRUE(IsPlaying());
}

TEST_F(ToiletWar, WhatIsInTheAirGoesBackToItsPoolWhenTheLevelIsLeft) {
    ToiletWarController& round = Enter();
    Pool& pool = Game::Pool();
    TwBossToiletController& boss = *LiveBosses().front();
    // The missile starts 30 units up and the fire balls 20 and 25, so that none has landed when
    // its fate is looked at.
    TWMissile& missile = pool.InstantiateMissile(boss.Position() + Vec3{0, 30, 0});
    missile.SetInfo(&boss);
    TWFireBall& stray = pool.InstantiateTwFireBall(Vec3{0, 20, 0});
    stray.SetInfo(&Game::Player(), 1);
    TWFireBall& orphan = pool.InstantiateTwFireBall(Vec3{0, 25, 0});
    orphan.SetInfo(&boss, 1);
    // Keeps hold of the object itself, to be asked after the target is destroyed and the ball may
    // have gone back to the pool.
    const Ref<SceneObject> orphanObject = orphan.Object();
    // Destroys the boss immediately, without a death, so missile and fire ball are left with a
    // target that no longer exists. A single frame must be enough for the ball to notice.
    boss.Object().DestroyNow();
    Running().Frame();
    // A fire ball whose target is gone does not hang in the air; the pool may have handed it out again.
    EXPECT_TRUE(!orphanObject->IsActiveSelf() || orphan.target);

    // Copied before going home, because the controller that owns the list goes away with the arena
    // while the pooled allies are still to be checked.
    const std::vector<Ref<SceneObject>> bots = round.listBot;
    GoHome();
    EXPECT_FALSE(missile.Object().IsActiveSelf());
    EXPECT_FALSE(stray.Object().IsActiveSelf());
    for (const Ref<SceneObject>& bot : bots) EXPECT_FALSE(bot->IsActiveSelf());
    EXPECT_TRUE(Scenes::FindAll<TWHealBox>().empty());
    EXPECT_TRUE(Scenes::FindAll<TwBossToiletController>(Search::All).empty());
}

TEST_F(ToiletWar, EachPooledThingGoesBackOnceThoughTheTeardownRunsTwice) {
    ToiletWarController& round = Enter();
    // The pools are held by reference across both rounds, so the counts taken after the teardown
    // and after the second entry speak of the same pools.
    const FastPool& bots = *FastPoolManager::GetPool(Game::Pool().twBotOnlineController, false);
    const FastPool& boxes = *FastPoolManager::GetPool(Game::Pool().twHealBox, false);
    const int botsOut = int(round.listBot.size());
    GoHome();
    // The home button and the arena's own end both tear down; each object is cached once.
    EXPECT_EQ(bots.Cached(), botsOut);
    EXPECT_EQ(boxes.Cached(), 3);
    Enter();
    // The new round draws on the cache first. With 7 cached and 6 needed, 1 is left; with 6 cached
    // and 7 needed, the difference is -1 and the cache is empty, hence the lower bound of 0.
    EXPECT_EQ(bots.Cached(), std::max(botsOut - int(Round().listBot.size()), 0));
    EXPECT_EQ(boxes.Cached(), 0);
}

TEST_F(ToiletWar, TheFirstRescueIsFreeAndLaterOnesAreForAnAd) {
    ToiletWarController& round = Enter();
    Player& player = Game::Player();
    TwCameraManController& first = *round.listCameraManController[0];
    TwCameraManController& second = *round.listCameraManController[1];
    // The help sign marks a rescue that is free, the gauge one that costs an ad. While the free
    // one is unused, the gauge stays hidden.
    EXPECT_TRUE(first.helpGo->IsActiveSelf());
    EXPECT_FALSE(second.gauge->IsActiveSelf());

    // Standing on the spot is all a free rescue takes: there is no ring to wait for, so 0.2
    // seconds are enough.
    player.PlaceAt(first.Position(), 0);
    Do("wait 0.2");
    EXPECT_FALSE(first.IsWaiting());
    EXPECT_TRUE(first.twPoint);
    EXPECT_FALSE(Game::Profile().ToiletWarProfile.CheckCameraManFree());
    // The others now ask for an ad.
    EXPECT_TRUE(second.gauge->IsActiveSelf());
    EXPECT_FALSE(second.helpGo->IsActiveSelf());

    // Leaving before the ring is full starts it again.
    player.PlaceAt(second.Position(), 0);
    Do("wait 0.3");
    // A place away from the camera-men. The 0.3 seconds spent beside the second one were too few
    // to fill his ring.
    player.PlaceAt({0, 0, -19}, 0);
    Do("wait 0.3");
    EXPECT_TRUE(second.IsWaiting());
    // 360 is the value of a ring that has not begun, so the time already spent is not credited to
    // the next try.
    EXPECT_EQ(second.radialProcess->angle, 360);
    player.PlaceAt(second.Position(), 0);
    // The first wait fills the ring and the second lets the ad play to its reward.
    Do("wait 0.7\nwait 4");
    EXPECT_FALSE(second.IsWaiting());
    // Each rescued camera-man takes a point of his own; two on the same point would stand inside
    // each other.
    EXPECT_NE(second.twPoint.Get(), first.twPoint.Get());
}

TEST_F(ToiletWar, TheFirstHealIsFreeAndLaterOnesAreForAnAd) {
    ToiletWarController& round = Enter();
    Player& player = Game::Player();
    const float full = player.playerConfig.maxHp;
    // A copy, so the references stay usable by index after a box has been taken.
    std::vector<Ref<TWHealBox>> boxes = round.listHealBox;

    // Health is lowered by hand, as a heal could not be seen on a player who is already full.
    player.playerConfig.hp = 3;
    player.PlaceAt(boxes[0]->Position(), 0);
    Do("wait 0.2");
    EXPECT_EQ(player.playerConfig.hp, full);
    EXPECT_FALSE(boxes[0]->Object().IsActiveSelf());
    EXPECT_FALSE(Game::Profile().ToiletWarProfile.CheckFruitHealthFree());
    EXPECT_TRUE(boxes[1]->gauge->IsActiveSelf());

    // Once the ring has started it runs out and asks for the ad; only the ad's reward heals.
    player.playerConfig.hp = 3;
    player.PlaceAt(boxes[1]->Position(), 0);
    Do("wait 0.1");
    // Unlike a camera-man's ring, this one does not start again when the player walks off after
    // 0.1 seconds. By 0.7 seconds the ring is through, yet health is still 3 because the ad has
    // not paid yet.
    player.PlaceAt({0, 0, -19}, 0);
    Do("wait 0.6");
    EXPECT_EQ(player.playerConfig.hp, 3);
    Do("wait 4");
    EXPECT_EQ(player.playerConfig.hp, full);
    EXPECT_FALSE(boxes[1]->Object().IsActiveSelf());
    // The heal's sparkle goes back to its pool once it has played.
    Do("wait 2");
    EXPECT_EQ(FastPoolManager::GetPool(Game::Pool().twEffctHit, false)->Cached(), 2);
}

TEST_F(ToiletWar, AMissileHurtsItsTargetAndBurstsInTheAirWhenTheTargetIsDead) {
    Do("wait 3");
    // Written to the live profile before the arena is entered, so the bosses are created with the
    // health of level 5, which is 6. That leaves them alive after one missile.
    Game::Profile().ToiletWarProfile.currentLevel = 5;
    ToiletWarController& round = Enter();
    // Bosses stand still while the settings are open, but missiles go on flying, so positions and
    // health change only through what the test does.
    Do("tap ToiletWarPanel.OpenSetting\nwait 0.3");
    std::vector<TwBossToiletController*> bosses = LiveBosses();
    TwBossToiletController& target = *bosses[0];
    TwBossToiletController& other = *bosses[1];
    ASSERT_EQ(target.Hp, 6);

    // Whichever boss it touches, its target takes the blow.
    TWMissile& missile = Game::Pool().InstantiateMissile(other.GetCenterTransform().Position());
    missile.SetInfo(&target);
    Do("wait 0.1");
    EXPECT_EQ(target.Hp, 4);
    EXPECT_EQ(other.Hp, 6);
    EXPECT_FALSE(missile.Object().IsActiveSelf());

    target.GetDamageable().TakeDamage(100, nullptr, false);
    // Fired at a boss who is already dead, from 20 units above a living one. It must vanish by
    // itself and not seek out or hurt the boss below.
    TWMissile& late = Game::Pool().InstantiateMissile(other.Position() + Vec3{0, 20, 0});
    late.SetInfo(&target);
    Do("wait 0.6");
    EXPECT_FALSE(late.Object().IsActiveSelf());
    EXPECT_EQ(other.Hp, 6);
    EXPECT_EQ(round.GetZombieLive(), int(bosses.size()) - 1);
}

TEST_F(ToiletWar, ABlowSoundsOnceWhoeverStrikesIt) {
    Running();
    // Sound goes to memory, so the test needs no device. It is opened before the round is entered,
    // and without it there would be no sounds to count.
    ASSERT_TRUE(AudioOutput::OpenMemory());
    ToiletWarController& round = Enter();
    Do("tap ToiletWarPanel.OpenSetting\nwait 0.3");
    const AudioManager& audio = *AudioManager::Instance;
    // Counts how many voices are playing the attack sound at this moment, not how many were ever
    // started; the waits after a blow are therefore kept short.
    const auto blows = [&] { return audio.sfxSource->Sounding(audio.sfx_sounds.at(SoundName::SfxAttack)); };
    TwBossToiletController& boss = *LiveBosses()[0];
    const int hp = boss.Hp;
    Player& player = Game::Player();
    player.PlaceAt(boss.Position() - Vec3{1, 0, 0}, 0);
    Do("wait 0.1");

    player.Attack();
    EXPECT_EQ(boss.Hp, hp - 1);
    EXPECT_EQ(blows(), 1);
    // An ally's blow and a missile's are heard through their own effects, if at all.
    TWBotOnlineController& bot = round.listBot[0]->Get<TWBotOnlineController>();
    // The target is set by hand, so the ally strikes this boss whatever he would have chosen
    // himself. The empty callback stands for nothing to do after the blow.
    bot.targetEnemy = &boss;
    bot.Attack([] {});
    Game::Pool().InstantiateMissile(boss.GetCenterTransform().Position()).SetInfo(&boss);
    Do("wait 0.05");
    // The ally and the missile may take different amounts, so it is only asked that more health is
    // gone than by the player's blow. That makes the unchanged sound count below meaningful.
    EXPECT_LT(boss.Hp, hp - 1);
    EXPECT_EQ(blows(), 1);
}

TEST_F(ToiletWar, ACameraManFiresOnlyAtBossesWithinHisReach) {
    ToiletWarController& round = Enter();
    // The bosses stand still while the settings are open.
    Do("tap ToiletWarPanel.OpenSetting\nwait 0.3");
    const TwCameraManController& cameraMan = *round.listCameraManController[2];
    TwBossToiletController& boss = *LiveBosses()[0];
    // The reach lies between the two distances: at 4 units the boss must not be found, at 2.5 he
    // must.
    for (const auto& [distance, seen] : {std::pair{4.0f, false}, {2.5f, true}}) {
        // The agent is off during the jump so that it does not steer against the new position, and
        // on again before the search, as the boss would be in play.
        boss.agent->SetEnabled(false);
        boss.Object().SetPosition(cameraMan.Position() - Vec3{distance, 0, 0});
        boss.agent->SetEnabled(true);
        Do("wait 0.1");
        EXPECT_EQ(cameraMan.FindNearestTarget() == &boss, seen) << distance;
    }
}

TEST_F(ToiletWar, AMeleeBossChasesATargetThatSteppedOutOfReach) {
    Enter();
    // Without allies the player is the only one left for the boss to go after.
    KillAllBots();
    TwBossToiletController* melee = nullptr;
    for (TwBossToiletController* boss : LiveBosses()) {
        if (boss->attackType == ToiletAttackType::Attack) melee = boss;
    }
    ASSERT_TRUE(melee);
    Player& player = Game::Player();
    player.PlaceAt(melee->Position() + Vec3{1, 0, 0}, 0);
    // The boss must really be in his attack before the player moves away; otherwise the later Move
    // could be the first approach and not a new chase.
    ASSERT_TRUE(Running().WaitUntil([&] { return melee->behaviour->GetCurrentState() == AiState::Attack; }, 5));
    // Still within its sight, but far beyond a blow.
    player.PlaceAt(melee->Position() + Vec3{6, 0, 0}, 0);
    EXPECT_TRUE(Running().WaitUntil([&] { return melee->behaviour->GetCurrentState() == AiState::Move; }, 4));
}

TEST_F(ToiletWar, EveryCameraManAndHealBoxOfEveryArenaIsReachedOnFoot) {
    constexpr int kWalkFrames = 15 * Playtest::kFrameRate;
    constexpr float kJoinSeconds = 8;
    Running();
    const int arenas = int(Game::Config().twConfig->listIndexScene.size());
    for (int level = 1; level <= arenas; ++level) {
        // Levels 1 up to the number of arenas visit each arena once. The game is started afresh
        // for every one, so the first rescue and heal met may differ in being free or not.
        StoreLevel(level);
        ToiletWarController& round = Enter();
        const std::string arena = round.NameCurrentScene();
        // Nobody fights: the way there is what is tried.
        for (const auto* fighters : {&round.listBoss, &round.listBot}) {
            // Switched off and not killed, as the death of the last boss would win the round and
            // end the walk.
            for (const Ref<SceneObject>& fighter : *fighters) fighter->SetActive(false);
        }
        Player& player = Game::Player();
        const Vec3 start = round.playerStartPos->Position();
        Steering steer(Running(), 300);
        // From the start, along the way that the arena's mesh knows; then the help is taken there.
        const auto walk = [&](Vec3 to, float within, const std::function<bool()>& taken, const std::string& what) {
            player.PlaceAt(start, 0);
            bool reached = false;
            for (int frame = 0; frame < kWalkFrames && !reached; ++frame) {
                reached = FlatDistance(player.Position(), to) <= within;
                if (!reached && !steer.PushAlongPath(to)) steer.Push(to - player.Position());
                steer.Frame();
            }
            // The stick is released before the wait, so the player stays on the spot while the
            // ring and a possible ad run.
            steer.LetGo();
            const Vec3 at = player.Position();
            EXPECT_TRUE(reached) << arena << ": " << what << " at (" << to.x << ", " << to.z << ") is out of reach; "
                                 << "the walk ended at (" << at.x << ", " << at.z << ")";
            EXPECT_TRUE(Running().WaitUntil(taken, kJoinSeconds))
                << arena << ": " << what << " at (" << to.x << ", " << to.z << ") was reached but not taken";
        };
        for (const Ref<TwCameraManController>& cameraMan : round.listCameraManController) {
            walk(
                cameraMan->Position(), 0.8f, [&] { return !cameraMan->IsWaiting(); }, "a camera-man");
        }
        for (const Ref<TWHealBox>& box : round.listHealBox) {
            walk(
                box->Position(), 0.3f, [&] { return !box->Object().IsActiveSelf(); }, "a heal box");
        }
        // Quitting stores the level just played, which does no harm: StoreLevel writes the next
        // one over it at the start of the next pass.
        Quit();
    }
}

TEST_F(ToiletWar, TheArenaFollowsTheStoredLevelInTurn) {
    Do("wait 3");
    const TWConfig& config = *Game::Config().twConfig;
    // A reference into the live profile, so each assignment below changes what the config reads
    // without entering an arena.
    int& level = Game::Profile().ToiletWarProfile.currentLevel;
    // Levels 1 and 5 share an arena, and so do 2 and 6, which shows the list starting over. Zero
    // and negative levels fall back to the first arena and must not index before it.
    const std::pair<int, std::string> cases[] = {{1, "TW_Park"},  {2, "TW_Beach"}, {5, "TW_Park"},
                                                 {6, "TW_Beach"}, {0, "TW_Park"},  {-3, "TW_Park"}};
    for (const auto& [stored, scene] : cases) {
        level = stored;
        EXPECT_EQ(config.GetSceneByLevel(), scene) << stored;
    }
}

TEST_F(ToiletWar, BossesGrowTougherWithTheLevel) {
    Do("wait 3");
    // Never placed in a scene: the health is worked out from the stored level alone.
    TwBossToiletController boss;
    int& level = Game::Profile().ToiletWarProfile.currentLevel;
    // Health is the level plus one within limits: 5 gives 6 and 6 gives 7, 40 stays at 7, and
    // anything below level 1 counts as level 1 with 2.
    const std::pair<int, int> cases[] = {{-1, 2}, {0, 2}, {1, 2}, {5, 6}, {6, 7}, {40, 7}};
    for (const auto& [stored, hp] : cases) {
        level = stored;
        EXPECT_EQ(boss.GetHpByLevel(), hp) << stored;
    }
}

TEST_F(ToiletWar, AlliesGrowTougherWithTheLevelThoughThePoolGivesTheSameOnesBack) {
    StoreLevel(1);
    const auto allies = [this] {
        std::vector<const TWBotOnlineController*> bots;
        for (const Ref<SceneObject>& bot : Round().listBot) bots.push_back(&bot->Get<TWBotOnlineController>());
        return bots;
    };
    Enter();
    const TWConfig& config = *Game::Config().twConfig;
    // Kept across the trip home only to compare addresses with the second round's allies.
    const std::vector<const TWBotOnlineController*> first = allies();
    for (const TWBotOnlineController* bot : first) {
        EXPECT_EQ(bot->MaxHp, config.BotMaxHp(1));
        EXPECT_EQ(bot->Hp, bot->MaxHp);
    }
    Do("home\nwait 3");
    // Far beyond the levels that the table lists: the last of them holds.
    Game::Profile().ToiletWarProfile.currentLevel = 40;
    Enter();
    EXPECT_LT(config.BotMaxHp(1), config.BotMaxHp(40));
    EXPECT_EQ(config.BotMaxHp(40), config.botMaxHpByLevel.back());
    bool reused = false;
    for (const TWBotOnlineController* bot : allies()) {
        EXPECT_EQ(bot->MaxHp, config.BotMaxHp(40));
        EXPECT_EQ(bot->Hp, bot->MaxHp);
        // At least one ally has to be a returning one. Only on him do the checks above show that
        // the old maximum and health were replaced when the pool handed him out.
        reused = reused || std::ranges::count(first, bot) > 0;
    }
    EXPECT_TRUE(reused) << "the pool made new allies, so the test saw none come back";
}

TEST_F(ToiletWar, ASpawnPointIsFoundInBoundedTimeEvenFarFromTheMesh) {
    ToiletWarController& round = Enter();
    const Vec3 nowhere{500, 0, 500};
    // So far from the mesh no try can succeed. The search has to give up after a limited number
    // and return the centre itself.
    EXPECT_TRUE(Near(round.GetUniqueRandomPosition(nowhere, 4, 5), nowhere));
    // Where every point near the centre is taken, the centre's own neighbourhood will do.
    round.occupiedPositions = {{0, 0, 8}};
    // The centre is taken and a gap of 50 cannot exist within a radius of 4, so the spacing is
    // given up but the radius still holds. The small margin allows for rounding.
    EXPECT_LE(Distance(round.GetUniqueRandomPosition({0, 0, 8}, 4, 50), Vec3{0, 0, 8}), 4 + 1e-3f);
    // A gap of 2 does fit into the radius of 4, so here it must be kept. The points are random,
    // hence twenty draws.
    for (int i = 0; i < 20; ++i) EXPECT_GE(Distance(round.GetUniqueRandomPosition({0, 0, 8}, 4, 2), {0, 0, 8}), 2);
}

} // namespace

namespace {

using ToiletWarPlay = PlayTest;

TEST_F(ToiletWarPlay, FromTheCardThroughAWinAndItsRewardBackHome) {
    Do("enter ToiletWar\nautoplay win 300\ntap WinPanel.NoThankButton\nwait 4");
    EXPECT_EQ(State()["gold"].As<int>(), 200);
    EXPECT_EQ(Game::Profile().ToiletWarProfile.currentLevel, 2);
    EXPECT_THAT(State()["scenes"].AsList<std::string>(), testing::ElementsAre("Hub", "TW_Beach"));
    Do("home");
    EXPECT_EQ(State()["gameType"].As<std::string>(), "None");
    // The level was stored with the reward.
    Restart();
    Do("wait 3");
    EXPECT_EQ(Game::Profile().ToiletWarProfile.currentLevel, 2);
}

TEST_F(ToiletWarPlay, ThePilotWinsEveryArena) {
    Running();
    // A copy, because the config goes away with the game that is killed on the next line.
    const std::vector<std::string> arenas = Game::Config().twConfig->listIndexScene;
    Kill();
    // The second time round, where the bosses are too tough for the allies alone.
    const int first = int(arenas.size()) + 1;
    // With four arenas these would be levels 5 to 8, and level minus first gives the index 0 to 3
    // of the arena expected.
    for (int level = first; level < first + int(arenas.size()); ++level) {
        // Each as a new player would come to it, with the free help still to take.
        TempDir arenaData;
        // The game reads this folder at its start, so it is set before Running. The folder lasts
        // for one pass of the loop, which is why the game is quit before the pass ends.
        settings.dataDir = arenaData.Path();
        Running();
        Prefs::SetInt(ToiletWarProfile::ToiletWarProfileParamater::CurrentLevel, level);
        Prefs::Flush();
        Kill();
        Do("enter ToiletWar\nautoplay win 300");
        const std::string& arena = arenas[std::size_t(level - first)];
        EXPECT_THAT(State()["scenes"].AsList<std::string>(), Contains(arena));
        EXPECT_THAT(Controls(), Contains("WinPanel.NoThankButton")) << arena;
        // The allies fought beside the player to the end.
        EXPECT_GE(ToiletWarController::Instance->GetHumanLive(), 2) << arena;
        Quit();
    }
    // The last temporary folder is gone by now, so the settings go back to the fixture's own.
    settings.dataDir = data.Path();
}

TEST_F(ToiletWarPlay, FromALossBackIntoPlay) {
    // The autopilot loses by letting the player die, which leaves the revive offer on screen to be
    // tapped.
    Do("enter ToiletWar\nautoplay lose 300\ntap RevivePanel.ReviveButton");
    EXPECT_TRUE(Running().WaitUntil([] { return ToiletWarController::Instance->IsPlaying(); }, 6));
    EXPECT_FALSE(Game::Player().isDie);
}

} // namespace
