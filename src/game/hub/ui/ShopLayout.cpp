/*
 * Builds the shop screen once in code: a preview of the dressed figure, a stack of action
 * controls, a row of slot tabs and one scrolling grid for each slot. BuildShopPanel creates the
 * panel, then hands it to the helpers, which make the controls and store references to them in the
 * panel's fields; the button callbacks point back at the same panel. Cells are not made here but
 * registered as a template, with BuildShopCell as its recipe. The kTabs table drives both the tabs
 * and the grids, so the two cannot get out of step.
 */
#include "engine/render/Texture.h"
#include "game/hub/ShopItem.h"
#include "game/hub/ShopPanel.h"
#include "game/hub/ShopPreview.h"
#include "game/hub/ui/HubPanels.h"
#include "game/player/OutfitIcon.h"
#include "game/player/PlayerOutFit.h"
#include "game/ui/Panels.h"

namespace {

/// The shop is laid out on a page as wide as the interface's least width and as tall as the screen, in its
/// middle: the preview and its button stand in the middle of the left side, and the list fills the right
/// side from below the tabs down, so that a taller screen shows more rows.
constexpr float kPageWidth = 1280;
// Four cells and three gaps take 4 * 168 + 3 * 14 = 714 of the 764 units inside the list's
// margins; a fifth cell would not fit. Check this sum when the cell, the spacing or the list's
// width changes.
const Vec2 kCellSize{168, 196};
constexpr float kCellSpacing = 14;
// The preview spans -600 to -200 across the page and the list -156 to 620, which leaves 44 units
// between them and 20 at the page's right edge.
const Vec2 kPreviewCentre{-400, 22};
const Vec2 kPreviewSize{400, 464};
const Vec2 kActionCentre{-400, -300};
const Vec2 kActionSize{320, 92};
/// From the top of the page.
const Vec2 kTabsCentre{232, -146};
// Eight tabs and seven gaps of 10 take 774 of the row's 776 units, so another tab needs smaller
// tabs or a wider list.
const Vec2 kTabSize{88, 88};
constexpr float kListX = 232, kListWidth = 776;
/// From the top of the page, below the tabs, and from its bottom, above the banner's strip.
constexpr float kListTop = 206, kListBottom = 72;

struct TabLook {
    AccessoryType type;
    /// Of the items in the slot, the one that shows it best.
    int pictureId;
    Color color;
};
// The order here is the order of the tabs on screen. A slot without a line gets neither a tab nor
// a list.
const TabLook kTabs[] = {
    {AccessoryType::Premium, 1, Palette::Gold},  {AccessoryType::Hair, 4, Palette::Orange},
    {AccessoryType::Hat, 1, Palette::Blue},      {AccessoryType::Face, 6, Palette::Pink},
    {AccessoryType::Bag, 1, Palette::Green},     {AccessoryType::Shirt, 3, Palette::Purple},
    {AccessoryType::Trousers, 2, Palette::Teal}, {AccessoryType::Skin, 5, Palette::Red},
};

/// A small dark disc with an icon, on a cell's corner.
SceneObject& AddCornerMark(UiParent parent, std::string_view icon, Color color) {
    // The disc's place is fixed, so two marks on one cell cover each other; the lock and the check
    // rely on not being shown together.
    Image& disc = AddCard(parent, At(Anchor::TopRight, {-16, -16}, {46, 46}), color);
    disc.radius = Image::kRound;
    disc.lip = 3;
    AddIcon(disc, At({0, 2}, {30, 30}), icon);
    // The object is returned, not the image, so that the caller can switch the disc and its icon
    // on and off as one.
    return disc.Object();
}

// Works as the recipe of the cell template: it fills an empty object and leaves the texts blank
// and the item's picture unset. What differs between items is reached through the references
// stored in ShopItem.
void BuildShopCell(SceneObject& object) {
    object.Add<Rect>().Place(Anchor::Center, {}, kCellSize);
    auto& item = object.Add<ShopItem>();
    item.background = AddCard(object, Stretched(), kWhite);
    // Below the corner marks, which stay readable on a selected cell.
    item.select = AddHighlight(*item.background).Object();
    Image& window = AddPlate(*item.background, At(Anchor::Top, {0, -64}, {152, 114}), kWhite.WithAlpha(0.85f));
    item.icon = AddPicture(window, Stretched(Margins::All(3)));
    item.name = AddLabel(*item.background, At(Anchor::Bottom, {0, 60}, {160, 28}), "", TextStyles::Body.Sized(21));

    SceneObject& cups = AddGroup(*item.background, At(Anchor::TopLeft, {36, -22}, {76, 32}), "Cups");
    Image& pill = AddPlate(cups, Stretched(), Palette::Ink.WithAlpha(0.75f));
    pill.radius = Image::kRound;
    AddPicture(cups, At(Anchor::Left, {12, 1}, {30, 30}), CupPicture());
    item.cupPoint = AddLabel(cups, Stretched({26, 0, 4, 2}), "", TextStyles::Small.Sized(20));

    // The lock and the price hang under one group, so a single switch hides both when the item is
    // no longer for sale.
    SceneObject& locked = AddGroup(*item.background, Stretched(), "Locked");
    item.icon_lock = locked;
    AddCornerMark(locked, "lock", Palette::Grey);
    SceneObject& cost = AddGroup(locked, At(Anchor::Bottom, {0, 26}, {150, 36}), "Price");
    item.coin = AddPicture(cost, At(Anchor::Left, {24, 0}, {34, 34}), CoinPicture()).Object();
    item.price =
        AddLabel(cost, Stretched({44, 0, 0, 2}), "", TextStyles::Label.Sized(26).Tinted(Palette::Gold), Anchor::Left);
    // The badge sits in the middle of the price group, over the place of the coin and the number.
    // The three are stored separately so that a cell can show either a price in gold or the badge.
    Image& ad = AddCard(cost, Sized({92, 34}), Palette::Purple);
    ad.radius = Image::kRound;
    ad.lip = 3;
    AddIcon(ad, At({-24, 1}, {24, 24}), "play");
    AddLabel(ad, At({12, 1}, {44, 26}), "AD", TextStyles::Small.Sized(22));
    item.adBadge = ad.Object();

    // Takes the same place at the bottom as the price group, as an alternative to it.
    item.owned = AddLabel(*item.background, At(Anchor::Bottom, {0, 26}, {150, 30}), "OWNED",
                          TextStyles::Note.Sized(22).Tinted(Palette::FadedInk))
                     .Object();
    item.icon_using = AddCornerMark(*item.background, "check", Palette::Green);
    // The button goes on the cell's root object, so a tap anywhere on the cell selects it. The
    // callback is bound to this object's own ShopItem.
    MakeButton(object, {"ShopItem.Select", item, &ShopItem::Select});
}

// Buy, free, wear, the worn note and the hint share one spot, and the panel's fields let it choose
// which of them is seen. A new action belongs on the same spot and among those switched off at the
// start.
void AddActions(ShopPanel& panel, SceneObject& page) {
    const Spot spot = At(kActionCentre, kActionSize);
    // Room for four digits.
    const ButtonParts gold = AddButton(page, spot, {.text = "0000", .picture = CoinPicture()},
                                       {"ShopPanel.BuyGoldButton", panel, &ShopPanel::BuyGoldButton});
    panel.btnBuyGold = gold.button;
    panel.txGold = *gold.label;
    panel.btnBuyReward = AddButton(page, spot, {.text = "FREE", .icon = "play", .color = Palette::Purple, .ad = true},
                                   {"ShopPanel.BuyRewardButton", panel, &ShopPanel::BuyRewardButton})
                             .button;
    panel.btnEquip = AddButton(page, spot, {.text = "WEAR", .icon = "hanger", .color = Palette::Blue},
                               {"ShopPanel.OnEquip", panel, &ShopPanel::OnEquip})
                         .button;
    // The buttons are made active and would lie on top of each other, so they start switched off.
    for (const Ref<Button>& button : {panel.btnBuyGold, panel.btnBuyReward, panel.btnEquip})
        button->Object().SetActive(false);

    Image& worn = AddPlate(page, spot, Palette::Smoke);
    worn.radius = Image::kRound;
    AddIcon(worn, At({-82, 2}, {44, 44}), "check", Palette::Green);
    AddLabel(worn, At({28, 2}, {190, 50}), "WEARING", TextStyles::Label);
    panel.wornNote = worn.Object();
    panel.hint = AddLabel(page, spot, "Tap an item to try it on!", TextStyles::Label.Sized(28)).Object();
    // The note is centred 64 above the buttons and fills -251 to -221, between the button's top at
    // -254 and the preview's bottom at -210.
    panel.goldNote = AddLabel(page, At(kActionCentre + Vec2{0, 64}, {kActionSize.x, 30}), "Not enough gold",
                              TextStyles::Small.Tinted(Palette::Red))
                         .Object();
}

void AddPreview(ShopPanel& panel, SceneObject& page, SceneObject& root) {
    Image& card = AddCard(page, At(kPreviewCentre, kPreviewSize), Palette::Paper);
    card.bottomColor = Palette::Well;
    // The card loses 8 units on each side, so the target is 384 by 448, the same size as the
    // picture that shows it. Keep the 16 here at twice the margin below, or the figure is
    // stretched.
    const Vec2 pixels = kPreviewSize - 16.0f;
    Image& view = AddPicture(card, Stretched(Margins::All(8)), Texture::Target(int(pixels.x), int(pixels.y)));
    // The figure is built under the scene's root, not under the page, and is drawn into the
    // picture's texture. The texture must therefore exist first, and the turner below needs the
    // finished preview.
    panel.playerPreview = BuildShopPreview(root, view.texture);

    Control& area = AddTouchArea(view, Stretched(), "ShopPreviewTurner");
    area.Object().Add<ShopPreviewTurner>().figure = panel.playerPreview->playerOutFit->Object();
    AddIcon(card, At(Anchor::BottomRight, {-38, 36}, {48, 48}), "rotate-3d", Palette::Grey);
    panel.txName = AddLabel(card, At(Anchor::Top, {0, -40}, {360, 56}), "", TextStyles::Title.Sized(42));

    // Starts hidden, laid over the lower part of the preview.
    SceneObject& cheer = AddGroup(card, At({0, -120}, {300, 140}), "CupFake").SetActive(false);
    AddPicture(cheer, At({-64, 0}, {120, 120}), CupPicture());
    panel.cupFakeText = AddLabel(cheer, At({70, 0}, {160, 100}), "", TextStyles::Huge.Sized(80), Anchor::Left);
    panel.cupFake = cheer;
}

void AddTabs(ShopPanel& panel, SceneObject& page) {
    LayoutGroup& row = AddRow(page, At(Anchor::Top, kTabsCentre, {kListWidth, kTabSize.y}), 10);
    auto& bar = row.Object().Add<ShopToggleGroup>();
    bar._shopPanel = panel;
    // Anchored to the page's bottom and top, so the size's height is added to the page's: 206 + 72
    // = 278 is taken away. The offset of -67 moves the middle down, which puts the top edge 206
    // below the page's top and the bottom edge 72 above its bottom.
    const Spot list{
        {0.5f, 0}, {0.5f, 1}, {kListX, (kListBottom - kListTop) / 2}, {kListWidth, -(kListTop + kListBottom)}};
    Image& sheet = AddCard(page, list, Palette::Paper);
    sheet.bottomColor = Palette::Well;
    for (const TabLook& look : kTabs) {
        const std::string name(EnumName(look.type));
        Toggle& tab =
            AddTab(row, Sized(kTabSize), {.picture = OutfitIcon(look.type, look.pictureId), .color = look.color},
                   look.type == AccessoryType::Premium, "ShopToggleGroup.OnChangeToggle:" + name);
        // The toggle and the list made below are filed under the same slot type, which is what
        // links a tab to its grid.
        bar._toggles.push_back({look.type, tab, tab.offMark, tab.onMark});
        // The lists lie on top of each other in the one sheet, so switching tabs means switching
        // lists. The slot's name keeps their ids apart.
        ScrollView& list = AddScrollList(sheet, Stretched(Margins::All(6)), "ShopPanel.List:" + name,
                                         LayoutGroup::Flow::Grid, kCellSpacing);
        panel.shopItems[look.type].scrollRect = list;
    }
}

} // namespace

void BuildShopPanel(UIManager& ui, SceneObject& root) {
    auto& panel = AddScreenPanel<ShopPanel>(ui, "ShopPanel", PanelOrder::Shop);
    ui.ShopPanel = panel;
    panel._shopItemTemplate = ObjectTemplate("ShopItem", BuildShopCell);
    AddBackdrop(panel, Color::Hex(0x8FD3FF), Color::Hex(0xC7A6FF));

    // Fixed in width and stretched in height: both anchors stand at the middle across, and at the
    // bottom and top edges down the screen.
    SceneObject& page = AddGroup(panel, {{0.5f, 0}, {0.5f, 1}, {}, {kPageWidth, 0}}, "Page");
    AddPreview(panel, page, root);
    AddActions(panel, page);
    AddTabs(panel, page);

    // The title, counter and close button hang on the safe area's edges instead of the page, so
    // they follow the screen's corners on wide screens.
    SceneObject& edges = AddSafeArea(panel);
    AddRibbon(edges, At(Anchor::Top, {0, -54}, {380, 84}), "OUTFITS", Palette::Pink);
    panel.totalCup = AddCounter(edges, At(Anchor::TopRight, {-232, -52}, {200, 52}), CupPicture(), "0/0");
    AddRoundButton(edges, At(Anchor::TopRight, {-60, -52}, {84, 84}),
                   {.icon = "close", .color = Palette::Red, .key = Key::Escape},
                   {"ShopPanel.BackButton", panel, &ShopPanel::BackButton});
}
