/*
 * Fills a shop cell from its table row and ties it to the wardrobe's unit of the same type and ID,
 * whose signals refresh its badges. Selecting a cell passes it to ShopPanel and raises the preview
 * event. The tab bar shows the list of the tab that is on and has the panel hide its buttons at
 * each change.
 */
#include "game/hub/ShopItem.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/events/GameEvents.h"
#include "game/hub/ShopPanel.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"

void ShopItem::LoadData(AccessoryType itemType, ShopUnitData data) {
    unitData = std::move(data);
    type = itemType;
    unitProfile = Game::Profile().ShopProfile.GetProfile(type, unitData.ID);
    // An item that the wardrobe lacks hides its cell and stays unconnected. unitProfile is then
    // null, so UnitProfile() must not be called on it.
    if (!unitProfile) {
        Log::Error("The wardrobe has no {} {}", EnumName(type), unitData.ID);
        Object().SetActive(false);
        return;
    }
    unitProfile->OnPurchased.Connect(*this, [this] { OnPurchased(); });
    unitProfile->OnUsing.Connect(*this, [this] { OnUsing(); });
    Object().Get<Button>().id = fmt::format("ShopItem.Select:{}_{}", EnumName(type), unitData.ID);

    background->color = unitData.Color;
    name->text = unitData.Name;
    cupPoint->text = fmt::format("+{0}", unitData.CupPoint);
    icon->texture = unitData.Icon;
    price->text = fmt::format("{0}", unitData.Price);
    coin->SetActive(!unitData.IsAds);
    price->Object().SetActive(!unitData.IsAds);
    adBadge->SetActive(unitData.IsAds);
    select->SetActive(false);
    icon_using->SetActive(unitProfile->IsUsing());
    icon_lock->SetActive(!unitProfile->IsPurchased());
    owned->SetActive(unitProfile->IsPurchased());
}

void ShopItem::Select() {
    if (!unitProfile) return;
    select->SetActive(true);
    Game::Ui().ShopPanel->SetSelect(*this);
    EventManager::Instance().Raise(OutFitPreviewEvent(type, unitData.ID));
}

void ShopItem::SetSelected(bool selected) { select->SetActive(selected); }

// The panel gives up its own selection after a purchase, so the cell's mark goes too.
void ShopItem::OnPurchased() {
    OnUsing();
    UnSlect();
}

void ShopItem::OnUsing() {
    // Read from the unit, since this also runs after a purchase, whether or not the item is worn.
    icon_using->SetActive(unitProfile->IsUsing());
    icon_lock->SetActive(false);
    owned->SetActive(true);
}

// IsAds decides between the two ways to pay, so at most one of these tests is true. Both are false
// for an item already owned.
bool ShopItem::IsPurchaseGold() const { return unitProfile && !unitData.IsAds && !unitProfile->IsPurchased(); }
bool ShopItem::IsPurchaseReward() const { return unitProfile && unitData.IsAds && !unitProfile->IsPurchased(); }

void ShopToggleGroup::OnStart() {
    for (const ToggleUnit& unit : _toggles) {
        auto tab = _shopPanel->ShopItems().find(unit.AccessoryType);
        // A tab without a list is left unconnected.
        if (tab == _shopPanel->ShopItems().end() || !tab->second.scrollRect) continue;
        Ref<ScrollView> list = tab->second.scrollRect;
        unit.toggle->onValueChanged.Connect(*this, [this, list](bool isOn) { OnChangeToggle(*list, isOn); });
        // Sets the list to match the tab's starting state; the connection above handles later
        // changes.
        list->Object().SetActive(unit.toggle->IsOn());
    }
}

void ShopToggleGroup::OnChangeToggle(ScrollView& scrollRect, bool isOn) {
    scrollRect.Object().SetActive(isOn);
    _shopPanel->SwapToggle();
}
