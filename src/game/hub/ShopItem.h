// A cell of the outfit shop, and the tab bar that picks which slot's cells show.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/data/ShopData.h"

class AccessoryUnit;
class Image;
class ScrollView;
class ShopPanel;
class Text;
class Toggle;

/// One item of a tab. It follows the wardrobe's unit of its item, so it shows a purchase or a change of
/// what is worn however that came about.
class ShopItem final : public Component {
public:
    void LoadData(AccessoryType type, ShopUnitData data);
    /// Tries the item on and tells the panel.
    void Select();
    void SetSelected(bool selected);
    void UnSlect() { SetSelected(false); }
    void OnPurchased();
    void OnUsing();

    const ShopUnitData& UnitData() const { return unitData; }
    AccessoryUnit& UnitProfile() const { return *unitProfile; }
    bool IsPurchaseGold() const;
    bool IsPurchaseReward() const;

    Ref<Image> background, icon;
    Ref<SceneObject> icon_using, icon_lock, select;
    Ref<Text> name, cupPoint;
    /// The price, or the ad badge; both are part of the lock.
    Ref<Text> price;
    Ref<SceneObject> coin, adBadge;
    /// Takes the price's place once the item is the player's.
    Ref<SceneObject> owned;
    AccessoryType type = AccessoryType::Premium;

private:
    ShopUnitData unitData;
    /// The wardrobe's units stay where they are for the whole run.
    AccessoryUnit* unitProfile = nullptr;
};

/// The row of tabs. A tab's list is active exactly while its tab is on.
class ShopToggleGroup final : public Component {
public:
    struct ToggleUnit {
        ::AccessoryType AccessoryType;
        Ref<Toggle> toggle;
        /// What the tab looks like off and on.
        Ref<SceneObject> background, checkmark;
    };

    void OnChangeToggle(ScrollView& scrollRect, bool isOn);

    Ref<ShopPanel> _shopPanel;
    std::vector<ToggleUnit> _toggles;

private:
    void OnStart() override;
};
