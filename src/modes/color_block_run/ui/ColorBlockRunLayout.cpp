/*
 * Builds the widgets of the mode's HUD and stores references to them in the ColorBlockRunPanel,
 * which holds the behaviour. Taps are bound to the panel's methods, while labels and signs are
 * linked so that the panel can rewrite or switch them as the round goes on. The panel uses most of
 * these links without a null check, so they have to be set here before it is given a level.
 */
#include "game/ui/Hud.h"
#include "game/ui/Panels.h"
#include "modes/color_block_run/ui/ColorBlockRunPanel.h"

namespace {

/// The colour to stand on, large in its own colour, with the seconds left and the round beside it.
void AddColourBar(SceneObject& hud, ColorBlockRunPanel& panel) {
    SceneObject& bar = AddGroup(hud, At(Anchor::Top, {40, -52}, {520, 76}), "ColourBar");
    AddPlate(bar, Stretched(), Palette::Smoke);
    panel.imgColorBar = AddPlate(bar, At({-70, 0}, {300, 60}), kWhite);
    panel.colorTxt = AddLabel(bar, At({-70, 0}, {290, 60}), "", TextStyles::Title.Sized(44));
    AddIcon(bar, At({118, 0}, {40, 40}), "timer", Palette::Gold);
    panel.countDownTxt = AddLabel(bar, At({180, 0}, {80, 64}), "0", TextStyles::Title.Sized(50));
    AddPlate(hud, At(Anchor::Top, {40, -116}, {200, 44}), Palette::Smoke);
    // Hangs from the HUD and not from the bar, with the same x offset of 40, so that it sits
    // centred under it.
    panel.turnTxt = AddLabel(hud, At(Anchor::Top, {40, -116}, {190, 40}), "1/1", TextStyles::Label);
}

// Makes a round button whose press is left to the Handler component added to it; the Tap gets an
// id but no method. It starts hidden, and the panel's OnUpdate shows it while the jetpack is in
// use.
template <class Handler>
ButtonParts AddHoldButton(SceneObject& hud, const Spot& spot, std::string id, std::string_view icon, std::string text) {
    ButtonParts parts = AddRoundButton(hud, spot, {.text = std::move(text), .icon = icon, .color = Palette::Orange},
                                       Tap(std::move(id)));
    parts.object.Add<Handler>();
    parts.object.SetActive(false);
    return parts;
}

} // namespace

void BuildColorBlockRunPanel(UIManager& ui) {
    auto& panel = AddHudPanel<ColorBlockRunPanel>(ui, "ColorBlockRunPanel");
    ui.colorBlockRunPanel = panel;
    SceneObject& hud = AddSafeArea(panel);

    AddColourBar(hud, panel);
    panel.textStart = AddLabel(hud, At({0, 30}, {900, 80}), "Stand on the color!", TextStyles::Title);
    // The panel keeps the sign's scene object, not its text, as it only switches the sign on and
    // off.
    panel.readyGo = AddSign(hud, "READY?").Object();
    panel.goGo = AddSign(hud, "GO!", Palette::Green).Object();

    AddJumpButton(hud, {"ColorBlockRunPanel.Jump", panel, &ColorBlockRunPanel::Jump});
    AddSettingsButton(hud, {"ColorBlockRunPanel.OnSetting", panel, &ColorBlockRunPanel::Setting});
    AddShopButton(hud, {"ColorBlockRunPanel.SkinShop", panel, &ColorBlockRunPanel::SkinShop});
    AddLeaderBoardButton(hud, {"ColorBlockRunPanel.ShowLeaderBoard", panel, &ColorBlockRunPanel::ShowLeaderBoard});

    panel.btnBoosterJetPack = AddBoosterButton(hud, HudSpot::Offer(0), BoosterType::jetpack);
    panel.btnJetpackUp =
        AddHoldButton<BtnJetpackUp>(hud, HudSpot::Action, "BtnJetpackUp.OnPointerDown", "chevron-double-up", "Up")
            .object;
    panel.btnJetpackDown = AddHoldButton<BtnJetpackDown>(hud, HudSpot::SecondAction, "BtnJetpackDown.OnPointerDown",
                                                         "chevron-double-down", "Down")
                               .object;
}
