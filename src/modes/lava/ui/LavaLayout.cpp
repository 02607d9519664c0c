/*
 * Builds the lava HUD in code and links its parts to the panel, which later shows and hides them
 * by those links. The countdown banner and both jetpack buttons start hidden: the banner waits for
 * a countdown, the buttons for the panel's update to find the jetpack in use. That update reads
 * the jetpack booster and both buttons without a check, so all three must be linked here.
 */
#include "engine/ui/Text.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/ui/Hud.h"
#include "game/ui/Panels.h"
#include "modes/lava/ui/LMInGamePanel.h"

namespace LavaMode {

namespace {

/// Held: the jetpack climbs, or sinks, for as long as the finger stays.
SceneObject& AddJetpackButton(SceneObject& hud, const Spot& spot, std::string_view icon, std::string id, bool up) {
    const ButtonParts parts =
        AddRoundButton(hud, spot, {.text = up ? "Up" : "Down", .icon = icon, .color = Palette::Orange}, std::move(id));
    Button& button = parts.button;
    // Press and release come as a pair, the first starting the move and the second ending it. The
    // jetpack is looked up at each event, not captured, so the HUD can be built without asking for
    // a player.
    button.onPress.Connect(button, [up] {
        PlayerJetpack& jetpack = *Game::Player().playerJetpack;
        up ? jetpack.OnMoveUpHoldStart() : jetpack.OnMoveDownHoldStart();
    });
    button.onRelease.Connect(button, [up] {
        PlayerJetpack& jetpack = *Game::Player().playerJetpack;
        up ? jetpack.OnMoveUpHoldEnd() : jetpack.OnMoveDownHoldEnd();
    });
    parts.object.SetActive(false);
    return parts.object;
}

} // namespace

void BuildLavaPanel(UIManager& ui) {
    auto& panel = AddHudPanel<LMInGamePanel>(ui, "LMInGamePanel");
    ui.LmInGamePanel = panel;
    SceneObject& hud = AddSafeArea(panel);

    SceneObject& banner = AddGroup(hud, At(Anchor::Top, {0, -132}, {640, 64}), "CountDown");
    AddPlate(banner, Stretched(), Palette::Smoke);
    AddIcon(banner, At(Anchor::Left, {36, 0}, {44, 44}), "fire", Palette::Orange);
    // The label must be a direct child of the banner, because the panel switches the label's
    // parent on and off; one level deeper, the plate and the icon would stay on screen. The left
    // inset of 64 keeps the text clear of the icon.
    panel._txtCountDown = AddLabel(banner, Stretched({.left = 64, .right = 12}), "", TextStyles::Label.Sized(32));
    banner.SetActive(false);

    AddJumpButton(hud, {"LMInGamePanel.Jump", panel, &LMInGamePanel::Jump});
    panel._btnJetpackUp =
        AddJetpackButton(hud, HudSpot::Action, "arrow-up-bold-circle", "LMInGamePanel.JetpackUp", true);
    panel._btnJetpackDown =
        AddJetpackButton(hud, HudSpot::SecondAction, "arrow-down-bold-circle", "LMInGamePanel.JetpackDown", false);
    AddSettingsButton(hud, {"LMInGamePanel.OnSetting", panel, [&panel] { panel.OnSetting(); }});
    AddShopButton(hud, {"LMInGamePanel.OnShop", panel, [&panel] { panel.OnShop(); }});
    AddLeaderBoardButton(hud, {"LMInGamePanel.ShowLeaderBoard", panel, &LMInGamePanel::ShowLeaderBoard});

    panel._btnBoosterJetPack = AddBoosterButton(hud, HudSpot::Offer(0), BoosterType::jetpack);
    panel._btnBoosterSpeedUp = AddBoosterButton(hud, HudSpot::Offer(1), BoosterType::speedUp);
    panel._btnBoosterShield = AddBoosterButton(hud, HudSpot::Offer(2), BoosterType::shield);
}

} // namespace LavaMode
