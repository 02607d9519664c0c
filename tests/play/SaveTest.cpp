/*
 * Plays one long script of earning, buying and building while a step in the engine's Commit phase
 * reads the save file back and compares it with the previous reading. The callback asserts nothing
 * itself: it keeps the first loss with its time, and the test reports it after the game has quit.
 */
#include "engine/scene/Engine.h"
#include "support/PlayTest.h"
#include "support/StoredBelongings.h"

namespace {

using namespace StoredBelongings;

class SaveTest : public PlayTest {};

// A kill can only come between two frames' writes, so reading the file after every frame tries them all.
TEST_F(SaveTest, AfterEveryFrameOfEarningBuyingAndBuildingTheFileHoldsAllThatWasPaidFor) {
    const Prices prices;
    Do("wait 0.1");
    Belongings last = Read(data.Path("prefs.sqlite"), prices);
    int frames = 0;
    std::optional<std::string> loss;
    Engine::Get().AddStep(Phase::Commit, [&] {
        ++frames;
        const Belongings now = Read(data.Path("prefs.sqlite"), prices);
        // Only the first loss is kept, as later ones may just follow from it. Since last moves on
        // to now even after a loss, each comparison covers a single frame.
        if (const testing::AssertionResult kept = NothingLost(last, now); !kept && !loss) {
            loss = fmt::format("{:.2f} s in: {}", Time::Now(), kept.message());
        }
        last = now;
    });

    Do(R"(debug AddGold
          debug AddGold
          enter CraftHaven
          wait 2.5
          tap Item.GetItemIndex:1
          tap ItemSelectController.OpenShopItem
          wait 0.5
          tap Item.SetItemToBuy:table_5
          tap ShopItemCraftHavenPanel.BuyItem
          tap Item.SetItemToBuy:table_5
          tap Item.SetItemIndex
          tap ShopItemCraftHavenPanel.BackShop
          teleport -12 0.5 -10.5
          wait 0.5
          tap IGCraftHavenPanel.BuildItem
          wait 1
          home
          enter Skyvault
          autoplay win 200
          tap WinPanel.NoThankButton
          wait 4
          home
          tap HomePanel.OnShop
          wait 0.5
          tap ShopToggleGroup.OnChangeToggle:Hat
          tap ShopItem.Select:Hat_1
          tap ShopPanel.BuyGoldButton
          wait 0.5
          tap ShopPanel.BackButton
          wait 3
          enter Ironward
          wait 1
          tap ButtonController.Shop
          wait 0.5
          tap ItemShop.Buy:0
          wait 0.5
          home)");
    // The step holds references to this function's locals, so the game has to end before they do.
    Quit();

    EXPECT_EQ(loss, std::nullopt);
    // Without enough frames, an empty loss would prove nothing.
    EXPECT_GT(frames, 1000);
    EXPECT_THAT(last.placed, testing::SizeIs(1));
    EXPECT_TRUE(last.outfits.contains("Hat_1"));
    EXPECT_THAT(last.prisonItems, testing::ElementsAre(0));
    EXPECT_GT(last.gold, 0);
}

} // namespace
