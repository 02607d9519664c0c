/*
 * Restores, changes and stores the player's prison colours, and opens and closes the panels they
 * are picked in. The stepping wardrobe previews a colour by painting it and stores its index only
 * in SaveData. In the item wardrobe a button changes an entry's itemType, and Changed then saves
 * it, refreshes its buttons and has the controller repaint the figure. Both wardrobes paint
 * through PaintPlayer, so the later call decides what is seen. PutOnStoredLooks joins them: the
 * tone is loaded first and becomes the colour shown when no item is worn.
 */
#include "modes/ironward/Shops.h"

#include <fmt/format.h>

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerOutFit.h"
#include "game/profiles/StoredValues.h"
#include "modes/ironward/ui/ButtonController.h"
#include "services/ads/AdManager.h"

namespace {
constexpr std::string_view kCountSkin = "countSkin";
std::string ItemStateKey(int id) { return fmt::format("ItemShop_{}", id); }
std::string ItemTypeKey(int id) { return fmt::format("type_{}", id); }
} // namespace

void Lockbreak_reskin::PaintPlayer(Color color) {
    if (Player* player = Game::FindPlayer()) player->plyaerOutFit->SetSkinTone(color);
}

void Lockbreak_reskin::TakeOffPrisonLooks() {
    if (Player* player = Game::FindPlayer()) player->plyaerOutFit->SetSkinTone(std::nullopt);
}

// The stepping wardrobe

void ItemShopNew::LoadItemState() {
    const std::string key = ItemStateKey(id);
    // With nothing stored, the state the component was given stands.
    if (!Prefs::HasKey(key)) return;
    itemState = ItemState(StoredInt{key, int(itemState), 0, int(ItemState::reward)}.Read());
    Log::Info("Loaded ItemShop_{} = {}", id, EnumName(itemState));
}

void ItemShopNew::ActiveEffect(bool isSelect) {
    if (hasImage && effectSelect) effectSelect->SetActive(isSelect);
}

void ItemShopNew::SaveData() {
    const std::string key = ItemStateKey(id);
    Prefs::SetInt(key, int(itemState));
    Log::Info("ItemShop_{} = {}", id, EnumName(itemState));
    Prefs::Flush();
}

void ItemShopControllerNew::LoadData() {
    const int stored = Prefs::GetInt(kCountSkin, -1);
    // A stored choice that this wardrobe does not have counts as the first.
    if (Prefs::HasKey(kCountSkin) && stored >= 0 && stored < int(listTexture.size())) {
        countSkin = stored;
        currentTexture = listTexture[std::size_t(countSkin)];
        Lockbreak_reskin::PaintPlayer(currentTexture);
    } else {
        countSkin = 0;
        Lockbreak_reskin::PaintPlayer(defaultTextureMaterial);
    }
    shown = countSkin;
    for (int i = 0; i < int(listSkin.size()); ++i) listSkin[std::size_t(i)]->ActiveEffect(i == shown);
}

Color ItemShopControllerNew::ChosenTexture() const {
    // countSkin is 0 both for a stored first colour and for no choice at all, so the key has to be
    // checked as well. The range check also covers an empty list.
    const bool isStored = Prefs::HasKey(kCountSkin) && countSkin >= 0 && countSkin < int(listTexture.size());
    return isStored ? listTexture[std::size_t(countSkin)] : defaultTextureMaterial;
}

void ItemShopControllerNew::SetMaterial(Color texture) {
    previewTexture = texture;
    Lockbreak_reskin::PaintPlayer(texture);
}

void ItemShopControllerNew::SaveData(int count) {
    countSkin = count;
    Prefs::SetInt(kCountSkin, count);
    Prefs::Flush();
}

void ItemShopControllerNew::Step(int by) {
    // An empty list must leave here, as the remainder below would divide by zero.
    if (listTexture.empty()) return;
    const int count = int(listTexture.size());
    // The remainder of a negative number is negative in C++, so count is added before the second
    // one. With 5 colours, stepping by -1 from 0 gives -1, then 4; stepping by 1 from 4 gives 0.
    // Only shown moves; countSkin keeps the stored choice.
    shown = ((shown + by) % count + count) % count;
    for (int i = 0; i < int(listSkin.size()); ++i) listSkin[std::size_t(i)]->ActiveEffect(i == shown);
    SetMaterial(listTexture[std::size_t(shown)]);
}

// The item wardrobe

namespace Lockbreak_reskin {

void ItemShop::LoadItem() {
    const std::string key = ItemTypeKey(id);
    if (!Prefs::HasKey(key)) return;
    // An item is offered as it was made, or is the player's; anything else would leave it without a button.
    const ItemType stored = ItemType(StoredInt{key, int(itemType), 0, int(ItemType::unequip)}.Read());
    // An item made as buy accepts a stored buy, equip or unequip, but not reward.
    if (stored == itemType || stored == ItemType::equip || stored == ItemType::unequip) {
        itemType = stored;
    } else {
        Log::Warning("The stored \"{}\" cannot be used; the item stays {}.", key, EnumName(itemType));
    }
}

void ItemShop::UpdateUI() {
    const auto show = [](const Ref<SceneObject>& button, bool shown) {
        if (button) button->SetActive(shown);
    };
    switch (itemType) {
    case ItemType::none:
    case ItemType::buy:
    case ItemType::reward:
    case ItemType::equip:
    case ItemType::unequip:
        // The state says what the item is, the button what can be done next: a worn item (equip)
        // shows btnUnequip, an owned one (unequip) shows btnEquip. With none, all four are hidden.
        show(btnBuy, itemType == ItemType::buy);
        show(btnReward, itemType == ItemType::reward);
        show(btnEquip, itemType == ItemType::unequip);
        show(btnUnequip, itemType == ItemType::equip);
        break;
    }
}

void ItemShop::SaveItem() const { Prefs::SetInt(ItemTypeKey(id), int(itemType)); }

// Set itemType before calling this: it is what gets saved, and the controller reads it to choose
// the colour.
void ItemShop::Changed() {
    SaveItem();
    UpdateUI();
    if (auto* controller = Object().FindInParents<ItemShopController>()) controller->CheckItemShopEquip();
}

void ItemShop::Buy() {
    // A price equal to the gold held can be paid. The item is then owned but not yet worn.
    if (Game::Profile().Gold < coin) return;
    Game::Profile().AddGold(-coin);
    itemType = ItemType::unequip;
    Changed();
}

void ItemShop::Reward() {
    AdManager::Instance->Show(AdsType::Rewarded,
                              {*this,
                               [this] {
                                   // The state changes in this callback, not when the ad is asked
                                   // for.
                                   itemType = ItemType::unequip;
                                   Changed();
                               }},
                              "");
}

void ItemShop::Equip() {
    // One at a time: the others come off.
    if (auto* controller = Object().FindInParents<ItemShopController>()) {
        // The others must come off before Changed runs, because CheckItemShopEquip stops at the
        // first worn entry and an earlier one would win. They are saved and refreshed directly, so
        // the figure is repainted just once, at the end.
        for (const Ref<ItemShop>& other : controller->itemShop) {
            if (other.Get() != this && other->itemType == ItemType::equip) {
                other->itemType = ItemType::unequip;
                other->SaveItem();
                other->UpdateUI();
            }
        }
    }
    itemType = ItemType::equip;
    Changed();
}

void ItemShop::Unequip() {
    itemType = ItemType::unequip;
    Changed();
}

void ItemShopController::CheckItemShopEquip() {
    for (const Ref<ItemShop>& item : itemShop) {
        if (item->itemType != ItemShop::ItemType::equip) {
            // Painted for each unworn entry passed, until a worn one paints over it. An empty list
            // paints nothing.
            PaintPlayer(defaultTexture);
            continue;
        }
        Log::Info("Equip Item: {}", item->id);
        currentTexture = item->materialTexture;
        PaintPlayer(item->materialTexture);
        return;
    }
}

void PutOnStoredLooks(ShopUi& items, ShopUiNew& tones) {
    auto* wardrobe = tones.Object().FindInChildren<ItemShopControllerNew>(Search::All);
    if (wardrobe) wardrobe->LoadData();
    auto* controller = items.Object().FindInChildren<ItemShopController>(Search::All);
    if (!controller) return;
    // With nothing worn the figure shows the tone chosen; an item taken off gives that back too.
    if (wardrobe) controller->defaultTexture = wardrobe->ChosenTexture();
    for (const Ref<ItemShop>& item : controller->itemShop) {
        // Entries also load in OnStart, but the check below needs their stored state now, whether
        // or not they have started.
        item->LoadItem();
        item->UpdateUI();
    }
    controller->CheckItemShopEquip();
}

void ShopUi::SetInfo() {
    if (isTrigger) return;
    isTrigger = true;
    Game::Ui().buttonController->Hide();
    Show();
}

void ShopUi::Close() {
    // Until this is cleared, SetInfo returns early and the panel cannot be opened again.
    isTrigger = false;
    Hide();
    Game::Ui().buttonController->Show();
}

void ShopUiNew::SetInfo() {
    if (isTrigger) return;
    isTrigger = true;
    Show();
}

void ShopUiNew::Close() {
    isTrigger = false;
    Hide();
}

} // namespace Lockbreak_reskin
