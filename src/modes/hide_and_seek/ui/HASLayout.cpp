// Where everything of the Hide and Seek panels sits.
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "game/ui/Hud.h"
#include "game/ui/Panels.h"
#include "modes/hide_and_seek/ui/HASMoveUi.h"
#include "modes/hide_and_seek/ui/HASRandomTypeUi.h"
#include "modes/hide_and_seek/ui/HudHints.h"

namespace {

// Shared by the counts, the role cards and the result popups, so a side keeps one colour
// throughout the panels.
constexpr Color kHiderColor = Palette::Green;
constexpr Color kSeekerColor = Palette::Red;

/// The clock between the two sides' counts.
void AddStatus(SceneObject& hud, HASMoveUi& panel) {
    SceneObject& status = AddGroup(hud, HudSpot::Status, "Status");
    // Builds one side's count around x and returns its text for the panel to keep. For the hiders
    // x is -160, which puts the plate at -160, the icon at -190 and the number at -138.
    auto side = [&status](float x, std::string_view icon, Color color) -> Text& {
        AddPlate(status, At({x, 0}, {120, 56}), color);
        AddIcon(status, At({x - 30, 0}, {42, 42}), icon);
        return AddLabel(status, At({x + 22, 0}, {56, 52}), "0", TextStyles::Title.Sized(40));
    };
    panel.txtNumberHidder = side(-160, "incognito", kHiderColor);
    panel.txtNumberSeeker = side(160, "gavel", kSeekerColor);
    AddPlate(status, At({0, 0}, {170, 60}), Palette::Smoke);
    AddIcon(status, At({-50, 0}, {36, 36}), "timer", Palette::Gold);
    panel.txtStateGame = AddLabel(status, At({18, 0}, {100, 56}), "0", TextStyles::Title.Sized(40));

    // Both names stay empty until SetBoardName fills them and turns the board on; it turns the
    // board off again after kBoardSeconds.
    SceneObject& board = AddGroup(hud, At(Anchor::Top, {70, -128}, {560, 64}), "CaptureBoard");
    AddPlate(board, Stretched(), Palette::Smoke);
    panel.txtNameSeeker = AddLabel(board, At({-150, 0}, {230, 50}), "", TextStyles::Label.Tinted(Palette::Gold));
    AddIcon(board, At({0, 0}, {48, 48}), "gavel", kSeekerColor);
    panel.txtNameHidder = AddLabel(board, At({150, 0}, {230, 50}), "", TextStyles::Label);
    panel.boardName = board;
    board.SetActive(false);
}

/// A hint under the counts while the hiders hide, clear of the middle where the props are.
void AddTutorial(SceneObject& hud, HASMoveUi& panel, std::string_view icon, std::string text) {
    SceneObject& hint = AddGroup(hud, At(Anchor::Top, {70, -210}, {640, 84}), "Tutorial");
    AddPlate(hint, Stretched(), Palette::Smoke);
    AddIcon(hint, At(Anchor::Left, {50, 0}, {56, 56}), icon, Palette::Gold);
    AddLabel(hint, Stretched({96, 6, 20, 6}), std::move(text), TextStyles::Label.Wrapped());
    // The component sits on the hint itself, so activating the hint runs its OnEnable and plays
    // the grow-in, and its Close can deactivate the whole group.
    panel.tutorial = hint.Add<AnimTutorial>();
    hint.SetActive(false);
}

// The panel's name becomes the prefix of each action's label, such as "HidderMoveUi.OnHome". The
// handlers live in the shared base, so one function serves both HUDs.
void AddMenu(SceneObject& hud, HASMoveUi& panel, const std::string& name) {
    AddSettingsButton(hud, {name + ".OnHome", panel, &HASMoveUi::OnHome});
    AddShopButton(hud, {name + ".OpenShop", panel, &HASMoveUi::OpenShop});
    AddLeaderBoardButton(hud, {name + ".ShowLeaderBoard", panel, &HASMoveUi::ShowLeaderBoard});
}

/// A fill over the button that empties its rest, and hides itself when full.
SceneObject& AddRest(Image& face, int seconds) {
    Image& disc = AddCooldown(face);
    auto& countdown = disc.Object().Add<TimeCountDown>();
    countdown.timeCountdown = seconds;
    countdown.img = disc;
    // Switched off last, after its duration and image are set, so the first activation finds both
    // in place.
    disc.Object().SetActive(false);
    return disc.Object();
}

void BuildHiderHud(UIManager& ui) {
    auto& panel = AddHudPanel<HidderMoveUi>(ui, "HidderMoveUi");
    // Links the panel into the manager, through which the roulette and the result popups reach
    // this HUD.
    ui.hidderMoveUi = panel;
    SceneObject& hud = AddSafeArea(panel);
    AddStatus(hud, panel);
    AddTutorial(hud, panel, "sofa", "You are a prop now! To change, look at another prop and tap the blue button.");
    ButtonParts morph =
        AddActionButton(hud, HudSpot::Action, {.text = "Change", .icon = "sofa", .color = Palette::Blue, .key = Key::E},
                        {"HidderMoveUi.ActiveItem", panel, &HidderMoveUi::ActiveItem});
    // ActiveItem finds the Button component through this object, so it must be the one that
    // carries the button.
    panel.btnMorph = morph.object;
    // The disc counts whole seconds, while ActiveItem waits for the same constant as a float. At 3
    // they agree; at 3.5 the disc would vanish half a second before the button works again.
    panel.btnChangeModelOff = AddRest(morph.face, int(HidderMoveUi::kMorphRestSeconds));
    AddJumpButton(hud, {"HidderMoveUi.JumpHidder", panel, &HidderMoveUi::JumpHidder});
    AddMenu(hud, panel, "HidderMoveUi");
}

void BuildSeekerHud(UIManager& ui) {
    auto& panel = AddHudPanel<SeekerMoveUi>(ui, "SeekerMoveUi");
    ui.seekerMoveUi = panel;
    SceneObject& hud = AddSafeArea(panel);
    AddStatus(hud, panel);
    AddTutorial(hud, panel, "magnify", "The hiders are hiding! When the doors open, bonk every prop that moves.");
    // Same spot and key as the hider's button; the roulette opens just one of the two HUDs,
    // according to the role.
    ButtonParts attack =
        AddActionButton(hud, HudSpot::Action, {.text = "Bonk", .icon = "gavel", .color = Palette::Red, .key = Key::E},
                        {"SeekerMoveUi.Attack", panel, &SeekerMoveUi::Attack});
    panel.btnAttackFill = AddRest(attack.face, 1);
    AddJumpButton(hud, {"SeekerMoveUi.JumpSeeker", panel, &SeekerMoveUi::JumpSeeker});
    AddMenu(hud, panel, "SeekerMoveUi");
}

/// A big card for a role, of which the roulette shows one.
SceneObject& AddRoleCard(SceneObject& body, std::string_view icon, Color color, std::string caption) {
    // Both role cards use this same place and size, so toggling which one is active looks like a
    // single card changing its face.
    Image& card = AddCard(body, At({0, 60}, {280, 280}), color);
    AddIcon(card, At({0, 20}, {190, 190}), icon);
    AddLabel(card, At(Anchor::Bottom, {0, 40}, {280, 50}), std::move(caption), TextStyles::Label);
    return card.Object();
}

// T is deduced from the slot, so the manager's member decides which popup class is created, and
// the new popup is stored in that same member.
template <class T>
void BuildResult(UIManager& ui, Ref<T>& slot, std::string name, std::string title, Color color, std::string_view icon,
                 std::string line) {
    auto& popup = AddPopupPanel<T>(ui, name, PanelOrder::RoundEnd - 4);
    slot = popup;
    SceneObject& body = AddPopup(popup, std::move(title), {560, 360}, color).body;
    AddIcon(body, At({0, 30}, {170, 170}), icon, color);
    AddLabel(body, At(Anchor::Bottom, {0, 60}, {500, 60}), std::move(line), TextStyles::Title.Sized(34));
}

} // namespace

void BuildHideAndSeekHuds(UIManager& ui) {
    BuildHiderHud(ui);
    BuildSeekerHud(ui);
}

// Creates these panels and links them, but opens none; each is shown later through its own
// SetInfo.
void BuildHideAndSeekScreens(UIManager& ui) {
    auto& roulette = AddPopupPanel<HASRandomTypeUi>(ui, "HASRandomTypeUi", PanelOrder::Screen);
    ui.hasRandomTypeUi = roulette;
    SceneObject& body = AddPopup(roulette, "WHO WILL YOU BE?", {620, 600}, Palette::Purple).body;
    // Both cards are left active here. RandomType turns one on and the other off before the first
    // flip, and the flips rely on exactly one being active.
    roulette.imgHider = AddRoleCard(body, "incognito", kHiderColor, "Hide as a prop");
    roulette.imgSeeker = AddRoleCard(body, "gavel", kSeekerColor, "Find them all");
    // The caption is a placeholder: UpdateValueType rewrites text and colour whenever the card
    // changes.
    roulette.txtType = AddLabel(body, At(Anchor::Bottom, {0, 168}, {400, 70}), "Hider", TextStyles::Huge.Sized(60));
    ButtonParts change =
        AddButton(body, At(Anchor::Bottom, {0, 56}, kButtonSize),
                  {.text = "SWITCH SIDE", .icon = "swap-horizontal", .color = Palette::Blue, .ad = true},
                  {"HASRandomTypeUi.ChangeSide", roulette, &HASRandomTypeUi::ChangeSide});
    roulette.btnChangeSide = change.object;
    // Offered only after the roulette has landed; RandomType shows it and a timer takes it away.
    change.object.SetActive(false);
    // The way home is open while the roulette turns, too.
    AddSettingsButton(AddSafeArea(roulette), {"HASRandomTypeUi.OpenSetting", roulette, &HASRandomTypeUi::OpenSetting});

    // The two results differ only in slot, texts, colour and icon. Who counts as the winner is
    // decided by each class's PlayerWon, not here.
    BuildResult(ui, ui.seekerWinUi, "SeekerWinUi", "SEEKERS WIN!", kSeekerColor, "gavel", "Every hider was found!");
    BuildResult(ui, ui.hidderWinUi, "HidderWinUi", "HIDERS WIN!", kHiderColor, "incognito",
                "Time's up, they stayed hidden!");
}
