// The furniture shop and the bag bar. A shop cell owns a count of pieces, stored per shop id; a bag slot
// holds one kind to build from. The player picks a slot, then builds through PlayerBuildItem.
#pragma once

#include <functional>
#include <vector>

#include "framework/ui/BaseUI.h"
#include "modes/craft_haven/Furniture.h"

class Image;
class Text;

/// A cell of the shop, or a slot of the bag.
class Item final : public Component {
public:
    /// Reads the stored count: 1 when it was never stored.
    void Load();
    void Save();
    void SetInfo(const RawDataItem& row);

    /// Shows the count; an empty slot shows nothing, and leaves nothing selected.
    void SetQuantity();
    void UpdateTextQuantity();
    /// An empty slot shows the empty picture; otherwise its furniture.
    void Setimg();
    void UpdateCupText();
    void SetTextCoing();
    void SetImgButtonBuy();

    /// A bag slot is tapped: it is selected, and the builder takes a preview of its kind.
    void GetItemIndex();
    /// A shop cell is tapped: it is shown in the preview.
    void SetItemToBuy();
    /// Puts this shop cell's kind into the selected bag slot.
    void SetItemIndex();
    void TurnOnSelectItem();
    void CheckItemChange();
    void InitializeItemBag(ItemBag& item);

    int idItem = 0;
    int idItemShop = 0;
    ItemSelectType itemSelectType = ItemSelectType::none;
    int gold = 0;
    Interior interior = Interior::none;
    int quantity = 0;
    int Cup = 0;
    Ref<Text> txtQuantity, txtCup, txtGold;
    Ref<Image> imgPreview;
    Ref<SceneObject> selectItem;

private:
    void OnStart() override;
};

/// The bag bar along the bottom of the HUD.
class ItemSelectController final : public Component {
public:
    void OpenShopItem();
    /// Drops the preview that the builder holds.
    void UnSelect();
    /// Hides every slot's mark once any slot is empty.
    void UnActiveSelectItem();
    std::vector<Item*> GetAllSelectItems() const;
    Item* SlotOf(int idItem) const;

    std::vector<Ref<Item>> listItem;
    int numberItem = 0;
    Interior currentItem = Interior::none;
    Interior nextItem = Interior::none;
    Ref<Item> dataChange;
    std::shared_ptr<Texture> uiMask;
};

/// The shop's grid of cells.
class ItemShopController final : public Component {
public:
    using CellMaker = std::function<Item&(SceneObject& grid, const RawDataItem& row)>;

    /// Fills the grid afresh: one cell for each kind of furniture, from the table's row of the same place.
    /// Refused, with an error, for a table with fewer rows than kinds.
    void SetinfoEditor(const CellMaker& makeCell);
    /// Refills every cell from the table's row of its shop id.
    void UpdateAllItemsFromRawData();
    /// Gives cell i the picture of shop id i.
    void LoadImgforItem();
    /// Drawn from the piece's model on first use.
    std::shared_ptr<Texture> GetSprite(int idItemShop);

    std::vector<Ref<Item>> itemShop;
    /// By shop id.
    std::vector<std::shared_ptr<Texture>> itemSprites;
    std::shared_ptr<RawDataItemData> rawDataItemData;
    Ref<SceneObject> transParent;
};

/// The furniture shop: the grid, and a preview of the chosen piece with its price and the buy button.
class ShopItemCraftHavenPanel final : public BaseUI {
public:
    void SetInfo();
    void BuyItem();
    void BackShop();
    void Close();
    void SetImg(int index);
    bool IsOpenBag() const { return isOpenBag; }

    Ref<Item> currentItemShop;
    Ref<SceneObject> objPreview;
    Ref<Image> imgPreviewItem, imgBuy;
    Ref<Text> txtCoin, txtName;
    Color imgBuyItem, imgNotEnoughtMoney;
    bool isOpenBag = false;

private:
    Sequence DrawPictures();
};
