/*
 * Checks the shop from opening it to what is worn after the game starts again. OpenShop gives gold
 * through a debug command, Choose picks a tab and then an item, and the tests buy with gold or an
 * ad and read the result from the profile, the screen and the analytics log. Direct calls to the
 * panel stand beside taps to show that its own rules hold when a button cannot be tapped. Restart,
 * or Kill for a sudden end, shows what was really stored.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "game/hub/ShopItem.h"
#include "game/hub/ShopPanel.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "support/PlayTest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The shop of a new player, opened from the home screen.
class ShopTest : public PlayTest {
protected:
    // Each press adds 100 gold, so OpenShop(2) starts with 200.
    void OpenShop(int goldPresses = 0) {
        Do("until HomePanel.OnShop 15");
        for (int i = 0; i < goldPresses; ++i) Do("debug AddGold");
        Do("tap HomePanel.OnShop\nwait 0.5");
    }
    // The tab comes first, so that the item is on screen when it is tapped.
    void Choose(AccessoryType type, int id) {
        Do(fmt::format("tap ShopToggleGroup.OnChangeToggle:{}\ntap ShopItem.Select:{}_{}", EnumName(type),
                       EnumName(type), id));
    }
    static ShopPanel& Shop() { return *Game::Ui().ShopPanel; }
    static AccessoryUnit& Unit(AccessoryType type, int id) { return *Game::Profile().ShopProfile.GetProfile(type, id); }
    // An id of 0 stands for wearing nothing bought of that type.
    static int Worn(AccessoryType type) { return Game::Profile().ShopProfile.GetProfileUsing(type)->ID; }
    /// How many shapes of a hat the character shows.
    static int HatParts(SceneObject& character) {
        return int(
            std::ranges::count_if(character.Child("Hat").FindAllInChildren<MeshRenderer>(), &MeshRenderer::IsEnabled));
    }
    int Gold() { return State()["gold"].As<int>(); }
    int Cups() { return State()["cups"].As<int>(); }
};

TEST_F(ShopTest, GoldPaysOnceForAnItemThatIsWornAfterARestart) {
    OpenShop(2);
    Choose(AccessoryType::Hat, 1);
    EXPECT_THAT(Texts(), Contains("Cap"));
    Do("tap ShopPanel.BuyGoldButton");
    EXPECT_THAT(ErrorOf("tap ShopPanel.BuyGoldButton"), HasSubstr("cannot be tapped"));
    // Neither of these may charge or reward again: 200 less one price of 100 leaves 100, and the
    // cups stay at 3.
    Shop().BuyGoldButton();
    Shop().PurchaseComplete();

    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(Cups(), 3);
    EXPECT_THAT(Texts(), Contains("3/840"));
    EXPECT_THAT(data.Read("analytics.jsonl"), HasSubstr(R"("event":"shop_buy","params":{"type":"Hat","id":"1"})"));
    Do("tap ShopPanel.BackButton\nwait 3");
    EXPECT_THAT(Controls(), Contains("HomePanel.OnShop"));
    EXPECT_THAT(data.Read("analytics.jsonl"), HasSubstr(R"("AdsInter_CallShow","params":{"placement":"back_shop"})"));

    Restart();
    Do("wait 1");
    EXPECT_EQ(Worn(AccessoryType::Hat), 1);
    EXPECT_EQ(std::tuple(Gold(), Cups()), std::tuple(100, 3));
}

TEST_F(ShopTest, ThePreviewTriesItemsOnAndThePlayerWearsOnlyWhatIsBought) {
    OpenShop(1);
    SceneObject& preview = Shop().playerPreview->playerOutFit->Object();
    SceneObject& player = Game::Player().plyaerOutFit->Object();
    Choose(AccessoryType::Hat, 1);
    // Choosing is enough to dress the preview, while the player's own outfit waits for the
    // purchase.
    EXPECT_GT(HatParts(preview), 0);
    EXPECT_EQ(HatParts(player), 0);

    Do("tap ShopPanel.BackButton\nwait 3");
    EXPECT_FALSE(preview.IsActive());
    Do("tap HomePanel.OnShop\nwait 0.5");
    // The hat is back on the preview without being chosen again, so the choice outlives closing
    // the shop.
    EXPECT_GT(HatParts(preview), 0);
    Do("tap ShopPanel.BuyGoldButton");
    // Buying also puts the item on, with no separate step to wear it.
    EXPECT_GT(HatParts(player), 0);
}

TEST_F(ShopTest, WithoutEnoughGoldTheItemStaysLocked) {
    OpenShop(1);
    Choose(AccessoryType::Premium, 1);
    EXPECT_FALSE(Shop().btnBuyGold->interactable);
    EXPECT_THAT(Controls(), Not(Contains("ShopPanel.BuyGoldButton")));
    EXPECT_THAT(Texts(), Contains("Not enough gold"));
    // The panel has to check the purse itself, since this call does not pass through the disabled
    // button.
    Shop().BuyGoldButton();
    EXPECT_EQ(Gold(), 100);
    EXPECT_FALSE(Unit(AccessoryType::Premium, 1).IsPurchased());

    // The button wakes as soon as the purse allows.
    for (int i = 0; i < 4; ++i) Do("debug AddGold");
    // Four more presses make 500, which is just the price: the purchase below leaves 0.
    EXPECT_TRUE(Shop().btnBuyGold->interactable);
    EXPECT_THAT(Texts(), Not(Contains("Not enough gold")));
    Do("tap ShopPanel.BuyGoldButton");
    EXPECT_EQ(Worn(AccessoryType::Premium), 1);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(ShopTest, AnAdGivesTheItemOnlyWhenItRewards) {
    OpenShop();
    Choose(AccessoryType::Hat, 3);
    EXPECT_THAT(Controls(), Not(Contains("ShopPanel.BuyGoldButton")));
    // In none of these outcomes is a reward given, and each must leave the button usable for the
    // next try.
    for (const char* outcome : {"skip", "fail", "none"}) {
        Do(fmt::format("ads {}\ntap ShopPanel.BuyRewardButton\nwait 5", outcome));
        EXPECT_FALSE(Unit(AccessoryType::Hat, 3).IsPurchased()) << outcome;
    }
    EXPECT_EQ(Cups(), 0);
    Do("ads watch\ntap ShopPanel.BuyRewardButton\nwait 5");
    EXPECT_EQ(Worn(AccessoryType::Hat), 3);
    EXPECT_EQ(std::tuple(Gold(), Cups()), std::tuple(0, 5));
    EXPECT_THAT(Controls(), Not(Contains("ShopPanel.BuyRewardButton")));
    EXPECT_THAT(data.Read("analytics.jsonl"), HasSubstr(R"("AdsReward_CallShow","params":{"placement":"buy_shop"})"));
}

TEST_F(ShopTest, PuttingOnAnOwnedItemOutlivesAKill) {
    // The 400 gold pays for both bags, and the costume is then bought with an ad.
    OpenShop(4);
    Choose(AccessoryType::Bag, 1);
    Do("tap ShopPanel.BuyGoldButton");
    Choose(AccessoryType::Bag, 2);
    Do("tap ShopPanel.BuyGoldButton");
    Choose(AccessoryType::Premium, 2);
    Do("tap ShopPanel.BuyRewardButton\nwait 5");
    EXPECT_EQ(Worn(AccessoryType::Premium), 2);

    // Wearing a bag takes the costume off.
    Choose(AccessoryType::Bag, 1);
    Do("tap ShopPanel.OnEquip");
    EXPECT_THAT(Texts(), Contains("WEARING"));
    EXPECT_EQ(Worn(AccessoryType::Premium), 0);

    // A change of tab hides the buttons but keeps the choice, which a second tap does not undo.
    Choose(AccessoryType::Bag, 2);
    Do("tap ShopToggleGroup.OnChangeToggle:Skin\ntap ShopToggleGroup.OnChangeToggle:Bag\ntap ShopItem.Select:Bag_2");
    EXPECT_THAT(Controls(), Not(Contains("ShopPanel.OnEquip")));
    // The same unit is still selected after the trip to another tab, though its buttons are gone.
    EXPECT_EQ(&Shop()._itemSelect->UnitProfile(), &Unit(AccessoryType::Bag, 2));
    // Only choosing a different item brings the buttons back.
    Do("tap ShopItem.Select:Bag_0");
    EXPECT_THAT(Controls(), Contains("ShopPanel.OnEquip"));

    Kill();
    Do("wait 1");
    // Bag 0 was chosen but not equipped, so bag 1 is still the one worn. Its record had to be
    // stored when it was put on, because a kill leaves no later chance.
    EXPECT_EQ(Worn(AccessoryType::Bag), 1);
    EXPECT_EQ(Worn(AccessoryType::Premium), 0);
}

TEST_F(ShopTest, ADamagedWardrobeOpensAndCostsNothing) {
    Do("wait 1");
    // This list is never closed, and holds an id that is not a number, an id that no hat has and a
    // bare number. The hats must fall back to nothing worn.
    Prefs::SetString("Hat", R"([{"ID":"x"}, {"ID":99,"isPurchased":true,"isUsing":true}, 7)");
    // A single object stands where a list belongs, so the purchase in it does not count.
    Prefs::SetString("Premium", R"({"ID":1,"isPurchased":true})");
    // The same id comes twice, first owned and worn, then bare. The bare entry must not take the
    // face away.
    Prefs::SetString("Face", R"([{"ID":2,"isPurchased":true,"isUsing":true}, {"ID":2}])");
    Kill();
    OpenShop(1);
    EXPECT_EQ(Worn(AccessoryType::Hat), 0);
    EXPECT_EQ(Worn(AccessoryType::Premium), 0);
    EXPECT_EQ(Worn(AccessoryType::Face), 2);
    EXPECT_FALSE(Unit(AccessoryType::Premium, 1).IsPurchased());
    EXPECT_THAT(Texts(), Contains("4/840"));
    // Reading the wardrobe neither charges nor rewards: the gold is the 100 from the one press,
    // and a face that was already owned brings no cups.
    EXPECT_EQ(std::tuple(Gold(), Cups()), std::tuple(100, 0));

    Choose(AccessoryType::Hat, 1);
    Do("tap ShopPanel.BuyGoldButton");
    Restart();
    Do("wait 1");
    // A purchase replaces the broken record with one that the next start can read.
    EXPECT_EQ(Worn(AccessoryType::Hat), 1);
    EXPECT_EQ(Gold(), 0);
}

} // namespace

namespace {

// A taller screen gives the list its height: on a 4:3 screen three whole rows show.
TEST_F(ShopTest, ATallerScreenShowsMoreRows) {
    // The size has to be set before OpenShop, whose first command starts the game with these
    // settings.
    settings.size = {.width = 1024, .height = 768};
    OpenShop();
    const ShopUnit& tab = Shop().ShopItems().at(AccessoryType::Premium);
    const Box2 list = tab.scrollRect->Object().Get<Rect>().PixelBounds();
    ASSERT_GE(tab.shopItems.size(), 12u);
    // Index 8 lies in the third row, and the check for 12 items makes sure that it exists. Its
    // whole height must fit inside the visible list.
    const Box2 thirdRow = tab.shopItems[8]->Object().Get<Rect>().PixelBounds();
    EXPECT_GE(thirdRow.min.y, list.min.y);
    EXPECT_LE(thirdRow.max.y, list.max.y);
}

} // namespace
