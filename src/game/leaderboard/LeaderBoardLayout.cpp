/*
 * Builds the leaderboard's two views, one that stands beside the win panel and one that opens as a
 * popup, together with the manager that supplies their rows. FillItem lays out a single row, and
 * AddItem wraps it in a template so that rows can be cloned. BuildLeaderBoard stores the views,
 * lists and template in the panel, and links panel and manager to each other. The manager also
 * gets both views, since it looks at which one is active to decide what to refresh.
 */
#include "engine/scene/ObjectTemplate.h"
#include "game/leaderboard/LeaderBoardPanel.h"
#include "game/manager/UIManager.h"
#include "game/ui/Panels.h"

namespace {

// The list beside the win panel is 500 - 64 - 20 = 416 high, which holds five rows: 5 * 72 + 4 * 8
// = 392.
constexpr float kRowHeight = 72;
constexpr float kRowSpacing = 8;
constexpr Vec2 kMedalSize{50, 50};
constexpr float kListMargin = 20;
/// The popup's ribbon covers this much of its top.
constexpr float kRibbonRoom = 64;
const Vec2 kBesideWinSize{460, 500};
/// To the right of the win panel.
const Vec2 kBesideWinCentre{330, -30};
const Vec2 kPopupSize{620, 560};
/// Low enough to keep clear of the counters.
const Vec2 kPopupCentre{0, -24};

constexpr Color kSilver = Color::Hex(0xC9D6EA);
constexpr Color kBronze = Color::Hex(0xE39A5B);

SceneObject& AddMedal(SceneObject& row, int place, Color color) {
    SceneObject& medal = AddGroup(row, At(Anchor::Left, {38, 2}, kMedalSize), fmt::format("Rank{}Image", place));
    // The two ribbon tails mirror each other: side gives both the offset from the middle and the
    // direction of the tilt. They are added before the disc so that it covers their upper ends.
    for (const float side : {-1.0f, 1.0f}) {
        Image& tail =
            AddCard(medal, At(Anchor::Bottom, {side * 11, -2}, {18, 30}), place == 1 ? Palette::Red : Palette::Blue);
        tail.radius = 4;
        tail.lip = 0;
        tail.Object().SetLocalEuler({0, 0, side * 18});
    }
    Image& disc = AddCard(medal, Stretched(), color);
    disc.radius = Image::kRound;
    disc.bottomColor = color.Darker(0.18f);
    disc.lip = 4;
    AddLabel(disc, Stretched({0, 4, 0, 8}), std::to_string(place), TextStyles::Label.Sized(30));
    return medal;
}

/// Fills an object with a Rect as one row.
LeaderBoardItem& FillItem(SceneObject& row) {
    auto& item = row.Add<LeaderBoardItem>();
    item.rect = row.Get<Rect>();

    Image& card = AddCard(row, Stretched(), kWhite);
    card.bottomColor = Palette::Well.Lighter(0.4f);
    card.radius = 18;
    card.lip = 5;
    // The gold card, frame and badge form one group laid over the white card, so one switch marks
    // the row as the player's. The texts come later and stay on top of it.
    SceneObject& mine = AddGroup(row, Stretched(), "PlayerIndicator");
    Image& gold = AddCard(mine, Stretched(), Palette::Gold.Lighter(0.35f));
    gold.bottomColor = Palette::Gold;
    gold.radius = 18;
    gold.lip = 5;
    // Inside the row, where the list's edge cannot cut it off.
    Image& frame = AddPlate(gold, Stretched(), Palette::Orange);
    frame.hollow = true;
    frame.outline = 5;
    frame.radius = 18;
    Image& badge = AddCard(mine, At(Anchor::Left, {102, 1}, {48, 40}), Palette::Blue);
    badge.radius = 12;
    badge.lip = 3;
    AddIcon(badge, Stretched(Margins::All(5)), "account");
    item.playerIndicator = mine;

    // The number and the three medals stand on the same spot: a row is meant to show a medal for
    // the first three places and the number for the rest.
    item.rankText = AddLabel(row, At(Anchor::Left, {38, 2}, {66, 46}), "", TextStyles::Label.Sized(30));
    item.Rank1Image = AddMedal(row, 1, Palette::Gold);
    item.Rank2Image = AddMedal(row, 2, kSilver);
    item.Rank3Image = AddMedal(row, 3, kBronze);

    // Shares its place with the player's badge.
    Image& flag = AddPicture(row, At(Anchor::Left, {102, 1}, {52, 40}));
    flag.fit = Image::Fit::Cover;
    flag.radius = 8;
    flag.outline = 3;
    flag.outlineColor = Palette::Ink;
    item.nationImage = flag;
    // The margins clear the flag, which ends at 128, and the cup counter, which begins 132 from
    // the right edge. A row 404 wide leaves 126 units for the name.
    item.nameText = AddLabel(row, Stretched({138, 10, 140, 12}), "", TextStyles::Body.Sized(28), Anchor::Left);
    item.nameText->wrap = false;

    Image& pot = AddPlate(row, At(Anchor::Right, {-70, 0}, {124, 48}), Palette::Ink.WithAlpha(0.12f));
    pot.radius = Image::kRound;
    AddPicture(pot, At(Anchor::Left, {19, 2}, {38, 38}), CupPicture());
    item.cupPointText = AddLabel(pot, Stretched({44, 4, 12, 6}), "", TextStyles::Label.Sized(26), Anchor::Right);
    return item;
}

/// A row that can be cloned, as wide as the first view's list.
LeaderBoardItem& AddItem(SceneObject& parent, const Spot& spot) {
    // The spot is captured by value because callers pass a temporary, and the recipe must not hold
    // a reference to it.
    const ObjectTemplate recipe("LeaderBoardItem", [spot](SceneObject& row) {
        // Place sets a single anchor point; anchorMax is set afterwards so that a stretched spot
        // keeps its second anchor.
        row.Add<Rect>().Place(spot.anchorMin, spot.offset, spot.size).anchorMax = spot.anchorMax;
        FillItem(row);
    });
    return recipe.Instantiate(&parent).Get<LeaderBoardItem>();
}

ScrollView& AddList(SceneObject& body, Margins margins, std::string id) {
    ScrollView& list = AddScrollList(body, Stretched(margins), std::move(id), LayoutGroup::Flow::Column, kRowSpacing);
    // Rows gather at the top, so a short list leaves its free space below.
    list.content->Object().Get<LayoutGroup>().alignment = Anchor::Top;
    return list;
}

} // namespace

void BuildLeaderBoard(UIManager& ui, SceneObject& root) {
    auto& panel = AddPopupPanel<LeaderBoardPanel>(ui, "LeaderBoardPanel", PanelOrder::LeaderBoard);
    ui.LeaderBoardPanel = panel;
    auto& manager = root.AddChild("LeaderBoardManager").Add<LeaderBoardManager>();
    panel.leaderboardManager = manager;
    manager.leaderboardPanel = panel;

    // 460 - 40 - 16 = 404: the list is 420 wide, and a row keeps 8 units free on either side.
    const float rowWidth = kBesideWinSize.x - 2 * kListMargin - 2 * kRowSpacing;
    // The shelf is switched off rather than the template row itself, so the row stays out of sight
    // without carrying an inactive flag of its own.
    SceneObject& shelf = AddGroup(panel, Stretched(), "Templates").SetActive(false);
    panel.itemTemplate = AddItem(shelf, Sized({rowWidth, kRowHeight}));

    // Beside the win panel: the list sizes its content itself, and the player climbs over it.
    SceneObject& beside = AddGroup(panel, At(kBesideWinCentre, kBesideWinSize), "LeaderboardPanel1");
    SceneObject& sheet = AddPopup(beside, "RANKING", kBesideWinSize, Palette::Orange).body;
    const Margins margins{kListMargin, kRibbonRoom, kListMargin, kListMargin};
    ScrollView& list = AddList(sheet, margins, "LeaderBoardPanel.scrollRect");
    panel.scrollRect = list;
    panel.itemsContainer = list.content;
    panel.grid = list.content->Object().Get<LayoutGroup>();
    panel.grid->fitsContent = false;
    // This row is a child of the sheet, not of the list's content, so it stays put while the list
    // scrolls. Its centre is 20 + 36 = 56 above the sheet's bottom, which lines its lower edge up
    // with the list's.
    panel.externalPlayerItem =
        AddItem(sheet, At(Anchor::Bottom, {0, kListMargin + kRowHeight / 2}, {rowWidth, kRowHeight}));
    panel.externalPlayerItem->Object().SetActive(false);
    panel.leaderboardPanel1 = beside;

    SceneObject& popup = AddGroup(panel, At(kPopupCentre, kPopupSize), "LeaderboardPanel2");
    SceneObject& body = AddPopup(popup, "RANKING", kPopupSize, Palette::Orange).body;
    panel.xbutton = AddCloseButton(body, {"LeaderBoardPanel.Hide", panel, &LeaderBoardPanel::Hide}).object;
    // The popup's margins are a little wider, which leaves a list of 572 by 464. Its content keeps
    // the layout group's own sizing, unlike the first list's.
    ScrollView& list2 = AddList(body, {kListMargin + 4, kRibbonRoom + 8, kListMargin + 4, kListMargin + 4},
                                "LeaderBoardPanel.scrollRect2");
    panel.scrollRect2 = list2;
    panel.itemsContainer2 = list2.content;
    panel.grid2 = list2.content->Object().Get<LayoutGroup>();
    panel.leaderboardPanel2 = popup;

    manager.leaderboardPanel1 = beside;
    manager.leaderboardPanel2 = popup;
}
