/*
 * Builds the mode's HUD under a safe area: a progress plate, the jump, skip and menu buttons,
 * which call methods of the panel, and two boosters. The bar, label, jump object and boosters are
 * stored back on the panel, which later writes progress through the first two, and the panel
 * itself is stored on the manager.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/manager/UIManager.h"
#include "game/ui/Hud.h"
#include "game/ui/Panels.h"
#include "game/ui/Widgets.h"
#include "modes/bike_master/ui/BikeMasterPanel.h"

void BuildBikeMasterPanel(UIManager& ui) {
    auto& panel = AddHudPanel<BikeMasterPanel>(ui, "BikeMasterPanel");
    ui.bikeMasterPanel = panel;
    SceneObject& hud = AddSafeArea(panel);

    SceneObject& track = AddGroup(hud, HudSpot::Status, "Progress");
    AddPlate(track, Stretched(), Palette::Smoke);
    AddIcon(track, At(Anchor::Left, {30, 0}, {40, 40}), "flag-checkered", kWhite);
    // Insets of 60 on the left and 170 on the right leave room for the 40-wide icon and the
    // 160-wide label.
    panel.FillProgress = AddProgressBar(track, Stretched({.left = 60, .top = 18, .right = 170, .bottom = 18}));
    // Holds the place, in the form WriteProgress uses, until a first progress value replaces it.
    panel.txtProgress =
        AddLabel(track, At(Anchor::Right, {-84, 0}, {160, 52}), " 0/50(0%)", TextStyles::Label.Sized(28));

    panel.JumpBtn = AddJumpButton(hud, {"BikeMasterPanel.Jump", panel, &BikeMasterPanel::Jump}).object;
    AddActionButton(hud, HudSpot::Action, {.text = "Skip", .icon = "skip-next", .color = Palette::Green, .ad = true},
                    {"BikeMasterPanel.NextCheckpoint", panel, &BikeMasterPanel::NextCheckpoint});
    AddSettingsButton(hud, {"BikeMasterPanel.OpenSetting", panel, &BikeMasterPanel::OpenSetting});
    AddShopButton(hud, {"BikeMasterPanel.OpenShop", panel, &BikeMasterPanel::OpenShop});
    AddLeaderBoardButton(hud, {"BikeMasterPanel.ShowLeaderBoard", panel, &BikeMasterPanel::ShowLeaderBoard});

    panel.btnDoubleJump = AddBoosterButton(hud, HudSpot::Offer(0), BoosterType::doubleUp);
    panel.btnUmbrella = AddBoosterButton(hud, HudSpot::Offer(1), BoosterType::Umbrella);
}
