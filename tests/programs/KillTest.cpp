// The game is killed at random moments while it earns, buys and builds, and each time its store must open
// with everything that was paid for. BLOCKABOUT_KILLS sets how many kills (12 by default; 200 for the full
// run) and BLOCKABOUT_KILL_SEED the draws, so that a failure can be replayed.
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "programs/Process.h"
#include "support/StoredBelongings.h"

namespace {

using namespace StoredBelongings;

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

/// Buys a few pieces of furniture in Craft Haven and places each on the plot beside the spawn.
std::string Furnishing(std::mt19937& draw, const Prices& prices) {
    std::vector<std::string> kinds;
    for (const auto& [id, price] : prices.furniture) kinds.push_back("table_" + std::to_string(id));
    kinds.resize(9); // the cells that the shop shows without scrolling
    std::ranges::shuffle(kinds, draw);
    std::string script = "enter CraftHaven\nwait 2\n";
    for (int slot = 1; slot <= 3; ++slot) {
        const std::string& kind = kinds[std::size_t(slot)];
        script += fmt::format("tap Item.GetItemIndex:{0}\ntap ItemSelectController.OpenShopItem\nwait 0.5\n"
                              "tap Item.SetItemToBuy:{1}\nwait 0.3\ntap ShopItemCraftHavenPanel.BuyItem\nwait 0.5\n"
                              "tap Item.SetItemToBuy:{1}\ntap Item.SetItemIndex\ntap ShopItemCraftHavenPanel.BackShop\n"
                              "teleport {2} 0.5 -10.5\nwait 0.5\ndrag 0 {3}\nwait 0.5\n"
                              "tap IGCraftHavenPanel.BuildItem\nwait 1\n",
                              slot, kind, std::uniform_int_distribution(-15, -9)(draw),
                              std::uniform_int_distribution(-250, 0)(draw));
    }
    return script + "home\n";
}

/// One evening of earning, buying and building, in an order drawn from `draw` unless it is the first.
std::string Evening(std::mt19937& draw, const Prices& prices, const Belongings& owned, bool isFirst = false) {
    std::vector<std::string> outfits;
    std::ranges::copy_if(prices.forSale, std::back_inserter(outfits),
                         [&](const std::string& id) { return !owned.outfits.contains(id); });
    std::ranges::shuffle(outfits, draw);
    std::string shop = "until HomePanel.OnShop 15\ntap HomePanel.OnShop\nwait 0.5\n";
    for (std::size_t i = 0; i < std::min<std::size_t>(outfits.size(), 3); ++i) {
        const std::string slot = outfits[i].substr(0, outfits[i].find('_'));
        shop += "tap ShopToggleGroup.OnChangeToggle:" + slot + "\ntap ShopItem.Select:" + outfits[i] +
                "\ntap ShopPanel.BuyGoldButton\nwait 0.4\n";
    }
    shop += "tap ShopPanel.BackButton\nwait 3\n";

    std::vector<std::string> steps = {
        "debug AddGold\ndebug AddGold\ndebug AddGold\n",
        Furnishing(draw, prices),
        "enter CraftHaven\nautoplay win 240\nhome\n",
        "enter Skyvault\nautoplay win 200\ntap WinPanel.NoThankButton\nwait 4\nhome\n",
        shop,
        fmt::format("enter Ironward\nwait 1\ntap ButtonController.Shop\nwait 0.5\ntap ItemShop.Buy:{}\nwait 0.2\n"
                    "tap ShopUi.Close\nhome\n",
                    std::uniform_int_distribution(0, 2)(draw)),
    };
    if (!isFirst) std::ranges::shuffle(steps, draw);
    std::string script;
    for (const std::string& step : steps) script += step;
    return script;
}

/// The game starts on the store, reads the gold that is stored and counts no fault.
void ExpectItOpens(const std::string& folder, const Belongings& stored, const std::string& when) {
    Process game({.command = {Program("playtest"), "--data-dir", folder}, .input = "wait 1\nstate\n"});
    ASSERT_EQ(game.Wait(), 0) << when << "\n" << game.Output() << game.Errors();
    const std::string answer = Split(game.Output(), '\n').at(1);
    EXPECT_EQ(ContentNode::Parse(answer, "state")["gold"].As<int>(), stored.gold) << when;
    EXPECT_THAT(game.Output() + game.Errors(), testing::Not(testing::HasSubstr("damaged"))) << when;
}

TEST(KillTest, AKillWhileEarningBuyingOrBuildingLosesNothingPaidFor) {
    const Prices prices;
    const int kills = Setting("BLOCKABOUT_KILLS", 12);
    std::mt19937 draw(unsigned(Setting("BLOCKABOUT_KILL_SEED", 1)));
    const TempDir data;

    // A whole evening first, which shows that the script earns, buys and builds, and how long it takes. A pilot
    // that does not finish its round is no concern here, as long as it has paid and built.
    Belongings before = Read(data.Path("prefs.sqlite"), prices);
    const auto start = std::chrono::steady_clock::now();
    Process whole(
        {.command = {Program("playtest"), "--data-dir", data.Path()}, .input = Evening(draw, prices, before, true)});
    ASSERT_THAT(whole.Wait(), testing::AnyOf(0, 1)) << whole.Errors();
    const std::chrono::duration<double> evening = std::chrono::steady_clock::now() - start;
    Belongings after = Read(data.Path("prefs.sqlite"), prices);
    ASSERT_GT(after.gold, 0) << whole.Output();
    ASSERT_EQ(std::ranges::count_if(prices.forSale, [&](auto& id) { return after.outfits.contains(id); }), 3)
        << whole.Output();
    ASSERT_THAT(after.placed, testing::SizeIs(4)) << whole.Output();
    ASSERT_THAT(after.prisonItems, testing::SizeIs(1)) << whole.Output();
    EXPECT_TRUE(NothingLost(before, after)) << "after a whole evening";
    before = after;

    std::uniform_real_distribution<double> moment(0, evening.count());
    for (int kill = 1; kill <= kills && !HasFailure(); ++kill) {
        const double seconds = moment(draw);
        const std::string when = fmt::format("kill {} after {:.3f} s", kill, seconds);
        {
            Process game({.command = {Program("playtest"), "--data-dir", data.Path(), "--seed", std::to_string(kill)},
                          .input = Evening(draw, prices, before)});
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            game.Signal(SIGKILL);
            game.Wait();
        }
        after = Read(data.Path("prefs.sqlite"), prices);
        EXPECT_TRUE(NothingLost(before, after)) << when;
        ExpectItOpens(data.Path(), after, when);
        before = after;
    }
    std::printf("%d kills: %d gold, %zu outfits, %zu pieces placed, %zu prison items\n", kills, before.gold,
                before.outfits.size(), before.placed.size(), before.prisonItems.size());
}

} // namespace
