/*
 * Builds the popups that end or interrupt a round, and the notice that announces an ad break. Each
 * builder links its panel in the UIManager, lays out the widgets, and stores in the panel those
 * that it has to change later. The buttons carry an id and a call into their panel, so no rule of
 * the game is decided here. The win panel is placed in relation to the leaderboard, which
 * therefore has to be built before BuildRoundPanels runs.
 */
#include "engine/tween/TweenAnimation.h"
#include "game/hub/AdsBreakPanel.h"
#include "game/hub/LosePanel.h"
#include "game/hub/RatingPanel.h"
#include "game/hub/RevivePanel.h"
#include "game/hub/WinPanel.h"
#include "game/hub/ui/HubPanels.h"
#include "game/leaderboard/LeaderBoardPanel.h"
#include "game/manager/UIManager.h"
#include "game/ui/AdClearance.h"
#include "game/ui/Panels.h"

namespace {

constexpr int kStars = 5;

// A full turn ends where it began, and the linear ease keeps the speed even, so the endless loop
// shows no seam. It makes about 26 degrees a second.
void AddRays(UiParent parent, const Spot& spot, Color color) {
    Image& rays = AddPicture(parent, spot, RaysPicture());
    rays.color = color;
    rays.Object().Add<TweenAnimation>(TweenAnimation::Settings{.kind = TweenAnimation::Kind::Rotate,
                                                               .to = {0, 0, -360},
                                                               .seconds = 14,
                                                               .ease = Ease::Linear,
                                                               .loops = Tween::kForever,
                                                               .autoPlay = true});
}

// Below the ribbon, whose ends reach out over the corners.
void AddHomeButton(SceneObject& body, Tap tap) {
    AddRoundButton(body, At(Anchor::TopLeft, {56, -100}, kRoundButtonSize), {.icon = "home", .color = Palette::Orange},
                   tap);
}

// The leaderboard stands to the right of it.
void BuildWinPanel(UIManager& ui) {
    auto& panel = AddPopupPanel<WinPanel>(ui, "WinPanel", PanelOrder::RoundEnd);
    ui.WinPanel = panel;
    // The popup is centred in a group of its own size, so moving the group moves all of it. It
    // spans -510 to 50 across, which leaves the right side to the leaderboard.
    SceneObject& body =
        AddPopup(AddGroup(panel, At({-230, -30}, {560, 500})), "YOU WIN!", {560, 500}, Palette::Gold).body;
    AddHomeButton(body, {"WinPanel.OnHome", panel, &WinPanel::OnHome});
    // Reads the leaderboard through the manager, so that link must be set by now. It ties the
    // popup's clearance to the panel beside it.
    body.Get<AdClearance>().KeepWith(*ui.LeaderBoardPanel->leaderboardPanel1);
    AddRays(body, At({-60, 84}, {240, 240}), Palette::Gold);
    AddPicture(body, At({-60, 84}, {130, 130}), CoinPicture());
    // Left-aligned, so the sum starts at 25, just past the coin's edge at 5, however many digits
    // it has. WinPanel::SetInfo fills it in.
    panel.txtWinGold = AddLabel(body, At({150, 84}, {250, 100}), "", TextStyles::Huge.Sized(80), Anchor::Left);

    // The button gets no text of its own, because its face is put together from three parts: the
    // word from -185 to -15, the coin from -2 to 50 and the sum from 58 to 194, all within the
    // half width of 210.
    SceneObject& twice =
        AddButton(body, At(Anchor::Bottom, {0, 160}, {420, 96}), {.color = Palette::Purple, .ad = true},
                  {"WinPanel.XRewardButton", panel, &WinPanel::XRewardButton})
            .object;
    AddLabel(twice, At({-100, 4}, {170, 60}), "DOUBLE");
    AddPicture(twice, At({24, 4}, {52, 52}), CoinPicture());
    panel.txtX2Reward =
        AddLabel(twice, At({126, 4}, {136, 60}), "", TextStyles::Label.Tinted(Palette::Gold), Anchor::Left);
    // Enter takes the plain reward, while the doubled one is given no key. The two buttons stand
    // 12 units apart, this one reaching up to 100 and the other starting at 112.
    AddButton(body, At(Anchor::Bottom, {0, 62}, {320, 76}), {.text = "COLLECT", .key = Key::Enter},
              {"WinPanel.NoThankButton", panel, &WinPanel::NoThankButton});
}

void BuildLosePanel(UIManager& ui) {
    auto& panel = AddPopupPanel<LosePanel>(ui, "LosePanel", PanelOrder::RoundEnd);
    ui.LosePanel = panel;
    SceneObject& body = AddPopup(panel, "OH NO!", {620, 420}, Palette::Red).body;
    AddHomeButton(body, {"LosePanel.SettingButton", panel, &LosePanel::SettingButton});
    AddIcon(body, At({0, 70}, {140, 140}), "emoticon-sad", Palette::Gold);
    AddLabel(body, At({0, -36}, {520, 44}), "So close! Have another go.", TextStyles::Body);
    // The row places its buttons, so they are given only a size. Together they take 520 of its 580
    // units, which leaves 60 for the space between and around them.
    LayoutGroup& row = AddRow(body, At(Anchor::Bottom, {0, 78}, {580, 96}));
    AddButton(row, Sized({260, 88}), {.text = "RETRY", .icon = "refresh", .key = Key::Enter},
              {"LosePanel.RetryButton", panel, &LosePanel::RetryButton});
    // The panel keeps the whole button, not just its label, so that it can act on SKIP apart from
    // RETRY.
    panel.btnSkip = AddButton(row, Sized({260, 88}), {.text = "SKIP", .icon = "skip-next", .color = Palette::Blue},
                              {"LosePanel.SkipButton", panel, &LosePanel::SkipButton})
                        .object;
}

void BuildRevivePanel(UIManager& ui) {
    auto& panel = AddPopupPanel<RevivePanel>(ui, "RevivePanel", PanelOrder::RoundEnd);
    ui.RevivePanel = panel;
    SceneObject& body = AddPopup(panel, "REVIVE?", {640, 440}, Palette::Pink).body;
    AddHomeButton(body, {"RevivePanel.SettingButton", panel, &RevivePanel::SettingButton});
    AddRays(body, At({0, 72}, {210, 210}), Palette::Pink);
    AddIcon(body, At({0, 72}, {130, 130}), "heart", Palette::Red);
    AddLabel(body, At({0, -48}, {560, 44}), "Come back with full health and a shield!", TextStyles::Body);
    // Neither choice is given a key here, while on the lose panel Enter retries.
    AddButton(body, At(Anchor::Bottom, {-148, 78}, kButtonSize), {.text = "START OVER", .color = Palette::Grey},
              {"RevivePanel.NoThankButton", panel, &RevivePanel::NoThankButton});
    AddButton(body, At(Anchor::Bottom, {148, 78}, kButtonSize),
              {.text = "REVIVE", .color = Palette::Purple, .ad = true},
              {"RevivePanel.ReviveButton", panel, &RevivePanel::ReviveButton});
}

// Play goes on behind it, so it takes no touches, and a popup that opens meanwhile covers it. It hangs
// below the bars that the modes put along the top and above the world's middle, where none of them has
// a control.
void BuildAdsBreakPanel(UIManager& ui) {
    auto& panel = AddHudPanel<AdsBreakPanel>(ui, "AdsBreakPanel", PanelOrder::PlayNotices);
    ui.AdsBreakPanel = panel;
    // Covers the strip from 194 to 306 units below the top of the safe area.
    Image& card = AddCard(AddSafeArea(panel), At(Anchor::Top, {0, -250}, {300, 112}), Palette::Paper);
    AddIcon(card, At(Anchor::Left, {46, 0}, {60, 60}), "television", Palette::Purple);
    // Both lines start empty, for the panel to fill in.
    panel.txtAdsBreakTime = AddLabel(card, At({36, 24}, {220, 46}), "", TextStyles::Body.Sized(38));
    panel.txtAdsBreakReward = AddLabel(card, At({36, -20}, {220, 36}), "", TextStyles::Body.Sized(28));
}

// The stars are the answer: any of them rates the game in the store, where the player picks how many. The
// one other way out is a plain "not now".
void BuildRatingPanel(UIManager& ui) {
    auto& panel = AddPopupPanel<RatingPanel>(ui, "RatingPanel", PanelOrder::Rating);
    ui.RatingPanel = panel;
    SceneObject& body = AddPopup(panel, "HAVING FUN?", {660, 420}, Palette::Orange).body;
    AddLabel(body, At({0, 106}, {580, 50}), "Tap a star to rate Blockabout!", TextStyles::Body);
    for (int i = 0; i < kStars; ++i) {
        // Whole-number division makes the middle star number 2, so the centres are -216, -108, 0,
        // 108 and 216, with gaps of 8. An even count would stand off centre.
        Icon& star = AddIcon(body, At({float(i - kStars / 2) * 108, 10}, {100, 100}), "star", Palette::Well);
        // The star's number goes into the id alone; the call is the same for all five. Capturing
        // the reference is sound after this function returns, since it refers to the panel itself
        // and not to a local.
        MakeButton(star, {fmt::format("RatingPanel.btRate:true:{}", i + 1), panel, [&panel] { panel.btRate(true); }});
        // A gold star covers each dark one, and its object is kept from left to right, so stars[0]
        // is the leftmost and each can be lit by itself.
        panel.stars.emplace_back(AddIcon(star, Stretched(), "star", Palette::Gold).Object());
    }
    AddButton(body, At(Anchor::Bottom, {0, 74}, kButtonSize),
              {.text = "NOT NOW", .color = Palette::Grey, .key = Key::Escape},
              {"RatingPanel.btRate:false", panel, [&panel] { panel.btRate(false); }});
}

} // namespace

// These may run in any order among themselves, as none reads a panel that another one links.
void BuildRoundPanels(UIManager& ui) {
    BuildWinPanel(ui);
    BuildLosePanel(ui);
    BuildRevivePanel(ui);
    BuildAdsBreakPanel(ui);
    BuildRatingPanel(ui);
}
