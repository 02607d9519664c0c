/*
 * Sells furniture for gold and puts owned kinds into the bag bar, from which the player builds.
 * One cell type serves both: a shop cell keeps the stored count of its kind, while a bag slot
 * holds a copy of a cell's data. A tap on a slot records its number, a choice in the shop records
 * the kind, and whichever comes second completes the assignment. Buying raises the cell's count,
 * updates matching slots, takes the gold and stores the count. Pictures are made on first need and
 * cached by shop id.
 */
#include "modes/craft_haven/ui/ItemShop.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/WaitUtils.h"
#include "game/data/Pool.h"
#include "game/data/Tags.h"
#include "game/data/TrackingNames.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerBuildItem.h"
#include "game/profiles/StoredValues.h"
#include "modes/craft_haven/scenes/Templates.h"
#include "modes/craft_haven/ui/CraftHavenPanel.h"
#include "services/tracking/TrackingManager.h"

namespace {

// Shop id 7 gives "quantity_7". Load and Save share this key, so idItemShop must be set before
// either runs, and another format would lose track of counts already stored.
std::string QuantityKey(int idItemShop) { return fmt::format("quantity_{0}", idItemShop); }

// These accessors follow the manager's links without testing them, so the links must be set by the
// time one is called.
ItemSelectController& Bag() { return *Game::Ui().itemSelectController; }
ItemShopController& Shop() { return *Game::Ui().itemShopController; }
ShopItemCraftHavenPanel& FurnitureShop() { return *Game::Ui().shopItemCraftHavenPanel; }
PlayerBuildItem& Builder() { return *Game::Player().playerBuildItem; }

std::shared_ptr<Texture> SpriteOf(int idItemShop) { return Shop().GetSprite(idItemShop); }

// Sent when a piece is bought, not when it is placed.
void TrackBuild(Interior type) {
    TrackingManager::TrackEvent(TrackingEvent::BUILD_ITEM, TrackingParamater::GAME_TYPE,
                                fmt::format("Interior:{}", EnumName(type)));
}

} // namespace

// Cells

void Item::OnStart() {
    const bool isBagSlot = itemSelectType == ItemSelectType::emty;
    // A bag slot has no stored count of its own; CheckItemChange copies one into it.
    if (!isBagSlot) Load();
    SetQuantity();
    // The shop's pictures are drawn when it first opens.
    if (isBagSlot) Setimg();
    UpdateCupText();
    SetTextCoing();
}

void Item::Load() {
    // A town comes with one piece of each kind.
    quantity = StoredInt{QuantityKey(idItemShop), 1, 0, kMostProgress}.Read();
}

void Item::Save() {
    Prefs::SetInt(QuantityKey(idItemShop), quantity);
    Prefs::Flush();
}

void Item::SetInfo(const RawDataItem& row) {
    idItemShop = row.Id;
    interior = row.Interior;
    gold = row.Gold;
    Cup = row.Cup;
    // The table's count replaces the one in memory, so a Save after this replaces the stored count
    // too.
    quantity = row.Quantity;
}

void Item::SetQuantity() {
    if (interior != Interior::none) return UpdateTextQuantity();
    if (txtQuantity) txtQuantity->text = "";
    // Refreshing an empty slot also clears the selected slot number, where 0 stands for no
    // selection. The link is tested here because Bag() does not test it.
    if (Game::Ui().itemSelectController && itemSelectType == ItemSelectType::emty) Bag().numberItem = 0;
}

void Item::UpdateTextQuantity() {
    if (txtQuantity) txtQuantity->text = fmt::format("x{}", quantity);
}

void Item::Setimg() {
    if (!imgPreview) return;
    if (itemSelectType == ItemSelectType::emty && interior == Interior::none) {
        imgPreview->texture = Bag().uiMask;
    } else {
        // A shop id outside the sprite table gives a null texture, which clears the picture.
        imgPreview->texture = SpriteOf(idItemShop);
    }
}

void Item::UpdateCupText() {
    if (txtCup) txtCup->text = interior != Interior::none ? fmt::format("+{}", Cup) : "";
}

void Item::SetTextCoing() {
    if (txtGold) txtGold->text = std::to_string(gold);
}

void Item::SetImgButtonBuy() {
    ShopItemCraftHavenPanel& panel = FurnitureShop();
    // Gold equal to the price is enough, as in BuyItem: with 100 gold, a price of 100 gets the buy
    // colour and 101 the other one.
    if (panel.imgBuy) panel.imgBuy->color = Game::Profile().Gold < gold ? panel.imgNotEnoughtMoney : panel.imgBuyItem;
}

void Item::GetItemIndex() {
    ItemSelectController& bag = Bag();
    IGCraftHavenPanel& hud = *Game::Ui().igCraftHavenPanel;
    if (hud.buildItem) hud.buildItem->SetActive(interior != Interior::none);
    bag.currentItem = interior;
    bag.numberItem = idItem;
    // While the shop is open the marks stay hidden, as OpenShopItem left them.
    if (!FurnitureShop().IsOpenBag()) TurnOnSelectItem();

    PlayerBuildItem& builder = Builder();
    // The kind's enum value doubles as the builder's selection and as the pool's item id.
    builder.selectedItem = int(interior);
    // The old preview goes before the new one is made, because builder.itembag is about to refer
    // to the new piece.
    builder.DropPreview();
    if (SceneObject* preview = Game::Pool().InstantiateItemById(int(interior))) {
        ItemBag& piece = preview->Get<ItemBag>();
        piece.SetInfo(interior);
        InitializeItemBag(piece);
        // An empty slot's stand-in is never shown.
        if (interior == Interior::none) preview->SetActive(false);
        builder.itembag = piece;
    }
    // Completes an assignment when the kind was chosen in the shop before this slot was tapped.
    CheckItemChange();
}

// Makes the piece a mere preview: rays pass through it, physics forces do not move it, and its box
// detects overlaps without blocking anything.
void Item::InitializeItemBag(ItemBag& item) {
    item.SetIgnoreRaycast(true);
    item.SetRigidbodyKinematic(true);
    item.SetTriggerBoxCollider(true);
    item.Profile.reset();
}

void Item::TurnOnSelectItem() {
    // Clearing every mark first keeps at most one slot marked, whichever was marked before.
    for (Item* slot : Bag().GetAllSelectItems()) {
        if (slot->selectItem) slot->selectItem->SetActive(false);
    }
    if (selectItem) selectItem->SetActive(true);
}

void Item::SetItemToBuy() {
    ShopItemCraftHavenPanel& panel = FurnitureShop();
    if (panel.objPreview) panel.objPreview->SetActive(true);
    // BuyItem acts on this cell, so it has to be set before the buy button can do anything.
    panel.currentItemShop = *this;
    panel.SetImg(idItemShop);
    if (panel.txtCoin) panel.txtCoin->text = std::to_string(gold);
    if (panel.txtName) panel.txtName->text = FurnitureName(interior);
    SetImgButtonBuy();
}

void Item::SetItemIndex() {
    // Only a kind with at least one piece left can go into the bag.
    if (quantity <= 0) return Log::Info("Quantity is zero or less. Cannot set item.");
    ItemSelectController& bag = Bag();
    bag.nextItem = interior;
    bag.dataChange = *this;
    CheckItemChange();
}

// The selected slot takes the chosen kind, unless another slot holds it already.
void Item::CheckItemChange() {
    ItemSelectController& bag = Bag();
    // Needs both halves, a chosen kind and a selected slot. If one is absent the other stays
    // recorded, and the next tap tries again.
    if (bag.nextItem == Interior::none || bag.numberItem == 0 || !bag.dataChange) return;
    const std::vector<Item*> slots = bag.GetAllSelectItems();
    if (std::ranges::any_of(slots, [&](const Item* slot) { return slot->interior == bag.nextItem; })) {
        // The refused choice is forgotten, otherwise the next slot tap would try it again. The
        // selected slot counts as a holder too, so choosing the kind it already has also ends
        // here.
        bag.nextItem = Interior::none;
        return Log::Warning("Duplicate interior found. Cannot set item.");
    }
    Item* slot = bag.SlotOf(bag.numberItem);
    if (!slot) return;
    const Item& cell = *bag.dataChange;
    // The kind is set before the refreshes below, because they branch on it. With the slot still
    // at none, SetQuantity would blank the count and reset the selection.
    slot->interior = cell.interior;
    slot->gold = cell.gold;
    slot->quantity = cell.quantity;
    slot->Cup = cell.Cup;
    slot->idItemShop = cell.idItemShop;
    slot->SetQuantity();
    slot->Setimg();
    slot->UpdateCupText();
    // Marks the choice as used. The slot number stays, so the next kind chosen replaces the one in
    // this same slot.
    bag.nextItem = Interior::none;
}

// The bag bar

void ItemSelectController::OpenShopItem() {
    ShopItemCraftHavenPanel& panel = FurnitureShop();
    if (panel.objPreview) panel.objPreview->SetActive(false);
    // BackShop shows these parts again.
    Game::Ui().igCraftHavenPanel->ActiveObject(false);
    panel.SetInfo();
    for (Item* slot : GetAllSelectItems()) {
        if (slot->selectItem) slot->selectItem->SetActive(false);
    }
}

// Can run without a player or a HUD, as both are tested. The bag's numberItem is kept, so the same
// slot remains the target for a kind chosen later.
void ItemSelectController::UnSelect() {
    if (Player* player = Game::FindPlayer(); player && player->playerBuildItem) {
        player->playerBuildItem->DropPreview();
        player->playerBuildItem->selectedItem = 0;
    }
    currentItem = Interior::none;
    if (IGCraftHavenPanel* hud = Game::Ui().igCraftHavenPanel.Get(); hud && hud->buildItem) {
        hud->buildItem->SetActive(false);
    }
}

void ItemSelectController::UnActiveSelectItem() {
    const std::vector<Item*> slots = GetAllSelectItems();
    if (std::ranges::none_of(slots, [](const Item* slot) { return slot->interior == Interior::none; })) return;
    for (Item* slot : slots) {
        if (slot->selectItem) slot->selectItem->SetActive(false);
    }
}

// Unset links are left out, so callers can use each pointer without a test. The pointers are
// borrowed from listItem.
std::vector<Item*> ItemSelectController::GetAllSelectItems() const {
    std::vector<Item*> slots;
    for (const Ref<Item>& slot : listItem) {
        if (slot) slots.push_back(slot.Get());
    }
    return slots;
}

// Looks up by the slot's own number, not by shop id, and gives null when no slot has it. Slots
// must not be numbered 0, which CheckItemChange reads as no selection.
Item* ItemSelectController::SlotOf(int idItem) const {
    for (Item* slot : GetAllSelectItems()) {
        if (slot->idItem == idItem) return slot;
    }
    return nullptr;
}

// The shop popup

void ShopItemCraftHavenPanel::SetInfo() {
    isOpenBag = true;
    Show();
    StartSequence(DrawPictures());
}

// Makes at most one picture per frame, so opening the shop does not pay for the whole grid at
// once. Cells that already have a picture are passed over without waiting, and a cell whose
// picture came out null is tried again at the next opening.
Sequence ShopItemCraftHavenPanel::DrawPictures() {
    for (const Ref<Item>& cell : Shop().itemShop) {
        if (!cell || (cell->imgPreview && cell->imgPreview->texture)) continue;
        cell->Setimg();
        co_await WaitUtils::WaitForFrame;
    }
}

std::shared_ptr<Texture> ItemShopController::GetSprite(int idItemShop) {
    // Ids start at 1, so itemSprites needs one entry more than the highest id: with 10 entries,
    // ids 1 to 9 are valid.
    if (idItemShop <= 0 || idItemShop >= int(itemSprites.size())) return nullptr;
    // Held by reference, so that the picture made below lands in the cache and later calls return
    // it directly.
    std::shared_ptr<Texture>& sprite = itemSprites[std::size_t(idItemShop)];
    if (!sprite && rawDataItemData) {
        const auto row = std::ranges::find(rawDataItemData->rawDataItems, idItemShop, &RawDataItem::Id);
        if (row != rawDataItemData->rawDataItems.end()) sprite = FurniturePicture(row->Interior);
    }
    return sprite;
}

void ShopItemCraftHavenPanel::SetImg(int index) {
    if (imgPreviewItem) imgPreviewItem->texture = SpriteOf(index);
}

void ShopItemCraftHavenPanel::BuyItem() {
    if (!currentItemShop) return;
    Item& cell = *currentItemShop;
    PlayerProfile& profile = Game::Profile();
    // The button's colour does not block a press, so the price is checked again here.
    if (profile.Gold < cell.gold) return Log::Warning("Not enough gold to buy the item.");
    if (objPreview) objPreview->SetActive(false);
    // For example, 120 gold, a price of 50 and a count of 1 end as 70 gold and a count of 2.
    ++cell.quantity;
    cell.UpdateTextQuantity();
    TrackBuild(cell.interior);
    // Slots hold their own copy of the count, which would go stale without this.
    for (Item* slot : Bag().GetAllSelectItems()) {
        if (slot->interior != cell.interior) continue;
        slot->quantity = cell.quantity;
        slot->UpdateTextQuantity();
    }
    profile.AddGold(-cell.gold);
    cell.Save();
    // A second press then buys nothing until a cell is tapped again.
    currentItemShop = {};
}

void ShopItemCraftHavenPanel::BackShop() {
    Game::Ui().igCraftHavenPanel->ActiveObject(true);
    isOpenBag = false;
    Hide();
}

// Leaves the HUD parts that OpenShopItem hid as they are; BackShop is the way out that restores
// them.
void ShopItemCraftHavenPanel::Close() {
    isOpenBag = false;
    Hide();
}

// The grid

void ItemShopController::SetinfoEditor(const CellMaker& makeCell) {
    if (!transParent || !rawDataItemData) return;
    // Walks a copy of the child list, so destroying a child cannot disturb the loop.
    for (SceneObject* child : std::vector(transParent->Children())) child->DestroyNow();
    itemShop.clear();
    // "none" marks an empty slot, and is not sold.
    const int kinds = int(kLastInterior);
    const auto& rows = rawDataItemData->rawDataItems;
    Log::Info("Number of Interior enum members: {0}", kinds);
    Log::Info("Number of raw data items: {0}", rows.size());
    if (int(rows.size()) < kinds) {
        return Log::Error("Not enough raw data items to match the number of Interior enum members.");
    }
    // Row 0 belongs to kind 1, row 1 to kind 2 and so on, so the table must follow the enum's
    // order. Rows beyond the number of kinds are ignored.
    for (int i = 0; i < kinds; ++i) {
        Item& cell = makeCell(*transParent, rows[std::size_t(i)]);
        cell.Object().SetName(std::string(EnumName(Interior(i + 1))));
        itemShop.emplace_back(cell);
        cell.Save();
    }
}

void ItemShopController::UpdateAllItemsFromRawData() {
    if (!rawDataItemData) return;
    for (const Ref<Item>& cell : itemShop) {
        const auto& rows = rawDataItemData->rawDataItems;
        const auto row = std::ranges::find(rows, cell->idItemShop, &RawDataItem::Id);
        if (row == rows.end()) {
            Log::Warning("Không tìm thấy dữ liệu cho idItemShop: {0}", cell->idItemShop);
            // A cell without a row keeps its present values, and nothing is stored for it.
            continue;
        }
        cell->SetInfo(*row);
        cell->Save();
    }
}

void ItemShopController::LoadImgforItem() {
    for (std::size_t i = 0; i < itemShop.size(); ++i) {
        if (itemShop[i]->imgPreview) itemShop[i]->imgPreview->texture = GetSprite(int(i));
    }
}
