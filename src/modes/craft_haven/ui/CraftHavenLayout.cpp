// Where the parts of Craft Haven's HUD and of its furniture shop lie.
#include "engine/ui/Text.h"
#include "game/camera/TouchField.h"
#include "game/manager/Game.h"
#include "game/manager/GameManager.h"
#include "game/ui/Hud.h"
#include "game/ui/Panels.h"
#include "modes/craft_haven/scenes/Templates.h"
#include "modes/craft_haven/ui/CraftHavenPanel.h"
#include "modes/craft_haven/ui/ItemShop.h"
#include "modes/craft_haven/ui/UiCarMove.h"

namespace {

// The bag's bar is laid out from this size: its height of 104 in BuildBag is the slot's 84 plus
// the row's margin of 10 above and below. That height is written as a plain number, so a taller
// slot needs it changed too.
const Vec2 kSlotSize{84, 84};
constexpr float kSlotSpacing = 10;
// Three cells and the two gaps between them take 3 * 168 + 2 * 14 = 532, which fits the shop
// list's width of 560; a fourth would not.
const Vec2 kCellSize{168, 196};
constexpr float kCellSpacing = 14;
// The list, 560 wide, and the preview, 300 wide, stand side by side in BuildShop and take 860 of
// the 920. Narrowing the popup means fitting both again.
const Vec2 kShopSize{920, 600};

/// A slot of the bag: the piece's picture, how many are held, and the mark of the chosen slot.
Item& AddBagSlot(UiParent row, int idItem) {
    Image& card = AddCard(row, Sized(kSlotSize), kWhite.WithAlpha(0.92f));
    card.radius = 18;
    card.lip = 4;
    auto& slot = card.Object().Add<Item>();
    // The id equals the slot's index in `bag.listItem`. The "TO BAG" button copies it into
    // `numberItem`, and IGCraftHavenPanel::BuildItem uses that number to index the list, so the
    // two must stay in step.
    slot.idItem = idItem;
    slot.itemSelectType = ItemSelectType::emty;
    slot.selectItem = AddHighlight(card, Palette::Green).Object();
    slot.selectItem->SetActive(false);
    slot.imgPreview = AddPicture(card, Stretched(Margins::All(6)));
    slot.txtQuantity = AddLabel(card, At(Anchor::BottomRight, {-22, 16}, {44, 28}), "", TextStyles::Small.Sized(22));
    // The slot's number goes into the button's id, so that no two slots of the bag share one.
    MakeButton(card, {fmt::format("Item.GetItemIndex:{}", idItem), slot, &Item::GetItemIndex});
    return slot;
}

// Builds the bar with the shop button and `slots` slots. The HUD and the UI manager both get the
// same controller, as BuildItem and the "TO BAG" button reach it through Game::Ui().
void BuildBag(IGCraftHavenPanel& hud, SceneObject& area, UIManager& ui, int slots) {
    // The width counts one slot more than the bag has, for the shop button. With 5 slots it is (84
    // + 10) * 6 + 20 = 584.
    SceneObject& bar =
        AddGroup(area, At(Anchor::Top, {0, -136}, {(kSlotSize.x + kSlotSpacing) * float(slots + 1) + 20, 104}),
                 "ItemSelectController");
    Image& back = AddPlate(bar, Stretched(), Palette::Smoke);
    back.radius = 26;
    auto& bag = bar.Add<ItemSelectController>();
    hud.itemSelectController = bag;
    ui.itemSelectController = bag;
    LayoutGroup& row = AddRow(bar, Stretched(Margins::All(10)), kSlotSpacing);
    // Added to the row before the slots, so it comes first in the layout. It is a plain button
    // without an Item, and so has no place in `listItem`.
    AddRoundButton(row.Object(), Sized(kSlotSize), {.text = "Shop", .icon = "cart", .color = Palette::Gold},
                   {"ItemSelectController.OpenShopItem", bag, &ItemSelectController::OpenShopItem});
    // Slot 0 stands for "none chosen": it is never shown.
    SceneObject& none = AddGroup(bar, Sized({1, 1}), "NoSlot");
    // An Item is needed even for "none", so that `listItem` has an entry to find when `numberItem`
    // is 0.
    auto& empty = none.Add<Item>();
    empty.itemSelectType = ItemSelectType::emty;
    none.SetActive(false);
    // Must go in before the loop below: that is what puts slot 1 at index 1 and so on.
    bag.listItem.emplace_back(empty);
    for (int i = 1; i <= slots; ++i) bag.listItem.emplace_back(AddBagSlot(row.Object(), i));
    // Parts in `listObject` are shown and hidden together by IGCraftHavenPanel::ActiveObject.
    hud.listObject.emplace_back(bar);
}

/// Held to rise or sink, where the jump button was.
void AddFlightButtons(IGCraftHavenPanel& hud, SceneObject& parent) {
    // Lies inside the group that ShowMoveAndSelect switches, so the flight buttons vanish with the
    // other controls in the top view and in the car, even while the wings are on.
    SceneObject& flight = AddGroup(parent, Stretched(), "BtnWingMove");
    hud.btnWingMove = flight;
    // Makes one button that climbs for as long as it is held. The press handler copies
    // `direction`, because it runs long after this call has returned.
    const auto hold = [&](const Spot& spot, std::string_view icon, std::string text, const char* id, float direction) {
        const ButtonParts button =
            AddActionButton(flight, spot, {.text = std::move(text), .icon = icon, .color = Palette::Purple}, id);
        button.button.onPress.Connect(hud, [&hud, direction] { hud.Climb(direction); });
        // Climb stores a speed that stays until the next call, so without this zero the player
        // would go on rising or sinking after letting go.
        button.button.onRelease.Connect(hud, [&hud] { hud.Climb(0); });
    };
    hold(At(Anchor::BottomRight, {-130, 230}, {140, 140}), "arrow-up-bold", "Up", "IGCraftHavenPanel.FlyUp", 1);
    hold(At(Anchor::BottomRight, {-130, 84}, {120, 120}), "arrow-down-bold", "Down", "IGCraftHavenPanel.FlyDown", -1);
    // Hidden until IGCraftHavenPanel::TurnOnWing shows it.
    flight.SetActive(false);
}

// The overlay is a panel of its own, beside the walking HUD. Its five pedals do nothing for a car
// until IGCraftHavenPanel::GetIntoCar hands them over as the car's `touchButtons`.
void BuildCarOverlay(UIManager& ui) {
    auto& overlay = AddHudPanel<UiCarMove>(ui, "UiCarMove");
    ui.uiCarMove = overlay;
    SceneObject& area = AddSafeArea(overlay);
    // Makes one pedal: an action button with a ButtonCarMove on the same object, which tells by
    // `buttonType` what it stands for. `text` may be left out, and only the brake gives one.
    const auto pedal = [&](const Spot& spot, std::string_view icon, Color color, const char* id, ButtonState state,
                           Key key, std::string text = {}) -> Ref<ButtonCarMove> {
        const ButtonParts button =
            AddActionButton(area, spot, {.text = std::move(text), .icon = icon, .color = color, .key = key}, id);
        auto& car = button.object.Add<ButtonCarMove>();
        car.buttonType = state;
        return car;
    };
    overlay.btn_TurnLeft = pedal(At(Anchor::BottomLeft, {120, 130}, {150, 150}), "arrow-left-bold", Palette::Blue,
                                 "ButtonCarMove.OnClickDown:Left", ButtonState::Left, Key::A);
    overlay.btn_TurnRight = pedal(At(Anchor::BottomLeft, {300, 130}, {150, 150}), "arrow-right-bold", Palette::Blue,
                                  "ButtonCarMove.OnClickDown:Right", ButtonState::Right, Key::D);
    overlay.btn_Throttle = pedal(At(Anchor::BottomRight, {-130, 250}, {150, 150}), "arrow-up-bold", Palette::Green,
                                 "ButtonCarMove.OnClickDown:Up", ButtonState::Up, Key::W);
    overlay.btn_Reverse = pedal(At(Anchor::BottomRight, {-130, 84}, {130, 130}), "arrow-down-bold", Palette::Orange,
                                "ButtonCarMove.OnClickDown:Down", ButtonState::Down, Key::S);
    // Its state is None, since it is no direction. GetIntoCar passes it as the last of the five
    // `touchButtons`.
    overlay.btn_Handbrake = pedal(At(Anchor::BottomRight, {-300, 100}, {130, 130}), "stop", Palette::Red,
                                  "ButtonCarMove.OnClickDown:Handbrake", ButtonState::None, Key::Space, "Brake");
    AddButton(area, At(Anchor::TopRight, {-150, -140}, {240, 84}),
              {.text = "GET OUT", .icon = "exit-to-app", .color = Palette::Red},
              {"UiCarMove.OutCar", overlay, &UiCarMove::OutCar});
}

// Where a part is hung decides when it shows. Parts directly below `area` stay while
// ShowMoveAndSelect hides the walking controls; parts below `moveAndSelect` go with them.
void BuildHud(UIManager& ui, int slots) {
    auto& hud = AddHudPanel<IGCraftHavenPanel>(ui, "IGCraftHavenPanel");
    ui.igCraftHavenPanel = hud;
    SceneObject& area = AddSafeArea(hud);

    AddSettingsButton(area, {"IGCraftHavenPanel.OnSetting", hud, &IGCraftHavenPanel::OnHome});
    AddShopButton(area, {"IGCraftHavenPanel.OpenShop", hud, &IGCraftHavenPanel::OpenShop});
    AddLeaderBoardButton(area, {"IGCraftHavenPanel.ShowLeaderBoard", hud, &IGCraftHavenPanel::ShowLeaderBoard});

    // Kept out of `moveAndSelect`, as these buttons are the way back from the top view, where that
    // group is hidden. GetIntoCar hides this group by itself through `camSetting`.
    SceneObject& cams = AddGroup(area, At(Anchor::TopRight, {-100, -140}, {180, 84}), "CamSetting");
    hud.camSetting = cams;
    AddRoundButton(cams, At(Anchor::Right, {-44, 0}, kRoundButtonSize),
                   {.text = "View", .icon = "eye", .color = Palette::Teal},
                   {"IGCraftHavenPanel.SetCamForT", hud, &IGCraftHavenPanel::SetCamForT});
    AddRoundButton(cams, At(Anchor::Left, {44, 0}, kRoundButtonSize),
                   {.text = "Top", .icon = "video", .color = Palette::Teal},
                   {"IGCraftHavenPanel.SetCamTopDown", hud, &IGCraftHavenPanel::SetCamTopDown});

    // One switch for the bag, the aim, the move buttons, the use and throw buttons and the flight
    // buttons. Anything new that is for walking only belongs below it.
    SceneObject& moveAndSelect = AddGroup(area, Stretched(), "BtnMoveAndSelect");
    hud.btnMoveAndSelect = moveAndSelect;
    ui.MoveAndSelect = moveAndSelect;
    BuildBag(hud, moveAndSelect, ui, slots);

    // The ring at the centre of the screen, drawn as an outline so that what is aimed at can be
    // seen through it.
    SceneObject& aim = AddGroup(moveAndSelect, At({0, 0}, {36, 36}), "Aim");
    Image& ring = AddPlate(aim, Stretched(), kWhite);
    ring.radius = Image::kRound;
    ring.hollow = true;
    ring.outline = 4;

    hud.btnMove = AddGroup(moveAndSelect, Stretched(), "BtnMove");
    const ButtonParts jump =
        AddJumpButton(*hud.btnMove, {"IGCraftHavenPanel.PlayerJump", hud, &IGCraftHavenPanel::PlayerJump});
    hud.btnJump = jump.object;
    const ButtonParts build = AddActionButton(*hud.btnMove, HudSpot::Action,
                                              {.text = "Place", .icon = "cube", .color = Palette::Green, .key = Key::E},
                                              {"IGCraftHavenPanel.BuildItem", hud, &IGCraftHavenPanel::BuildItem});
    hud.buildItem = build.object;
    // Hidden at first, when no piece is in hand. A press without one would do nothing anyway, as
    // IGCraftHavenPanel::BuildItem returns early.
    hud.buildItem->SetActive(false);
    const ButtonParts rotate = AddActionButton(*hud.btnMove, HudSpot::SecondAction,
                                               {.text = "Turn", .icon = "rotate-right", .color = Palette::Orange},
                                               {"IGCraftHavenPanel.RotateItem", hud, &IGCraftHavenPanel::RotateItem});
    hud.rotateItem = rotate.object;
    hud.listObject.emplace_back(hud.btnMove);
    // Listed by itself although it lies inside `btnMove`: ActiveObject(true) then shows the jump
    // button even if it had been switched off on its own.
    hud.listObject.emplace_back(hud.btnJump);

    // The use button, locked until the aim finds something; the throw takes its place while a ball is held.
    const Spot useSpot = At(Anchor::BottomRight, {-310, 290}, {116, 116});
    // The lock, the use button and the throw button share `useSpot`, so a new position has to suit
    // all three.
    Image& lock = AddCard(moveAndSelect, useSpot, Palette::Grey.WithAlpha(0.7f));
    lock.radius = Image::kRound;
    AddIcon(lock, At({0, 6}, {56, 56}), "lock");
    AddLabel(lock, At(Anchor::Bottom, {0, 2}, {140, 26}), "Use", TextStyles::Small.Sized(22));
    hud.img_LockUse = lock.Object();
    hud.btnUse =
        AddActionButton(moveAndSelect, useSpot, {.text = "Use", .icon = "hand-pointing-right", .color = Palette::Blue},
                        {"IGCraftHavenPanel.ClickItem", hud, &IGCraftHavenPanel::ClickItem})
            .object;
    hud.btnUse->SetActive(false);
    // IGCraftHavenPanel::OnUpdate sets its visibility on every update from whether a ball is held,
    // so switching it elsewhere does not last.
    hud.btnShoot =
        AddActionButton(moveAndSelect, useSpot, {.text = "Throw", .icon = "arrow-top-right", .color = Palette::Orange},
                        {"IGCraftHavenPanel.Shoot", hud, &IGCraftHavenPanel::Shoot})
            .object;
    hud.btnShoot->SetActive(false);

    // The offer for wings in return for an advert. TurnOnWing hides it and shows the flight
    // buttons in its stead.
    const ButtonParts wings = AddRoundButton(
        area, HudSpot::Offer(0), {.text = "Wings", .icon = "airplane", .color = Palette::Purple, .ad = true},
        {"IGCraftHavenPanel.UseWing", hud, &IGCraftHavenPanel::UseWing});
    hud.btnWingReward = wings.object;
    AddFlightButtons(hud, moveAndSelect);
}

/// A cell of the shop: the piece's picture and name, its price, how many are owned, and its cups.
void AddShopCell(ItemShopController& shop, UiParent grid, const RawDataItem& row) {
    // The whole card is the button, so a press anywhere on the cell picks the piece.
    Image& card = AddCard(grid, Sized(kCellSize), kWhite);
    auto& cell = card.Object().Add<Item>();
    // The cell's picture and labels are not set yet at this point, so this call cannot fill them
    // in.
    cell.SetInfo(row);
    // Marks a cell of the shop, where the slots of the bag are marked `emty`.
    cell.itemSelectType = ItemSelectType::selectItem;
    Image& window = AddPlate(card, At(Anchor::Top, {0, -64}, {152, 114}), Palette::Well);
    cell.imgPreview = AddPicture(window, Stretched(Margins::All(3)));
    SceneObject& cost = AddGroup(card, At(Anchor::Bottom, {0, 30}, {150, 36}), "Price");
    AddPicture(cost, At(Anchor::Left, {24, 0}, {34, 34}), CoinPicture());
    // The left margin of 44 clears the coin, whose right edge lies at 24 + 34 / 2 = 41.
    cell.txtGold =
        AddLabel(cost, Stretched({44, 0, 0, 2}), "", TextStyles::Label.Sized(26).Tinted(Palette::Gold), Anchor::Left);
    cell.txtQuantity = AddLabel(card, At(Anchor::TopRight, {-30, -20}, {56, 30}), "", TextStyles::Small.Sized(22));
    SceneObject& cups = AddGroup(card, At(Anchor::Bottom, {0, 64}, {96, 30}), "Cups");
    Image& pill = AddPlate(cups, Stretched(), Palette::Ink.WithAlpha(0.75f));
    pill.radius = Image::kRound;
    AddPicture(cups, At(Anchor::Left, {14, 1}, {28, 28}), CupPicture());
    // The margin follows the cup here as well: 14 + 28 / 2 = 28.
    cell.txtCup = AddLabel(cups, Stretched({28, 0, 4, 2}), "", TextStyles::Small.Sized(20));
    // The id is made from the piece's name and not its row, so it stays the same when rows of the
    // table are moved.
    MakeButton(card, {fmt::format("Item.SetItemToBuy:{}", EnumName(row.Interior)), cell, &Item::SetItemToBuy});
    shop.itemShop.emplace_back(cell);
}

// Builds the grid of pieces on the right and the preview of the chosen one on the left. At the end
// `itemSprites` gets one empty entry more than the table has rows, so with 40 rows the indices 0
// to 40 are valid.
void BuildShop(UIManager& ui, const RawDataItemData& table) {
    auto& panel = AddPopupPanel<ShopItemCraftHavenPanel>(ui, "ShopItemCraftHavenPanel", PanelOrder::Shop);
    ui.shopItemCraftHavenPanel = panel;
    // These two hold colours, in spite of their names.
    panel.imgBuyItem = Palette::Green;
    panel.imgNotEnoughtMoney = Palette::Grey;
    const PopupParts popup = AddPopup(panel, "FURNITURE", kShopSize, Palette::Green);
    SceneObject& body = popup.body;
    AddCloseButton(body, {"ShopItemCraftHavenPanel.BackShop", panel, &ShopItemCraftHavenPanel::BackShop});

    SceneObject& list = AddGroup(body, At(Anchor::Right, {-300, -10}, {560, 540}), "ItemShopController");
    auto& shop = list.Add<ItemShopController>();
    ui.itemShopController = shop;
    // The same table as the `table` argument, which BuildCraftHavenPanels reads from this pointer.
    shop.rawDataItemData = GameManager::Instance->rawDataItemData;
    ScrollView& scroll =
        AddScrollList(list, Stretched(), "ItemShopController.List", LayoutGroup::Flow::Grid, kCellSpacing);
    shop.transParent = scroll.content->Object();
    // The counts that cells store are the player's: the grid is built without storing them.
    for (const RawDataItem& row : table.rawDataItems) AddShopCell(shop, *scroll.content, row);

    SceneObject& preview = AddGroup(body, At(Anchor::Left, {170, -10}, {300, 540}), "Preview");
    Image& well = AddPlate(preview, At(Anchor::Top, {0, -130}, {280, 250}), Palette::Well);
    well.radius = 24;
    AddIcon(preview, At(Anchor::Top, {0, -110}, {110, 110}), "sofa", Palette::Grey);
    AddLabel(preview, At(Anchor::Top, {0, -200}, {260, 40}), "Pick a piece",
             TextStyles::Body.Tinted(Palette::FadedInk));
    // Drawn over the hint while a piece is chosen.
    SceneObject& chosen = AddGroup(preview, Stretched(), "ObjPreview");
    panel.objPreview = chosen;
    // Has the place, size and radius of `well`, so that it covers the sofa and the words "Pick a
    // piece", which stay active beneath. Move or resize both together.
    Image& cover = AddPlate(chosen, At(Anchor::Top, {0, -130}, {280, 250}), Palette::Well);
    cover.radius = 24;
    panel.imgPreviewItem = AddPicture(chosen, At(Anchor::Top, {0, -130}, {240, 240}));
    panel.txtName = AddLabel(chosen, At(Anchor::Top, {0, -282}, {280, 40}), "", TextStyles::Body.Sized(28));
    const ButtonParts buy =
        AddButton(chosen, At(Anchor::Bottom, {0, 160}, {260, 88}), {.text = "000", .picture = CoinPicture()},
                  {"ShopItemCraftHavenPanel.BuyItem", panel, &ShopItemCraftHavenPanel::BuyItem});
    panel.imgBuy = buy.face;
    panel.txtCoin = *buy.label;
    // Puts the chosen piece into the bag: first settles which slot takes it, then stores it, then
    // selects that slot.
    AddButton(chosen, At(Anchor::Bottom, {0, 54}, {260, 88}),
              {.text = "TO BAG", .icon = "shopping", .color = Palette::Blue},
              {"Item.SetItemIndex", panel, [&panel] {
                   if (!panel.currentItemShop) return;
                   // With no slot chosen, the first empty one takes it.
                   ItemSelectController& bag = *Game::Ui().itemSelectController;
                   // A `numberItem` of 0 means that no slot is chosen. With slots 1 and 2 filled
                   // and 3 empty, the loop sets it to 3; with a full bag it stays 0.
                   if (bag.numberItem == 0) {
                       for (Item* slot : bag.GetAllSelectItems()) {
                           if (slot->idItem == 0 || slot->interior != Interior::none) continue;
                           bag.numberItem = slot->idItem;
                           break;
                       }
                   }
                   // Noted before SetItemIndex, so that the slot selected afterwards is the one
                   // settled here, whatever that call leaves in `numberItem`.
                   const int chosen = bag.numberItem;
                   panel.currentItemShop->SetItemIndex();
                   // With a full bag and no slot chosen there is nothing to select, and the
                   // placeholder at 0 must not be picked.
                   if (Item* slot = bag.SlotOf(chosen); slot && chosen != 0) slot->GetItemIndex();
               }});
    chosen.SetActive(false);

    // The pictures are drawn as the cells are first shown.
    for (std::size_t id = 0; id <= table.rawDataItems.size(); ++id) shop.itemSprites.emplace_back();
}

} // namespace

// GameManager and its item table must exist before this is called, as both are dereferenced at
// once. The table also gives the number of bag slots. Without a touch field, `RaycastTarget` is
// left as it was.
void BuildCraftHavenPanels(UIManager& ui) {
    const RawDataItemData& table = *GameManager::Instance->rawDataItemData;
    BuildHud(ui, table.bagSlots);
    BuildShop(ui, table);
    BuildCarOverlay(ui);
    if (ui.touchField) ui.RaycastTarget = ui.touchField->Object();
}
