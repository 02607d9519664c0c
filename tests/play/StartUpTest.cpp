/*
 * Checks how the game starts, what it stores when it closes and what its debug console does. Each
 * test drives the game by script commands, then looks at the living managers, at the logged lines
 * or at the store, which is opened again after the game has quit.
 */
#include "engine/base/TypeName.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "framework/core/TickManager.h"
#include "game/manager/AudioManager.h"
#include "game/manager/GameController.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "services/ads/AdManager.h"
#include "services/extend/AppReviewManager.h"
#include "services/extend/NotificationManager.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "services/tracking/TrackingManager.h"
#include "support/PlayTest.h"

namespace {

using StartUpTest = PlayTest;

/// The position of the first logged line that starts so; the end if there is none.
std::ptrdiff_t Where(const std::vector<std::string>& lines, std::string_view start) {
    return std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(start); }) -
           lines.begin();
}

// The ASSERT leaves only this helper, so the test goes on to the next manager after a failure. The
// trace names the type, as the failing line is the same for each of them.
template <class Manager> void ExpectOneLiving(int order) {
    SCOPED_TRACE(TypeName(typeid(Manager)));
    ASSERT_TRUE(Manager::Instance);
    EXPECT_EQ(Scenes::FindAll<Manager>().size(), 1u);
    EXPECT_EQ(Manager::Instance->ExecutionOrder(), order);
}

} // namespace

TEST_F(StartUpTest, TheManagersComeUpOnceInTheirOrderAndOutliveTheBootScene) {
    Do("wait 4");
    // The match is exact, so the boot scene is gone by now and a manager found below has outlived
    // it.
    ASSERT_THAT(State()["scenes"].AsList<std::string>(), testing::ElementsAre("Hub"));
    ExpectOneLiving<TrackingManager>(-5000);
    ExpectOneLiving<RemoteConfigManager>(-4999);
    ExpectOneLiving<TickManager>(-4997);
    ExpectOneLiving<GameManager>(0);
    ExpectOneLiving<GameController>(0);
    ExpectOneLiving<AudioManager>(0);
    ExpectOneLiving<AdManager>(0);
    ExpectOneLiving<AppReviewManager>(0);
    ExpectOneLiving<NotificationManager>(0);
    ExpectOneLiving<UIManager>(0);

    // Analytics comes first; the remote settings wait for it, and the loading screen for them.
    const std::ptrdiff_t analytics = Where(logged, "The analytics service is initialised");
    const std::ptrdiff_t configured = Where(logged, "RemoteConfig configured and ready!");
    const std::ptrdiff_t fetched = Where(logged, "RemoteConfig Fetched True");
    EXPECT_LT(analytics, configured);
    EXPECT_LT(configured, fetched);
    // Where gives logged.size() for a line that is missing. With this last bound the strict chain
    // holds only if all three lines are there: with 40 lines and no fetch, it would compare 40 <
    // 40 and fail.
    EXPECT_LT(fetched, std::ptrdiff_t(logged.size()));
    EXPECT_TRUE(RemoteConfigManager::Instance->isFetchSuccess);
    EXPECT_TRUE(data.Has("analytics.jsonl"));
}

TEST_F(StartUpTest, ProgressIsStoredUnderItsKeysWhenTheGameCloses) {
    Do("wait 4\ndebug AddGold\ndebug AddGold");
    Quit();
    // A bare engine over the same folder, made after the game has quit, so the values come from
    // what was stored and not from the game's memory.
    const Engine reader({.dataDir = data.Path()});
    // Each AddGold gives 100, so two of them make the 200 expected here.
    const std::pair<const char*, int> stored[] = {{"gold", 200},  {"cup", 0}, {"lvm_lv", 1},   {"sv_lv", 0},
                                                  {"c_p", 0},     {"wa", 0},  {"TWLevel", 1},  {"TWCmaMFree", 1},
                                                  {"crLevel", 0}, {"p_t", 1}, {"TWFHFree", 1}, {"c_p_ironward", 0}};
    // The default of -1 is none of the expected values, so a key that was never written fails even
    // where 0 is expected.
    for (const auto& [key, value] : stored) EXPECT_EQ(Prefs::GetInt(key, -1), value) << key;
}

TEST_F(StartUpTest, F3OpensTheDebugConsoleWhoseEntriesWork) {
    Do("wait 4");
    // Without this check, the entries found after the key press could have been there all along.
    EXPECT_THAT(Controls(), testing::Not(testing::Contains("DebugOptions.AddGold")));
    const int gold = State()["gold"].As<int>();
    Do("key F3");
    ASSERT_THAT(Controls(), testing::IsSupersetOf({"DebugOptions.AddGold", "DebugOptions.NoAds"}));
    Do("tap DebugOptions.AddGold\nwait 0.5");
    EXPECT_EQ(State()["gold"].As<int>(), gold + 100);
    // No mode is being played here, so the checkpoint entries have nothing to move and must leave
    // the gold as it was.
    Do("tap DebugOptions.NextCheckpointSV\ntap DebugOptions.BackCheckpointBike");
    EXPECT_EQ(State()["gold"].As<int>(), gold + 100);
    Do("tap DebugOptions.NoAds");
    EXPECT_TRUE(AdManager::Instance->isFakeInter && AdManager::Instance->isFakeReward);
}
