/*
 * Checks small rules of the game's core on bare managers, without starting the hub: distinct
 * random draws, the furniture pool, the stored rank and the report of ad revenue. Where input is
 * bad, the tests expect an empty result, a default or a logged line.
 */
#include "engine/storage/Prefs.h"
#include "framework/core/FastPoolManager.h"
#include "game/data/Pool.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/GameManager.h"
#include "services/ads/AdsTypes.h"
#include "services/local/LocalServices.h"
#include "support/EngineTest.h"

namespace {

struct GameCore : EngineTest {
    GameCore() {
        Spawn<FastPoolManager>();
        Spawn<GameManager>();
    }
};

} // namespace

TEST_F(GameCore, DistinctDrawsEndOnAnyCountAndRange) {
    // Drawing 3 from 3 must give every number once, and sorting makes the comparison independent
    // of the order drawn.
    std::vector<int> all = GameController::GetListUnduplicated(3, 3);
    std::ranges::sort(all);
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(GameController::GetListUnduplicated(0, 9).empty());
    EXPECT_TRUE(GameController::GetListUnduplicated(4, 0).empty());
    EXPECT_TRUE(GameController::GetListUnduplicated(4, -2).empty());
    // Two numbers cannot fill five distinct draws, so the count is capped at the range; a draw
    // that went on looking for a third would never end.
    std::vector<int> capped = GameController::GetListUnduplicated(5, 2);
    std::ranges::sort(capped);
    EXPECT_EQ(capped, (std::vector<int>{0, 1}));
}

TEST_F(GameCore, AnUnknownFurnitureIdGivesNothingAndAPieceReturnedTwiceComesBackOnce) {
    ::Pool& pool = Game::Pool();
    pool.listItem = {ObjectTemplate("Chair", [](SceneObject&) {})};
    const int count = 1;
    // These are the nearest ids outside the list on either side: with one item, just 0 is valid.
    for (const int id : {-1, count}) {
        EXPECT_EQ(pool.InstantiateItemById(id), nullptr);
        EXPECT_THAT(logged, testing::Contains(fmt::format(
                                "Invalid item ID: {}. Make sure the ID is within the range of the list.", id)));
    }
    SceneObject& chair = *pool.InstantiateItemById(0);
    pool.ReturnItem(chair);
    // Returned twice, the chair must be held once. Otherwise both requests below would hand out
    // the same object to two owners.
    pool.ReturnItem(chair);
    EXPECT_FALSE(chair.IsActive());
    SceneObject* first = pool.InstantiateItemById(0);
    SceneObject* second = pool.InstantiateItemById(0);
    EXPECT_EQ(first, &chair);
    EXPECT_NE(second, &chair);
    pool.ReturnItem(SceneObject::Create("Stranger"));
    EXPECT_THAT(logged, testing::Contains("Item does not belong to any pool."));
}

TEST_F(GameCore, TheRankDefaultsToUnrankedAndAnUnreadableOneCountsSo) {
    EXPECT_EQ(GameManager::GetRank(), 1000);
    Prefs::SetInt("PlayerLeaderboardRank", 12);
    EXPECT_EQ(GameManager::GetRank(), 12);
    // Text under a key that is read as a number gives the default, not the 12 stored before.
    Prefs::SetString("PlayerLeaderboardRank", "first");
    EXPECT_EQ(GameManager::GetRank(), 1000);
}

TEST_F(GameCore, EachPaidImpressionIsReportedForAttributionOnce) {
    Frames(1);
    Tracked listener;
    std::vector<std::string> lines;
    LocalServices::Get().onAnalytics.Connect(listener, [&](std::string_view name, const AnalyticsParameters& ps) {
        std::string line(name);
        for (const AnalyticsParameter& p : ps) {
            // Parameters hold values of several types, so visit formats whichever is present, as "
            // name=value".
            std::visit([&](const auto& value) { line += fmt::format(" {}={}", p.name, value); }, p.value);
        }
        lines.push_back(line);
    });
    EventManager::Instance().Raise(AdsRevPaidEvent{
        .info = {.networkName = "house", .adUnitIdentifier = "house-rewarded", .placement = "reward_double"},
        .adsType = AdsType::Rewarded});
    // Comparing the whole list also fixes the count, so a second report of the same impression
    // would fail, as would parameters in another order.
    EXPECT_EQ(lines, std::vector<std::string>{"ad_revenue mediation_network=offline currency=USD revenue=0 "
                                              "ad_unit=house-rewarded network=house placement=reward_double"});
}
