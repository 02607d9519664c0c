#include "engine/ui/Image.h"
#include "game/manager/UIManager.h"
#include "game/ui/Hud.h"
#include "game/ui/Panels.h"
#include "modes/skyvault/ui/SkyvaultPanel.h"

namespace {

const Spot kUpSpot = At(Anchor::BottomRight, {-310, 250}, {110, 110});
const Spot kDownSpot = At(Anchor::BottomRight, {-310, 120}, {110, 110});
const Spot kSkipSpot = At(Anchor::Right, {-80, 40}, {120, 120});

/// A green bar along the top with the checkpoints reached, as " 3/30(10%)".
void AddProgress(SceneObject& hud, SkyvaultPanel& panel) {
    SceneObject& group = AddGroup(hud, HudSpot::Status, "Progress");
    AddPlate(group, Stretched({-8, -8, -8, -8}), Palette::Smoke);
    AddIcon(group, At(Anchor::Left, {26, 0}, {40, 40}), "flag-checkered", kWhite);
    panel.FillProgress = AddProgressBar(group, Stretched({56, 12, 16, 12}), Palette::Green);
    panel.FillProgress->fillAmount = 0;
    panel.txtProgress = AddLabel(group, Stretched({56, 0, 16, 0}), " 0/30(0%)", TextStyles::Label.Sized(30));
}

} // namespace

void BuildSkyvaultPanel(UIManager& ui) {
    auto& panel = AddHudPanel<SkyvaultPanel>(ui, "SkyvaultPanel");
    ui.SkyvaultPanel = panel;
    SceneObject& hud = AddSafeArea(panel);

    AddProgress(hud, panel);
    AddJumpButton(hud, {"SkyvaultPanel.Jump", panel, &SkyvaultPanel::Jump});
    AddSettingsButton(hud, {"SkyvaultPanel.OpenSetting", panel, &SkyvaultPanel::OpenSetting});
    AddShopButton(hud, {"SkyvaultPanel.OpenShop", panel, &SkyvaultPanel::OpenShop});
    AddLeaderBoardButton(hud, {"SkyvaultPanel.ShowLeaderBoard", panel, &SkyvaultPanel::ShowLeaderBoard});

    ButtonParts skip = AddRoundButton(hud, kSkipSpot, {.icon = "skip-next", .color = Palette::Green, .ad = true},
                                      {"SkyvaultPanel.NextCheckpoint", panel, &SkyvaultPanel::NextCheckpoint});
    AddLabel(skip.object, At(Anchor::Bottom, {0, -14}, {150, 30}), "SKIP", TextStyles::Label.Sized(24));

    ButtonParts up = AddRoundButton(hud, kUpSpot, {.text = "Up", .icon = "chevron-double-up", .color = Palette::Blue},
                                    Tap("BtnJetpackUp.OnPointerDown"));
    panel.btnJetpackUp = up.object.Add<BtnJetpackUp>();
    ButtonParts down =
        AddRoundButton(hud, kDownSpot, {.text = "Down", .icon = "chevron-double-down", .color = Palette::Blue},
                       Tap("BtnJetpackDown.OnPointerDown"));
    panel.btnJetpackDown = down.object.Add<BtnJetpackDown>();
    up.object.SetActive(false);
    down.object.SetActive(false);

    panel.btnBoosterJetPack = AddBoosterButton(hud, HudSpot::Offer(0), BoosterType::jetpack);
    AddBoosterButton(hud, HudSpot::Offer(1), BoosterType::Spring);
    AddBoosterButton(hud, HudSpot::Offer(2), BoosterType::speedUp);
}
