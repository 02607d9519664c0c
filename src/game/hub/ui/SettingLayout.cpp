/*
 * Lays out the settings popup: a row for sound, a row for music, and the button that leads home.
 * Both rows come from one function, where the type picks the icon, the label and the setting that
 * the switch works on. A switch is built with both of its faces, and BtnSwitchOnOff gets them
 * along with the knob's place for each.
 */
#include "engine/base/EnumNames.h"
#include "game/hub/SettingPanel.h"
#include "game/hub/ui/HubPanels.h"
#include "game/manager/UIManager.h"
#include "game/ui/Panels.h"

static void AddSettingSwitch(UiParent parent, const Spot& spot, SettingType type) {
    const bool isSound = type == SettingType::Sound;
    Image& row = AddPlate(parent, spot, Palette::Well);
    AddIcon(row, At(Anchor::Left, {52, 0}, {52, 52}), isSound ? "volume-high" : "music-note", Palette::Blue);
    AddLabel(row, At(Anchor::Left, {190, 0}, {180, 50}), isSound ? "Sound" : "Music", TextStyles::Body.Sized(36),
             Anchor::Left);

    SceneObject& object = AddGroup(row, At(Anchor::Right, {-92, 0}, {144, 64}), "Switch");
    auto& toggle = object.Add<BtnSwitchOnOff>();
    toggle._settingType = type;
    // Off comes first, so info[0] is the off face and info[1] the on face.
    for (const bool isOn : {false, true}) {
        // With a half width of 27, the knob reaches 67 of the track's 72, which leaves a rim of 5.
        const float knobX = isOn ? 40 : -40;
        Image& track = AddCard(object, Stretched(), isOn ? Palette::Green : Palette::Grey);
        track.radius = Image::kRound;
        // The word stands on the side that the knob leaves free: ON spans -59 to 7, and the knob
        // starts at 13.
        Text& label = AddLabel(object, At({-knobX * 0.65f, 2}, {66, 36}), isOn ? "ON" : "OFF", TextStyles::Small);
        toggle.info.push_back({track.Object(), label.Object(), {knobX, 2, 0}});
    }
    // One knob serves both faces, so it is made once, after the tracks that it lies on.
    Image& knob = AddCard(object, Sized({54, 54}));
    knob.radius = Image::kRound;
    toggle.rectHand = knob.Object();
    MakeButton(object, {fmt::format("BtnSwitchOnOff.Switch:{}", EnumName(type)), toggle, &BtnSwitchOnOff::Switch});
}

void BuildSettingPanel(UIManager& ui) {
    auto& panel = AddPopupPanel<SettingPanel>(ui, "SettingPanel", PanelOrder::Settings);
    ui.SettingPanel = panel;
    SceneObject& body = AddPopup(panel, "SETTINGS", {560, 430}).body;
    AddCloseButton(body, {"SettingPanel.Close", panel, &SettingPanel::Close});
    AddSettingSwitch(body, At(Anchor::Top, {0, -120}, {480, 88}), SettingType::Sound);
    AddSettingSwitch(body, At(Anchor::Top, {0, -222}, {480, 88}), SettingType::Music);
    AddButton(body, At(Anchor::Bottom, {0, 82}, kButtonSize),
              {.text = "HOME", .icon = "home", .color = Palette::Orange},
              {"SettingPanel.OnHome", panel, &SettingPanel::OnHome});
}
