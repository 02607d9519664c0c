/*
 * Checks where the layout helpers put things on screen, and that a popup takes over taps and the
 * Escape key while it is open.
 */
#include "game/ui/Widgets.h"

#include "support/UiTest.h"

namespace {

struct Dialog : Component {
    void Close() { Object().SetActive(false); }
};

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, SpotsLieWhereTheySay) {
    // On a 1280x720 screen, the top right box ends at 1280 - 20 = 1260 and 720 - 10 = 710. The
    // stretched margins run left, top, right, bottom: 1280 - 3 = 1277 and 720 - 2 = 718.
    const std::pair<Spot, Box2> cases[] = {
        {Inside(Anchor::TopRight, {20, 10}, {100, 50}), {{1160, 660}, {1260, 710}}},
        {Inside(Anchor::Bottom, {-40, 10}, {100, 50}), {{550, 10}, {650, 60}}},
        {Stretched({1, 2, 3, 4}), {{1, 4}, {1277, 718}}},
    };
    for (const auto& [spot, box] : cases) EXPECT_EQ(AddGroup(root, spot).Get<Rect>().PixelBounds(), box);
}

TEST_F(WidgetsTest, APopupShieldsWhatIsBehindItAndEscapeClosesIt) {
    AddButton(root, Sized(kButtonSize), {.text = "PLAY", .icon = "play", .ad = true}, "Home.Play");
    Dialog& dialog = AddGroup(root).Add<Dialog>();
    SceneObject& body = AddPopup(dialog, "SETTINGS", {600, 400}).body;
    AddCloseButton(body, {"Dialog.Close", dialog, &Dialog::Close});
    const Toggle& sound = AddSwitch(body, At({0, -120}, {130, 64}), true, "Dialog.Sound");
    EXPECT_FALSE(Ui::FindTappable("Home.Play"));

    EXPECT_THAT(Ui::VisibleTexts(), testing::Not(testing::Contains("OFF")));
    Tap(Ui::FindTappable("Dialog.Sound").value().point);
    EXPECT_FALSE(sound.IsOn());
    EXPECT_THAT(Ui::VisibleTexts(), testing::Contains("OFF"));

    // Escape must act as the close button does, which uncovers the button behind.
    SetKey(Key::Escape, true);
    EXPECT_TRUE(Ui::FindTappable("Home.Play"));
}

} // namespace
