/*
 * Builds the round's HUD as a tree of scene objects and leaves references to the parts that change
 * later in the panel and its scoreboard control. The scoreboard has its own helper, while the
 * signs, buttons and boosters are added straight onto the safe area. After building, the panel's
 * methods work only through these references and never search the tree.
 */
#include "game/ui/Hud.h"
#include "game/ui/Panels.h"
#include "modes/toilet_war/ui/ToiletWarPanel.h"

namespace {

/// Blue for our side, red for theirs, and the clock between them.
void AddScoreboard(SceneObject& hud, ToiletWarPanel& panel) {
    SceneObject& board = AddGroup(hud, HudSpot::Status, "Scoreboard");
    auto& scoreboard = board.Add<TWScoreboardControl>();
    // ToiletWarPanel::SetInfo reaches the counts through this link, so it must be set before the
    // panel is first shown.
    panel.scoreboardControl = scoreboard;

    // Builds one side around x and returns only the count, the one part that changes later. With x
    // = -165 the icon lands at -199 and the count at -143.
    auto side = [&board](float x, std::string_view icon, Color color) -> Text& {
        AddPlate(board, At({x, 0}, {130, 56}), color);
        AddIcon(board, At({x - 34, 0}, {44, 44}), icon);
        return AddLabel(board, At({x + 22, 0}, {64, 52}), "0", TextStyles::Title.Sized(40));
    };
    scoreboard.txtHumanLive = side(-165, "account-multiple", Palette::Blue);
    scoreboard.txtZombieLive = side(165, "emoticon-devil", Palette::Red);
    AddPlate(board, At({0, 0}, {170, 60}), Palette::Smoke);
    AddIcon(board, At({-56, 0}, {36, 36}), "timer", Palette::Gold);
    // The starting text has the same shape as UpdateTime writes, and stands until its first call.
    scoreboard.txtTime = AddLabel(board, At({16, 0}, {110, 56}), "02:00", TextStyles::Title.Sized(40));
    panel.txtLevel = AddLabel(board, At({0, -50}, {200, 36}), "Level 1", TextStyles::Label);
}

} // namespace

void BuildToiletWarPanel(UIManager& ui) {
    auto& panel = AddHudPanel<ToiletWarPanel>(ui, "ToiletWarPanel");
    ui.ToiletWarPanel = panel;
    SceneObject& hud = AddSafeArea(panel);

    AddScoreboard(hud, panel);
    // Each sign is kept as its scene object rather than its text, because the panel switches it on
    // and off with SetActive.
    panel.Ready = AddSign(hud, "READY?").Object();
    panel.Go = AddSign(hud, "FIGHT!", Palette::Green).Object();

    AddActionButton(hud, HudSpot::Action, {.text = "Hit", .icon = "sword", .color = Palette::Red, .key = Key::E},
                    {"ToiletWarPanel.Attack", panel, &ToiletWarPanel::Attack});
    AddJumpButton(hud, {"ToiletWarPanel.Jump", panel, &ToiletWarPanel::Jump});
    AddSettingsButton(hud, {"ToiletWarPanel.OpenSetting", panel, &ToiletWarPanel::OpenSetting});
    AddShopButton(hud, {"ToiletWarPanel.OpenShop", panel, &ToiletWarPanel::OpenShop});
    AddLeaderBoardButton(hud, {"ToiletWarPanel.ShowLeaderBoard", panel, &ToiletWarPanel::ShowLeaderBoard});

    panel.BtnBoosterShield = AddBoosterButton(hud, HudSpot::Offer(0), BoosterType::shield);
    panel.BtnBoosterScaleUp = AddBoosterButton(hud, HudSpot::Offer(1), BoosterType::WildGrowth);
    panel.BtnBoosterSpeedUp = AddBoosterButton(hud, HudSpot::Offer(2), BoosterType::speedUp);
}
