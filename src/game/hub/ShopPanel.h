// The outfit shop: a tab of cells for each slot, a preview character, and the buttons that buy and put on
// the selected item. What is owned and worn lives in the wardrobe (ShopProfile), which the shop only drives.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Sequence.h"
#include "game/Forward.h"
#include "game/data/GameEnums.h"
#include "game/ui/InGameBase.h"

struct AddGoldEvent;
class Button;
class PlayerPreview;
class ScrollView;
class ShopItem;
class Text;

/// One tab: its scrolling list, and the cells in it.
struct ShopUnit {
    Ref<ScrollView> scrollRect;
    std::vector<Ref<ShopItem>> shopItems;
};

class ShopPanel final : public SeriableBaseUI {
public:
    /// Opens the shop, with the preview dressed in what the player wears.
    void SetInfo();
    /// Makes the cells of every tab, once.
    void LoadData();
    /// Counts the cups of every item and of those owned.
    void CalculateTotalCupPoint();
    void UpdateCupPointUI();
    /// Called by a cell when it is tapped.
    void SetSelect(ShopItem& item);
    /// On a change of tab: the buttons go, and the selection stays.
    void SwapToggle();
    /// Pays for the selected item once, if the player has the gold.
    void BuyGoldButton();
    /// Gives the selected item when a rewarded ad pays out.
    void BuyRewardButton();
    void OnEquip();
    void BackButton();
    /// Gives the player the selected item, and its cups.
    void PurchaseComplete();

    std::map<AccessoryType, ShopUnit>& ShopItems() { return shopItems; }
    /// Keeps the gold button's state true to the purse.
    void OnAddGold(const AddGoldEvent&);

    /// A cell, whose ShopItem is on its root.
    ObjectTemplate _shopItemTemplate;
    Ref<Button> btnBuyGold, btnBuyReward, btnEquip;
    Ref<Text> txGold;
    /// Needs a tab for every slot that the shop sells.
    std::map<AccessoryType, ShopUnit> shopItems;
    Ref<ShopItem> _itemSelect;
    /// Cheers a purchase for a few seconds.
    Ref<SceneObject> cupFake;
    Ref<Text> cupFakeText;
    Ref<Text> totalCup;
    int totalCupPoint = 0;
    int unlockedCupPoint = 0;

    Ref<PlayerPreview> playerPreview;
    /// The name of the item on the preview.
    Ref<Text> txName;
    /// Take the buttons' place: one when the item on show is worn, the other before anything is chosen.
    Ref<SceneObject> wornNote, hint;
    /// Says why the gold button cannot be pressed.
    Ref<SceneObject> goldNote;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Purchase(ShopItem& item);
    void ShowNotes();
    Sequence DelayShowCup(int cupPoint);

    /// The cell that the preview last put on; it outlasts the selection.
    Ref<ShopItem> onShow;
    SequenceHandle cheering;
};
