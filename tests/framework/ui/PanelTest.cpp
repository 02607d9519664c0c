/*
 * Popups on one canvas are shown and hidden while the tests watch three things: their backgrounds,
 * when a hidden panel is switched off, and whether a moving button can be clicked. The Panels
 * fixture first builds the canvas, the manager and its background, then the two popups. Animations
 * need time to pass, so checks follow a Run or a counted number of frames.
 */
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIManagerSingleton.h"
#include "framework/ui/UIPanel.h"
#include "support/EngineTest.h"

namespace {

class Screens final : public UIManagerSingleton<Screens> {};

class Popup final : public BaseUI {};

/// A canvas with a manager of backgrounds and two popups below it; the popups fade in and out.
struct Panels : EngineTest {
    Panels() {
        // Stays open until the constructor ends, so everything below is built inside it.
        const BuildScope scope;
        root.Add<Canvas>();
        Screens& screens = root.Add<Screens>();
        screens.background = UIBackground::Build(root);
        first = &AddPanel<Popup>(root, "First", {.sortingOrder = 10, .background = true, .disableWhenHidden = true});
        second = &AddPanel<Popup>(root, "Second", {.sortingOrder = 20, .background = true});
    }

    /// The backgrounds that are shown.
    static int Dimmed() {
        return int(std::ranges::count_if(Scenes::FindAll<UIBackground>(),
                                         [](const UIBackground* bg) { return bg->uiElement->IsVisible(); }));
    }

    // Initialised before the constructor's body runs, which already uses it.
    SceneObject& root = SceneObject::Create("Screens");
    Popup* first = nullptr;
    Popup* second = nullptr;
};

} // namespace

TEST_F(Panels, EachOpenPanelDimsWhatIsBelowWithABackgroundOfItsOwn) {
    Frames(1);
    EXPECT_EQ(Dimmed(), 0);
    first->Show();
    second->Show();
    Run(0.5f);
    EXPECT_EQ(Dimmed(), 2);
    // The fixture built only one background, so the second open panel has been given another.
    EXPECT_EQ(Scenes::FindAll<UIBackground>().size(), 2u);
    Popup* third = nullptr;
    {
        const BuildScope scope;
        third = &AddPanel<Popup>(root, "Third", {.sortingOrder = 30, .background = true});
    }
    third->Show();
    Run(0.5f);
    EXPECT_EQ(Dimmed(), 3);
    EXPECT_EQ(Scenes::FindAll<UIBackground>().size(), 3u);
    third->Hide();
    // Already open, so it must not take another background: three less the one of the third panel
    // leaves two.
    second->Show();
    Run(0.5f);
    EXPECT_EQ(Dimmed(), 2);
    second->Hide();
    Run(0.5f);
    EXPECT_EQ(Dimmed(), 1);
    // Hiding a hidden panel again changes nothing.
    second->Hide();
    EXPECT_FALSE(second->IsVisible());
}

TEST_F(Panels, AHiddenPanelSwitchesOffOnRealTimeWhileTheGameStandsStill) {
    Frames(1);
    first->Show();
    Run(0.5f);
    // Game time now stands still, so a switch-off that waited for it would never come.
    Time::SetScale(0);
    first->Hide();
    const float out = first->UiElement().outAnimations.TotalDuration();
    // Stops 0.03 seconds short of the expected moment. The 0.06 that follows ends 0.03 past it, so
    // the switch-off is caught within a narrow window.
    Run(out + UIElement::kDisableTimeBuffer - 0.03f);
    EXPECT_TRUE(first->Object().IsActive());
    Run(0.06f);
    EXPECT_FALSE(first->Object().IsActive());

    first->UiElement().ExecuteShow();
    Run(0.05f);
    first->Hide();
    Run(out / 2);
    // Shown again halfway through hiding. The wait that follows gives a switch-off left over from
    // the Hide time to strike, and the panel must remain active.
    first->UiElement().Show();
    Run(out + 0.2f);
    EXPECT_TRUE(first->Object().IsActive());
    EXPECT_TRUE(first->IsVisible());
    Time::SetScale(1);
}

TEST_F(Panels, AFingerOnAPopupsButtonWhileItSpringsInClicksItUnlessItSlidesOff) {
    constexpr int kHeldFrames = 6;
    int clicks = 0;
    Rect* button = nullptr;
    {
        const BuildScope scope;
        // Near a corner, where the spring-in moves it the most.
        SceneObject& close =
            Rect::Create(second->Object(), "Close").Place(Anchor::Center, {250, 200}, {64, 64}).Object();
        close.Add<Image>();
        close.Add<Button>().onClick.Connect(close, [&clicks] { ++clicks; });
        button = &close.Get<Rect>();
    }
    Frames(1);
    // The length of the spring-in in frames, so that a press is tried at each frame of it.
    const float springFrames = second->UiElement().inAnimations.TotalDuration() / kFrame;
    for (int frame = 0; frame < springFrames; ++frame) {
        // Releasing in place must click. The button is 64 wide, so a slide of 90 both ways from
        // its centre is meant to end outside it.
        for (const Vec2& slide : {Vec2{}, Vec2{-90, -90}}) {
            // Every round starts from a fully hidden popup, so the spring-in plays from its
            // beginning.
            second->Hide();
            Run(0.5f);
            clicks = 0;
            second->Show();
            // Waits for the first frame that shows the button, as the frame count below starts
            // there.
            ASSERT_TRUE(RunUntil([&] { return button->IsShown(); }, 0.2f));
            Frames(frame);
            // Read at the moment of the press, because the spring-in keeps moving the button. It
            // moves on during the six held frames, yet a release at the same spot still has to
            // count.
            const Vec2 seen = button->PixelBounds().Center();
            Input::SendPointer(PointerPhase::Down, 0, seen);
            Frames(kHeldFrames);
            Input::SendPointer(PointerPhase::Up, 0, seen + slide);
            Frames(1);
            EXPECT_EQ(clicks, slide == Vec2{} ? 1 : 0)
                << "pressed " << frame << " frames after it showed, slid " << slide.x << ", " << slide.y;
        }
    }
}
