/*
 * Builds the cells from the shop table, keeps track of the chosen one, and carries out purchases
 * and changes of outfit. Two references hold the choice: _itemSelect is what the buttons act on
 * and is emptied by a purchase or an equip, while onShow keeps the last cell picked, for the notes
 * and the preview. Both ways to pay end in Purchase. ShowNotes reads the buttons' state, so it
 * must run after the buttons have been set.
 */
#include "game/hub/ShopPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/core/WaitUtils.h"
#include "game/data/TrackingNames.h"
#include "game/events/GameEvents.h"
#include "game/hub/RewardFlyController.h"
#include "game/hub/ShopItem.h"
#include "game/manager/GameController.h"
#include "game/manager/GameManager.h"
#include "game/player/Player.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingManager.h"

namespace {
constexpr float kCheerFromScale = 0.3f;
constexpr float kCheerSeconds = 0.35f;
} // namespace

void ShopPanel::OnEnable() { EventManager::Instance().AddListener(*this, &ShopPanel::OnAddGold); }
void ShopPanel::OnDisable() { EventManager::Instance().RemoveListener(*this, &ShopPanel::OnAddGold); }

void ShopPanel::OnStart() {
    if (GameController::Instance) GameController::Instance->PlayerPreview = playerPreview;
    LoadData();
}

void ShopPanel::LoadData() {
    const ShopData& table = GameManager::Instance->ShopData;
    for (const AccessoryType type : EnumValues<AccessoryType>()) {
        const std::vector<ShopUnitData>* rows = table.GetShopData(type);
        if (!rows) continue;
        ShopUnit& tab = shopItems[type];
        // Filling the shop again replaces the old cells; without this, each item would appear
        // twice.
        for (const Ref<ShopItem>& old : tab.shopItems) old->Object().Destroy();
        tab.shopItems.clear();
        for (const ShopUnitData& row : *rows) {
            auto& item = _shopItemTemplate.Instantiate(&tab.scrollRect->content->Object()).Get<ShopItem>();
            item.LoadData(type, row);
            tab.shopItems.emplace_back(item);
        }
    }
    CalculateTotalCupPoint();
    ShowNotes();
}

// With three items worth 10, 20 and 30 cups, of which the second is owned, the text reads 20/60.
void ShopPanel::CalculateTotalCupPoint() {
    totalCupPoint = unlockedCupPoint = 0;
    for (const auto& [type, tab] : shopItems) {
        for (const Ref<ShopItem>& item : tab.shopItems) {
            // A cell without a wardrobe unit has switched itself off, and UnitProfile() below
            // would dereference null for it. The test looks at the cell's own flag, so cells in
            // the lists of hidden tabs still count.
            if (!item->Object().IsActiveSelf()) continue;
            totalCupPoint += item->UnitData().CupPoint;
            if (item->UnitProfile().IsPurchased()) unlockedCupPoint += item->UnitData().CupPoint;
        }
    }
    UpdateCupPointUI();
}

void ShopPanel::UpdateCupPointUI() { totalCup->text = fmt::format("{0}/{1}", unlockedCupPoint, totalCupPoint); }

void ShopPanel::SetInfo() {
    Game::PlaySfx(SoundName::SfxClickButton);
    playerPreview->SetInfo();
    // The selection outlasts a visit, so the preview tries it on again.
    if (onShow) EventManager::Instance().Raise(OutFitPreviewEvent(onShow->type, onShow->UnitData().ID));
    AdManager::Instance->UpdatePositionBanner(ScreenAnchor::BottomCenter);
    Show();
}

void ShopPanel::SetSelect(ShopItem& item) {
    Game::PlaySfx(SoundName::SfxClickButton);
    // A second tap on the chosen cell changes nothing. After a purchase or an equip _itemSelect is
    // empty, so the same cell gets through and its buttons are worked out afresh.
    if (_itemSelect == &item) return;
    for (auto& [type, tab] : shopItems) {
        for (const Ref<ShopItem>& cell : tab.shopItems) cell->UnSlect();
    }
    item.SetSelected(true);
    _itemSelect = item;
    onShow = item;

    btnBuyGold->Object().SetActive(item.IsPurchaseGold());
    btnBuyReward->Object().SetActive(item.IsPurchaseReward());
    txGold->text = fmt::format("{0}", item.UnitData().Price);
    // CheckGold takes the change in gold, so a price of 500 is asked about as -500. If the gold
    // falls short, the button stays visible but disabled, which is what goldNote looks for.
    btnBuyGold->interactable = Game::Profile().CheckGold(-item.UnitData().Price);
    btnEquip->Object().SetActive(item.UnitProfile().IsPurchased() && !item.UnitProfile().IsUsing());
    txName->text = item.UnitData().Name;
    ShowNotes();
}

void ShopPanel::SwapToggle() {
    btnBuyGold->Object().SetActive(false);
    btnBuyReward->Object().SetActive(false);
    btnEquip->Object().SetActive(false);
    ShowNotes();
}

void ShopPanel::BuyGoldButton() {
    Game::PlaySfx(SoundName::SfxClickButton);
    if (!_itemSelect || !_itemSelect->IsPurchaseGold()) return;
    const int price = _itemSelect->UnitData().Price;
    // Checked again right before the charge, so the payment does not rely on the button having
    // been disabled in time.
    if (!Game::Profile().CheckGold(-price)) return;
    Game::Profile().AddGold(-price);
    PurchaseComplete();
}

// The item is the one chosen when the ad was asked for, and an ad that pays out twice gives it once.
void ShopPanel::BuyRewardButton() {
    if (!_itemSelect || !_itemSelect->IsPurchaseReward()) return;
    const Ref<ShopItem> item = _itemSelect;
    AdManager::Instance->Show(AdsType::Rewarded,
                              {*this,
                               [this, item] {
                                   if (item && item->IsPurchaseReward()) Purchase(*item);
                               }},
                              "buy_shop");
}

// Takes no payment itself: BuyGoldButton has already charged the gold when it calls this.
void ShopPanel::PurchaseComplete() {
    if (_itemSelect) Purchase(*_itemSelect);
}

// Gets the cell as a parameter, because a reward may arrive after the player has picked another
// one.
void ShopPanel::Purchase(ShopItem& item) {
    PlayerProfile& profile = Game::Profile();
    // Comes first, since the totals and notes below read from the unit whether it is owned and
    // worn.
    profile.ShopProfile.PurchaseProcess(item.UnitProfile());
    // An earlier cheer would hide the new one too soon: with purchases at 0 and 2 seconds, the
    // first would switch the cup off at 3 instead of 5.
    cheering.Stop();
    cheering = StartSequence(DelayShowCup(item.UnitData().CupPoint));
    btnBuyGold->Object().SetActive(false);
    btnBuyReward->Object().SetActive(false);
    profile.Save();
    profile.ShopProfile.Save();
    TrackingManager::TrackEvent(TrackingEvent::SHOP_BUY, TrackingParamater::TYPE, EnumName(item.type),
                                TrackingParamater::ID, std::to_string(item.UnitData().ID));
    // With no choice left, another tap on a buy button does nothing. onShow still holds the item,
    // so its name stays on display.
    _itemSelect = nullptr;
    CalculateTotalCupPoint();
    ShowNotes();
}

Sequence ShopPanel::DelayShowCup(int cupPoint) {
    cupFakeText->text = fmt::format("+{0}", cupPoint);
    cupFake->SetActive(true);
    cupFake->SetLocalScale(kCheerFromScale);
    Tweens().Scale(*cupFake, 1, kCheerSeconds).SetEase(Ease::OutBack).SetClock(Clock::Real);
    RewardFlyController::Instance->PlayCupAttaction();
    // Added before the wait, so that stopping this sequence for the next purchase cannot lose the
    // points.
    Game::Profile().AddCupPoint(cupPoint);
    co_await WaitUtils::Wait3Secs;
    cupFake->SetActive(false);
}

void ShopPanel::OnEquip() {
    Game::PlaySfx(SoundName::SfxClickButton);
    if (!_itemSelect || !_itemSelect->UnitProfile().IsPurchased()) return;
    Game::Profile().ShopProfile.Equip(_itemSelect->UnitProfile());
    // onShow is kept, so ShowNotes can tell that the item now worn is the one on display.
    _itemSelect = nullptr;
    btnEquip->Object().SetActive(false);
    ShowNotes();
}

void ShopPanel::BackButton() {
    Game::PlaySfx(SoundName::SfxClickButton);
    Game::Profile().Save();
    if (Player* player = Game::FindPlayer()) player->plyaerOutFit->ResetOutFit();
    playerPreview->Close();
    AdManager::Instance->Show(AdsType::Interstitial, {}, "back_shop");
    // SetInfo has moved the banner to the bottom; in this mode it goes back to the top.
    if (Game::Type() == GameType::CraftHaven) AdManager::Instance->UpdatePositionBanner(ScreenAnchor::TopCenter);
    Hide();
}

void ShopPanel::OnAddGold(const AddGoldEvent&) {
    // Compares the price with the profile's gold again instead of using the event, so the button
    // is right whether gold came or went.
    if (_itemSelect) btnBuyGold->interactable = Game::Profile().CheckGold(-_itemSelect->UnitData().Price);
    ShowNotes();
}

// While a button shows, wornNote and hint are both off; otherwise exactly one of them is on. For
// example, an unowned item at 500 with only 300 gold in hand shows a disabled buy button and
// goldNote, and neither of the other two.
void ShopPanel::ShowNotes() {
    const bool anyButton = btnBuyGold->Object().IsActiveSelf() || btnBuyReward->Object().IsActiveSelf() ||
                           btnEquip->Object().IsActiveSelf();
    const bool isWorn = onShow && onShow->UnitProfile().IsUsing();
    wornNote->SetActive(!anyButton && isWorn);
    hint->SetActive(!anyButton && !isWorn);
    txName->Object().SetActive(bool(onShow));
    goldNote->SetActive(btnBuyGold->Object().IsActiveSelf() && !btnBuyGold->interactable);
}
