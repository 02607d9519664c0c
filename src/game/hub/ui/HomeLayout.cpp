#include "engine/base/Content.h"
#include "engine/particles/FlyBurst.h"
#include "game/hub/Bars.h"
#include "game/hub/HomePanel.h"
#include "game/hub/RewardFlyController.h"
#include "game/hub/ui/HubPanels.h"
#include "game/manager/ModeFlow.h"
#include "game/manager/UIManager.h"
#include "game/ui/AdClearance.h"
#include "game/ui/Hud.h"
#include "game/ui/Panels.h"

namespace {

constexpr int kCardsInARow = 4;
/// As laid out on the design's screen; a taller one makes them taller.
const Vec2 kCardSize{212, 272};
const Vec2 kCardPitch{224, 288};
/// Of each unit that the screen is taller than the design, each card takes this much; the rest goes round
/// the cards, above and below.
constexpr float kCardGrowth = 0.24f;
/// Of what a card grows, its caption takes this share and its picture the rest, which shows a little less
/// of the picture's sides.
constexpr float kCaptionGrowth = 1.0f / 3;
constexpr float kCaptionHeight = 96;
constexpr float kWindowInset = 10;
/// The cards stand between the logo and, so that a banner along the bottom leaves them alone, its strip.
constexpr float kCardsTop = 102, kCardsBottom = 58;
constexpr float kCardsX = 164;

/// On the design's screen, the first card's centre lies this far from the middle of the cards.
const Vec2 kFirstCardOffset{-kCardPitch.x * (kCardsInARow - 1) / 2, kCardPitch.y / 2};

/// The cards' place, as tall as the screen allows.
Spot CardsSpot() {
    const float width = kCardPitch.x * (kCardsInARow - 1) + kCardSize.x;
    return {{0.5f, 0}, {0.5f, 1}, {kCardsX, (kCardsBottom - kCardsTop) / 2}, {width, -(kCardsTop + kCardsBottom)}};
}

/// A card of the upper or the lower row, which grows with the cards' height away from the other row.
Spot CardSpot(int index) {
    const float designHeight = Canvas::kDesignSize.y - kCardsTop - kCardsBottom;
    const float gap = kCardPitch.y - kCardSize.y;
    const float x = kFirstCardOffset.x + kCardPitch.x * float(index % kCardsInARow);
    // Its outer edge lies `reach` beyond the middle's share of kCardGrowth.
    const float reach = kCardSize.y + gap / 2 - kCardGrowth * designHeight;
    const float centre = (gap / 2 + reach) / 2, stretch = reach - gap / 2;
    if (index / kCardsInARow == 0)
        return {{0.5f, 0.5f}, {0.5f, 0.5f + kCardGrowth}, {x, centre}, {kCardSize.x, stretch}};
    return {{0.5f, 0.5f - kCardGrowth}, {0.5f, 0.5f}, {x, -centre}, {kCardSize.x, stretch}};
}

HomeItem& AddModeCard(SceneObject& parent, int index, const HomeInfo& info, std::string_view standInIcon) {
    Image& card = AddCard(parent, CardSpot(index), info.color);
    auto& item = card.Object().Add<HomeItem>();
    item._homeInfo = info;

    // The caption's top, at kCaptionHeight on a card of the design's size, follows its share of the growth.
    const float captionTop = kCaptionHeight - kCaptionGrowth * kCardSize.y;
    const Spot windowSpot{
        {0.5f, kCaptionGrowth}, {0.5f, 1}, {0, (captionTop - kWindowInset) / 2}, {192, -kWindowInset - captionTop}};
    Image& window = AddPlate(card, windowSpot, info.icon ? kWhite : info.color.Lighter(0.55f));
    window.texture = info.icon;
    window.fit = Image::Fit::Cover;
    if (!info.icon) AddIcon(window, Sized({96, 96}), standInIcon);
    SceneObject& caption =
        AddGroup(card, {{0, 0}, {1, kCaptionGrowth}, {0, captionTop / 2}, {0, captionTop}}, "Caption");
    AddLabel(caption, At({0.5f, 74 / kCaptionHeight}, {}, {196, 40}), info.name, TextStyles::Label.Sized(29));
    AddLabel(caption, At({0.5f, 37 / kCaptionHeight}, {}, {192, 34}), info.description, TextStyles::Small.Sized(18));

    const bool isOffered = Modes::IsOffered(info.gameType);
    if (!isOffered) {
        Image& tag = AddCard(card, At(Anchor::TopRight, {-40, -22}, {104, 42}), Palette::Gold);
        tag.Object().SetLocalEuler({0, 0, -8});
        AddLabel(tag, Stretched(), "SOON", TextStyles::Small);
    }
    const std::string id =
        fmt::format("HomeItem.{}:{}", isOffered ? "OnSelect" : "CommingSoon", EnumName(info.gameType));
    MakeButton(card, {id, item, isOffered ? &HomeItem::OnSelect : &HomeItem::CommingSoon}).squash = 0.95f;
    return item;
}

BarPanel& AddGoldBar(UIManager& ui, std::string name, bool shown) {
    auto& bar = AddHudPanel<BarPanel>(ui, std::move(name), PanelOrder::Counters);
    bar.uiPanel->startHidden = !shown;
    Text& gold = AddCounter(AddSafeArea(bar), At(Anchor::TopLeft, {126, -46}, kCounterSize), CoinPicture());
    bar.txGold = gold;
    bar.icon = AddGroup(*gold.Object().Parent(), At(Anchor::Left, {14, 0}, {1, 1}));
    AdClearance::KeepOff(gold.Object().Parent()->Get<Rect>());
    return bar;
}

FlyBurst& AddBurst(SceneObject& layer, TexturePtr picture, const SceneObject& target) {
    auto& burst = AddGroup(layer, Stretched(), "Burst").Add<FlyBurst>();
    burst.picture = std::move(picture);
    burst.target = target.Get<Rect>();
    return burst;
}

} // namespace

void AddLogo(SceneObject& parent, float height) {
    constexpr std::string_view kName = "Blockabout";
    constexpr Color kColors[] = {Palette::Red, Palette::Orange, Palette::Gold, Palette::Green, Palette::Blue};
    for (int i = 0; i < int(kName.size()); ++i) {
        const float side = i % 2 == 0 ? 1 : -1;
        const Vec2 centre{(float(i) - 4.5f) * height * 0.8f, side * height * 0.05f};
        Image& block = AddCard(parent, At(centre, Vec2{0.8f, 1} * height), kColors[i % std::size(kColors)]);
        block.radius = height * 0.18f;
        block.lip = height * 0.09f;
        block.Object().SetLocalEuler({0, 0, side * 4});
        AddLabel(block, At({0, height * 0.05f}, Vec2{height}), std::string(1, char(std::toupper(kName[i]))),
                 TextStyles::Title.Sized(height * 0.7f));
    }
}

void BuildHomePanel(UIManager& ui) {
    auto& home = AddHudPanel<HomePanel>(ui, "HomePanel", PanelOrder::Home);
    ui.HomePanel = home;
    SceneObject& edges = AddSafeArea(home);
    AddLogo(AddGroup(edges, At(Anchor::Top, {130, -50}, {1, 1})), 62);
    AddSettingsButton(edges, {"HomePanel.OnSetting", home, &HomePanel::OnSetting});

    home.shopButtonGroup =
        AddButton(home, At({-466, -192}, {290, 84}), {.text = "OUTFITS", .icon = "tshirt-crew", .color = Palette::Pink},
                  {"HomePanel.OnShop", home, &HomePanel::OnShop})
            .object;
    home.buttonGroup =
        AddButton(home, At({-466, -280}, {290, 72}), {.text = "RANKING", .icon = "trophy", .color = Palette::Orange},
                  {"HomePanel.OnLeaderBoard", home, &HomePanel::OnLeaderBoard})
            .object;

    SceneObject& cards = AddGroup(home, CardsSpot(), "Cards");
    for (const auto& [mode, row] : ContentNode::Load("tables/cards.json").Members()) {
        const GameType type = row.Named<GameType>(mode);
        HomeInfo& info = home._homeInfos[type];
        info = {.gameType = type,
                .name = row["name"].As<std::string>(),
                .description = row["description"].As<std::string>(),
                .icon = Modes::Of(type).CardPicture(),
                .color = row["color"].As<Color>(),
                .animationDelay = 0.04f};
        info.homeItem = AddModeCard(cards, int(home._homeItems.size()), info, row["icon"].As<std::string>());
        info.homeItem->_homePanel = home;
        home._homeItems.push_back(info.homeItem);
    }
}

void BuildCounters(UIManager& ui) {
    ui.BarPanel = AddGoldBar(ui, "BarPanel", true);
    ui.BarCraftHavenPanel = AddGoldBar(ui, "BarCraftHavenPanel", false);

    SceneObject& rankLayer = AddCanvasLayer(ui, "CupPanel", PanelOrder::Counters);
    Text& rank =
        AddCounter(AddSafeArea(rankLayer), At(Anchor::TopLeft, {324, -46}, {160, kCounterSize.y}), CupPicture());
    rankLayer.Add<CupPanel>().txGold = rank;
    AdClearance::KeepOff(rank.Object().Parent()->Get<Rect>());

    SceneObject& air = AddCanvasLayer(ui, "RewardFlyController", PanelOrder::Rewards);
    air.Add<RewardFlyController>();
    ui.coinFlyBurst = AddBurst(air, CoinPicture(), *ui.BarPanel->icon);
    ui.coinFlyBurstHaven = AddBurst(air, CoinPicture(), *ui.BarCraftHavenPanel->icon);
    ui.cupFlyBurst = AddBurst(air, CupPicture(), AddGroup(*rank.Object().Parent(), At(Anchor::Left, {14, 0}, {1, 1})));
}
