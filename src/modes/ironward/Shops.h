// The prison's two small wardrobes, apart from the hub's outfit shop: one that steps through body colours
// and keeps the one chosen, and one whose entries are bought, won by an ad, put on and taken off. Each
// keeps its state in the preference store. A "texture" here is the colour that the figure is painted in.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/BaseUI.h"
#include "game/Forward.h"

class Button;

enum class ItemState : int { equip, unequip, reward };

/// One colour of the stepping wardrobe.
class ItemShopNew final : public Component {
public:
    void LoadItemState();
    void Preview() { ActiveEffect(true); }
    void ActiveEffect(bool isSelect);
    void ActiveButton() {}
    void SaveData();

    ItemState itemState = ItemState::unequip;
    Ref<SceneObject> effectSelect;
    Color imgSelect{};
    bool hasImage = true;
    int id = 0;

private:
    void OnCreate() override { LoadItemState(); }
};

class ButtonShop final : public Component {
public:
    enum class ButtonState : int { None, Left, Right, Up, Down };
    ButtonState buttonState = ButtonState::None;
};

/// Steps through the colours of `listTexture`, and keeps the one chosen under "countSkin".
class ItemShopControllerNew final : public Component {
public:
    void LoadData();
    /// Shows it on the figure, and stores nothing.
    void SetMaterial(Color texture);
    void SaveData(int count);
    /// The arrows: the next colour, or the one before, shown.
    void Step(int by);
    /// The colour stored as chosen, or the default when none is.
    Color ChosenTexture() const;

    Color previewTexture{}, currentTexture{}, defaultTextureMaterial{};
    std::vector<Ref<ItemShopNew>> listSkin;
    std::vector<Ref<ButtonShop>> listButton;
    std::vector<Color> listTexture;
    int countSkin = 0;
    int shown = 0;

private:
    void OnCreate() override { LoadData(); }
};

namespace Lockbreak_reskin {

/// An entry of the item wardrobe, with its four buttons.
class ItemShop final : public Component {
public:
    enum class ItemType : int { none, buy, reward, equip, unequip };

    void LoadItem();
    void UpdateUI();
    void SaveItem() const;
    void GetOnClickButton() {}
    void ViewReward() {}
    // The buttons.
    void Buy();
    void Reward();
    void Equip();
    void Unequip();

    int id = 0;
    ItemType itemType = ItemType::buy;
    Ref<SceneObject> btnBuy, btnReward, btnEquip, btnUnequip;
    int coin = 0;
    Color materialTexture{};

private:
    void OnStart() override {
        LoadItem();
        UpdateUI();
    }
    void Changed();
};

class ItemShopController final : public Component {
public:
    /// The first entry put on gives the figure its colour; with none, the default.
    void CheckItemShopEquip();

    std::vector<Ref<ItemShop>> itemShop;
    Color defaultTexture{}, currentTexture{};
};

class ShopUi final : public BaseUI {
public:
    void SetInfo();
    void Close();
    bool isTrigger = false;
};

class ShopUiNew final : public BaseUI {
public:
    void SetInfo();
    /// Its close button keeps the choice and goes back.
    void Close();
    bool isTrigger = false;
};

/// Paints the player's figure, over the skin of its outfit, until the prison is left.
void PaintPlayer(Color color);
/// Gives the figure back the skin of its outfit.
void TakeOffPrisonLooks();

/// Puts what the two wardrobes keep on the player's figure: the skin tone chosen, and over it the item worn,
/// if one is. Their panels load while the hub is built, before there is a figure to paint, so the prison
/// calls this once its player is there.
void PutOnStoredLooks(ShopUi& items, ShopUiNew& tones);

} // namespace Lockbreak_reskin
