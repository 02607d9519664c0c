/*
 * Sends fingers, keys and script taps to a joystick, buttons and toggles, and checks who answers.
 * Events go in through Send, Tap, Drag and SetKey; the controls report through signals, which fill
 * clicks and releases, and the stick also through its direction. What matters throughout is which
 * control owns a finger: it is settled at the press and lasts until the finger is lifted or
 * cancelled or the control is hidden.
 */
#include "engine/ui/FloatingJoystick.h"
#include "support/UiTest.h"

using testing::ElementsAre;
using enum PointerPhase;

namespace {

// Adds up the movement of each drag, so a test can compare the sum with the finger's whole path.
struct Swipes : Component, PointerHandler {
    void OnPointerDrag(const PointerEventData& event) override { total += event.delta; }
    Vec2 total;
};

class ControlTest : public UiTest {
protected:
    FloatingJoystick& MakeStick() {
        // The area reaches from 0 to 400 both ways, and the base rests at 150, 150 until a finger
        // lands.
        FloatingJoystick& stick = Box(root, {200, 200}, {400, 400}).Add<FloatingJoystick>();
        stick.base = Box(stick.Object(), {150, 150}).Get<Rect>();
        stick.onRelease.Connect(stick, [this] { ++releases; });
        return stick;
    }
    int releases = 0;
};

TEST_F(ControlTest, ThreeFingersSteerLookAndJumpAtOnce) {
    SceneObject& field = Rect::Create(root, "Field").Object();
    field.Add<Control>();
    const Swipes& swipes = field.Add<Swipes>();
    const FloatingJoystick& stick = MakeStick();
    MakeButton(Box(root, {1100, 100}), "Jump").clicksOnPress = true;

    Send(Down, {100, 100}, 0);
    Send(Down, {700, 400}, 1);
    Send(Move, {100, 100 + stick.radius / 2}, 0);
    Send(Down, {1100, 100}, 2);
    // A finger keeps what it pressed, wherever it goes.
    Send(Move, {300, 300}, 1);
    // The finger is still down, so the click came from the press.
    EXPECT_THAT(clicks, ElementsAre("Jump"));
    EXPECT_TRUE(Near(stick.Direction(), Vec2{0, 0.5f}));
    // The base has moved from its resting place to where the finger landed.
    EXPECT_TRUE(Near(stick.base->PixelBounds().Center(), Vec2{100, 100}));
    // From 700, 400 to 300, 300. The path ends inside the stick's area, but the swipe keeps it.
    EXPECT_TRUE(Near(swipes.total, Vec2{-400, -100}));

    Send(Up, {1100, 100}, 2);
    Send(Move, {900, 100}, 0);
    // The finger is 800 pixels from the base, and the direction is still no longer than 1.
    EXPECT_TRUE(Near(stick.Direction(), Vec2{1, 0}));
    Send(Cancel, {900, 100}, 0);
    EXPECT_EQ(stick.Direction(), Vec2{});
    EXPECT_TRUE(Near(stick.base->PixelBounds().Center(), Vec2{150, 150}));
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ControlTest, OnlyAFingerLiftedOverWhatItAloneHoldsClicks) {
    MakeButton(Box(root, {100, 100}), "Buy");
    // Leaving the button before lifting does not click, and neither does coming in from outside.
    Drag({100, 100}, {400, 100}, 0);
    Drag({400, 100}, {100, 100}, 0);
    Send(Down, {100, 100});
    Send(Cancel, {100, 100});
    EXPECT_TRUE(clicks.empty());

    // Both fingers press before either lifts. The first to lift leaves the other holding the
    // button, so one click comes from the two.
    for (const PointerPhase phase : {Down, Up}) {
        for (const int finger : {0, 1}) Input::SendPointer(phase, finger, {100, 100});
    }
    // The events were sent before the engine was suspended and must still be answered.
    engine->SetSuspended(true);
    Frames(1);
    EXPECT_THAT(clicks, ElementsAre("Buy"));
}

TEST_F(ControlTest, WhatCannotBeReachedAnswersNoFingerKeyOrScript) {
    using Obstacle = std::function<void(SceneObject & panel, Button & button)>;
    // The covered case has to stay last: its cover does not belong to the panel, so destroying the
    // panel would leave it over the cases that follow.
    const std::pair<const char*, Obstacle> cases[] = {
        {"inactive", [](SceneObject& panel, Button&) { panel.SetActive(false); }},
        {"canvas off", [](SceneObject& panel, Button&) { panel.Add<Canvas>().SetEnabled(false); }},
        {"raycaster off", [](SceneObject& panel, Button&) { panel.Add<Canvas>().takesTouches = false; }},
        {"faded", [](SceneObject& panel, Button&) { panel.Add<CanvasGroup>().alpha = 0; }},
        {"locked", [](SceneObject& panel, Button&) { panel.Add<CanvasGroup>().interactable = false; }},
        {"let through", [](SceneObject& panel, Button&) { panel.Add<CanvasGroup>().blocksTouches = false; }},
        {"shrunk", [](SceneObject& panel, Button&) { panel.SetLocalScale(0); }},
        {"masked",
         [](SceneObject& panel, Button&) {
             panel.Add<Mask>().GetRect().size = {10, 10};
         }},
        {"disabled", [](SceneObject&, Button& button) { button.interactable = false; }},
        {"covered", [this](SceneObject&, Button&) { Cover(); }},
    };
    for (const auto& [name, obstruct] : cases) {
        SCOPED_TRACE(name);
        SceneObject& panel = Box(root, {200, 200}, {400, 400});
        Button& button = MakeButton(Box(panel, {100, 100}), name);
        button.keys = {Key::E};
        // Shows that the button can be reached beforehand, so that what follows is due to the
        // obstacle alone.
        ASSERT_TRUE(Ui::FindTappable(name));
        obstruct(panel, button);
        Tap({100, 100});
        SetKey(Key::E, true);
        SetKey(Key::E, false);
        EXPECT_TRUE(Ui::TappableControls().empty());
        EXPECT_TRUE(clicks.empty());
        // At once, so that the next case does not meet this panel.
        panel.DestroyNow();
    }
}

TEST_F(ControlTest, SortingOrderDecidesWhoGetsTouchesAndKeys) {
    SceneObject& popup = Box(root, {100, 100});
    // Puts the popup above Settings, although Settings is created after it.
    popup.Add<Canvas>().sortingOrder = 5;
    MakeButton(popup, "Close").keys = {Key::Escape};
    MakeButton(Box(root, {120, 100}), "Settings").keys = {Key::Escape};
    popup.Get<Button>().onClick.Connect(popup, [&] { popup.SetActive(false); });

    // Its middle is covered, but its right edge is not.
    const std::optional<Ui::Tappable> settings = Ui::FindTappable("Settings");
    ASSERT_TRUE(settings);
    Tap(settings->point);
    // The first press closes the popup, which held the key by its higher order; the second then
    // reaches Settings.
    for (const bool down : {true, false, true, false}) SetKey(Key::Escape, down);
    EXPECT_THAT(clicks, ElementsAre("Settings", "Close", "Settings"));
    EXPECT_TRUE(Ui::IsOver({120, 100}));
    // This point lay on the popup alone, which is now hidden.
    EXPECT_FALSE(Ui::IsOver({60, 100}));
}

TEST_F(ControlTest, AHeldButtonIsReleasedWhenItIsHiddenAndMayBeDestroyed) {
    Button& button = MakeButton(Box(root, {100, 100}), "Fly");
    button.onRelease.Connect(root, [this] { ++releases; });
    Send(Down, {100, 100});
    // Hiding a held button counts as its release, so lifting the finger later must not release it
    // a second time.
    button.Object().SetActive(false);
    Frames(1);
    EXPECT_EQ(releases, 1);
    button.Object().SetActive(true);
    Send(Up, {100, 100});
    EXPECT_EQ(releases, 1);

    Send(Down, {100, 100});
    // The finger is still down on the button and goes on sending events after it is gone.
    button.Object().Destroy();
    Send(Move, {110, 100});
    Send(Up, {110, 100});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ControlTest, AThumbThatRestsOnTheStickKeepsItWhenTheGameHidesItOrLetsGo) {
    FloatingJoystick& stick = MakeStick();
    Send(Down, {100, 100});
    Send(Move, {100, 100 + stick.radius});
    stick.Object().SetActive(false);
    Frames(1);
    EXPECT_EQ(stick.Direction(), Vec2{});
    EXPECT_EQ(releases, 1);
    // The thumb has not moved: shown again, the stick stands where it landed and answers it at once.
    stick.Object().SetActive(true);
    Frames(1);
    EXPECT_TRUE(Near(stick.Direction(), Vec2{0, 1}));
    EXPECT_TRUE(Near(stick.base->PixelBounds().Center(), Vec2{100, 100}));
    // Here the game lets go, not the thumb. Its next move takes the stick up again around the old
    // centre.
    stick.Release();
    EXPECT_EQ(stick.Direction(), Vec2{});
    EXPECT_EQ(releases, 2);
    Send(Move, {100 + stick.radius, 100});
    EXPECT_TRUE(Near(stick.Direction(), Vec2{1, 0}));
    EXPECT_TRUE(Near(stick.base->PixelBounds().Center(), Vec2{100, 100}));
    Send(Up, {100 + stick.radius, 100});
    EXPECT_EQ(stick.Direction(), Vec2{});
    EXPECT_EQ(releases, 3);
    // A lifted thumb is gone for good.
    stick.Object().SetActive(false);
    Frames(1);
    stick.Object().SetActive(true);
    Frames(1);
    EXPECT_EQ(stick.Direction(), Vec2{});
    EXPECT_FALSE(stick.IsPressed());
}

TEST_F(ControlTest, KeysPushTheStickWhileAFingerCould) {
    FloatingJoystick& stick = MakeStick();
    SetKey(Key::W, true);
    SetKey(Key::Right, true);
    // Up and right together are cut back to length 1, which leaves 0.707 on each axis.
    EXPECT_TRUE(Near(stick.Direction(), Vec2{0.707f, 0.707f}));
    SceneObject& cover = Cover();
    Frames(2);
    // Both keys are still held, but a finger could not reach the stick through the cover either.
    EXPECT_EQ(stick.Direction(), Vec2{});
    EXPECT_EQ(releases, 1);
    cover.SetActive(false);
    SetKey(Key::W, false);
    // The right key was held all along, so it steers again as soon as the cover is off.
    EXPECT_TRUE(Near(stick.Direction(), Vec2{1, 0}));
    stick.Object().SetActive(false);
    EXPECT_EQ(stick.Direction(), Vec2{});
}

TEST_F(ControlTest, OneToggleOfAGroupStaysOn) {
    std::vector<std::string> changes;
    for (const int i : {0, 1}) {
        Toggle& tab = Box(root, {100 + 200 * i, 100}).Add<Toggle>(i == 0);
        tab.group = root;
        // The index is captured by value, since the loop variable is gone when the toggle reports.
        tab.onValueChanged.Connect(tab, [&, i](bool on) { changes.push_back(fmt::format("{} {}", i, on)); });
    }
    Tap({300, 100});
    Tap({300, 100});
    // The old tab goes off before the new one reports. The second tap on the same tab changes
    // nothing.
    EXPECT_THAT(changes, ElementsAre("0 false", "1 true"));
}

} // namespace
