/*
 * Lays out the screens that can come over the game at any point: loading, the idle countdown, the
 * notices and the debug console. Each panel is made in its own PanelOrder, then filled with
 * widgets, and its buttons are tied to its methods. Texts that change, such as the countdown and
 * the save message, start empty and are handed to their panel. The loading picture has a function
 * of its own, which gives back only the bar, as the rest of it never changes.
 */
#include "engine/scene/Engine.h"
#include "game/hub/HomeOverlays.h"
#include "game/hub/LoadingInGame.h"
#include "game/hub/ui/HubPanels.h"
#include "game/manager/DebugOptions.h"
#include "game/manager/UIManager.h"
#include "game/ui/Panels.h"

namespace {

// One key both opens and closes it, so its update has to run while it is hidden too.
class DebugConsole final : public BaseUI {
    void OnUpdate() override {
        if (Input::WasKeyPressed(Key::F3)) IsVisible() ? Hide() : Show();
    }
};

} // namespace

Image& AddLoadingScreen(SceneObject& parent) {
    AddBackdrop(parent, Color::Hex(0x2F93F5), Color::Hex(0xBFE9FF));
    struct Cloud {
        Vec2 anchor;
        float width;
    };
    // The anchors are shares of the parent, so the clouds keep to its edges whatever its shape.
    for (const auto& [anchor, width] :
         {Cloud{{0.12f, 0.8f}, 220}, {{0.84f, 0.86f}, 170}, {{0.9f, 0.3f}, 240}, {{0.16f, 0.16f}, 190}}) {
        const Color white = Color::Hex(0xF2FAFF);
        // Two round plates make a cloud, both scaled by its width. At 220 the base is 220 by 66,
        // and the puff, 105.6 by 88, sits 30.8 higher and 17.6 to the left.
        AddPlate(parent, At(anchor, {}, Vec2{1, 0.3f} * width), white).radius = Image::kRound;
        AddPlate(parent, At(anchor, Vec2{-0.08f, 0.14f} * width, Vec2{0.48f, 0.4f} * width), white).radius =
            Image::kRound;
    }
    // The logo centres its letters on its parent, so a tiny group serves as the point to hang it
    // from. At a height of 124 the ten letters stand 99.2 apart and take up 992 units.
    AddLogo(AddGroup(parent, At({0, 90}, {1, 1})), 124);
    AddLabel(parent, At({0, -86}, {400, 44}), "Loading...");
    return AddProgressBar(parent, At({0, -146}, {620, 44}), Palette::Gold);
}

void BuildOverlays(UIManager& ui) {
    auto& loading = AddScreenPanel<LoadingInGame>(ui, "LoadingInGame", PanelOrder::Loading);
    loading.loadingBar = AddLoadingScreen(loading.Object());
    ui.LoadingInGame = loading;

    // Along the top, between the counters and the menu, and above the title of any popup that is open.
    auto& idle = AddHudPanel<IdleInterPanel>(ui, "IdleInterPanel", PanelOrder::Notices);
    Image& bubble = AddCard(AddSafeArea(idle), At(Anchor::Top, {0, -54}, {420, 88}), Palette::Paper);
    // Both lines of words run from -196 to 84 and the number from 90 to 190, so they stay apart
    // within the bubble's half width of 210.
    AddLabel(bubble, At({-56, 14}, {280, 40}), "Ad break in", TextStyles::Body.Sized(34));
    AddLabel(bubble, At({-56, -22}, {280, 28}), "Tap to keep playing", TextStyles::Note.Sized(22));
    idle.txCoolDown = AddLabel(bubble, At({140, 2}, {100, 84}), "", TextStyles::Huge.Sized(72));
    ui.IdleInterPanel = idle;

    auto& soon = AddPopupPanel<CommingSoonPanel>(ui, "CommingSoonPanel", PanelOrder::Popup);
    SceneObject& soonBody = AddPopup(soon, "COMING SOON", {560, 340}, Palette::Teal).body;
    AddCloseButton(soonBody, {"CommingSoonPanel.OnHide", soon, &CommingSoonPanel::OnHide});
    AddIcon(soonBody, At({0, 30}, {130, 130}), "wrench", Palette::Gold);
    AddLabel(soonBody, At({0, -90}, {480, 60}), "We are still building this one.", TextStyles::Body);
    ui.CommingSoonPanel = soon;

    auto& offline = AddPopupPanel<InternetCheckPanel>(ui, "InternetCheckPanel", PanelOrder::System);
    SceneObject& offlineBody = AddPopup(offline, "NO CONNECTION", {600, 420}, Palette::Red).body;
    offline.icon = AddIcon(offlineBody, At({0, 70}, {130, 130}), "wifi-off", Palette::Grey).Object();
    AddLabel(offlineBody, At({0, -36}, {520, 44}), "Check your network to play on.", TextStyles::Body);
    AddButton(offlineBody, At(Anchor::Bottom, {0, 78}, kButtonSize), {.text = "RETRY", .icon = "refresh"},
              {"InternetCheckPanel.OnClickRetry", offline, &InternetCheckPanel::OnClickRetry});

    auto& notice = AddHudPanel<SaveNoticePanel>(ui, "SaveNoticePanel", PanelOrder::System);
    Image& strip = AddCard(AddSafeArea(notice), At(Anchor::Bottom, {0, 70}, {900, 100}), Palette::Paper);
    AddIcon(strip, At(Anchor::Left, {56, 2}, {60, 60}), "alert", Palette::Orange);
    // The icon ends 86 units from the left edge, so the text starts beyond it, at 104.
    notice.message = AddLabel(strip, Stretched({104, 10, 20, 14}), "", TextStyles::Body.Sized(26), Anchor::Left);
}

void BuildDebugConsole(UIManager& ui) {
    // Without the debug setting no console exists, so F3 has nothing to open.
    if (!Engine::Get().Settings().debug) return;
    auto& console = AddPopupPanel<DebugConsole>(ui, "DebugConsole", PanelOrder::System);
    SceneObject& body = AddPopup(console, "DEBUG", {820, 560}, Palette::Grey).body;
    AddCloseButton(body, {"DebugConsole.Hide", console, [&console] { console.Hide(); }});
    ScrollView& list = AddScrollList(body, Stretched({30, 70, 30, 30}), "DebugConsole.List", LayoutGroup::Flow::Grid);
    for (const DebugOptions::Entry& entry : DebugOptions::Current().Entries()) {
        // The closure takes a copy of the name, so the button does not depend on the entry staying
        // where it is. The option is looked up by that name at each tap.
        AddButton(*list.content, Sized({364, 72}), {.text = entry.name, .color = Palette::Blue},
                  {"DebugOptions." + entry.name, console, [name = entry.name] { DebugOptions::Current().Run(name); }});
    }
}
