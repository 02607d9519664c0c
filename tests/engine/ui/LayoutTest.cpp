/*
 * Checks where rectangles, groups, text and scroll views end up in pixels, and that touches land
 * where things are drawn. Tests build boxes under the root, let a frame pass where a group has to
 * arrange its children, and compare edges worked out by hand. The y axis points up, so the first
 * row of a column has the largest y. Scrolling is read from the position of the content, which
 * rises as later rows come into view.
 */
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/UiTest.h"

using testing::ElementsAre;

namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, TheWholeDesignFitsEveryScreenAndCornersKeepClearOfNotches) {
    const Rect& design = Rect::Create(root, "Design").Place(Anchor::Center, {}, Canvas::kDesignSize);
    Rect& safe = Rect::Create(root, "Safe");
    safe.insideSafeArea = true;
    Rect& corner = Rect::Create(safe.Object(), "Corner").Place(Anchor::TopRight, {-50, -50}, {100, 100});
    MakeButton(corner.Object(), "Corner");
    Screen::SetInsets({60, 0}, {40, 10});
    // The smaller ratio decides: 1024 / 0.8 makes the design 1280 wide, and 1080 / 1.5 makes it
    // 720 high.
    for (const auto& [size, scale] : {std::pair{ScreenSize{1024, 768}, 0.8f}, {{2520, 1080}, 1.5f}}) {
        Screen::SetSize(size);
        EXPECT_TRUE(Near(design.PixelBounds().Size(), Canvas::kDesignSize * scale));
        EXPECT_TRUE(Near(design.PixelBounds().Center(), Screen::Size() / 2.0f));
        // The corner's centre is 50 in from the safe area and its size is 100, so its outer edges
        // touch the safe area at both scales.
        EXPECT_TRUE(Near(corner.PixelBounds().max, Screen::Size() - Vec2{40, 10}));
        Tap(Screen::Size() - Vec2{45, 15});
    }
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(LayoutTest, TheObjectsPoseMovesTheRectangleAroundItsPivot) {
    Rect& bar = Rect::Create(root, "Bar");
    bar.pivot = Anchor::Left;
    bar.Place(Anchor::BottomLeft, {300, 100}, {200, 20});
    MakeButton(bar.Object(), "Bar");
    bar.Object().SetLocalEuler({0, 0, 90}).SetLocalScale(2);
    // The left end, at 200, 100, is the pivot. Turned upright and doubled, the bar is 40 wide and
    // 400 high, from 180 to 220 and from 100 to 500.
    EXPECT_TRUE(Near(bar.PixelBounds().min, Vec2{180, 100}));
    EXPECT_TRUE(Ui::IsOver({200, 490}));
    // Inside the bar before it was turned, outside now.
    EXPECT_FALSE(Ui::IsOver({300, 105}));
}

TEST_F(LayoutTest, GroupsPlaceTheirActiveChildrenAndFitInsideOut) {
    LayoutGroup& column = Box(root, {500, 400}, {200, 0}).Add<LayoutGroup>(LayoutGroup::Flow::Column);
    column.spacing = 10;
    column.padding = Margins::All(5);
    column.fitsContent = true;
    const Rect& title = Box(column.Object(), {}, {100, 40}).Get<Rect>();
    Box(column.Object(), {}).SetActive(false);
    LayoutGroup& grid = Box(column.Object(), {}, {110, 0}).Add<LayoutGroup>(LayoutGroup::Flow::Grid);
    grid.spacing = 10;
    grid.fitsContent = true;
    for (int i = 0; i < 3; ++i) Box(grid.Object(), {}, {50, 50});
    Frames(1);
    // The grid fits two boxes of 50 with a gap of 10 into 110, so three need two rows, 110 high.
    // The column adds up to 5 + 40 + 10 + 110 + 5 = 170; the inactive box takes no room.
    EXPECT_TRUE(Near(column.GetRect().Size(), Vec2{200, 170}));
    EXPECT_TRUE(Near(title.PixelBounds().max, Vec2{550, 480}));
    // The third box starts the second row, at the grid's left edge of 445 and its bottom of 320.
    EXPECT_TRUE(Near(grid.Object().Children()[2]->Get<Rect>().PixelBounds().min, Vec2{445, 320}));
}

TEST_F(LayoutTest, TextWrapsAndShrinksButIsNeverCutOff) {
    Text& text = Box(root, {300, 300}, {200, 90}).Add<Text>();
    // Besides plain words these are one that cannot be broken, empty lines, blanks alone, and text
    // with a character and a colour tag cut short.
    for (const char* words : {"Collect every coin before the lava rises to the top", "Unbreakablelongwordhere",
                              "a\n\nb\nc\n", "  ", "bad \xE2\x82 <color=#12"}) {
        for (const bool wrap : {false, true}) {
            text.text = words;
            text.wrap = wrap;
            EXPECT_GT(text.Layout().size, 4) << words;
            EXPECT_LE(text.Layout().Extent().x, 200.01f) << words;
            EXPECT_LE(text.Layout().Extent().y, 90.01f) << words;
        }
    }
    text.text = "Café <color=#FF0000>crème</color> ok";
    const TextLayout& layout = text.Layout();
    EXPECT_EQ(layout.size, text.fontSize);
    EXPECT_EQ(layout.lines.size(), 2u);
    // Tags are not letters but spaces are, so number 7 is the accented one in the coloured word
    // and number 11 comes after the closing tag.
    ASSERT_EQ(layout.letters.size(), 13u);
    EXPECT_EQ(layout.letters[7].code, U'è');
    EXPECT_EQ(layout.letters[7].color, Color::Hex(0xFF0000));
    EXPECT_FALSE(layout.letters[11].color);
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("Café crème ok"));
    EXPECT_THROW(Icon("no-such-icon"), std::invalid_argument);
}

/// Twenty buttons, each 100 high, behind a window that reaches from 100 to 500.
class ScrollTest : public UiTest {
protected:
    ScrollTest() {
        // The view is a member and thus exists already when this body fills it.
        view.content->Object().Add<LayoutGroup>(LayoutGroup::Flow::Column).fitsContent = true;
        for (int i = 0; i < 20; ++i) MakeButton(Box(view.content->Object(), {}, {200, 100}), fmt::format("Row{}", i));
        Frames(1);
    }
    float Scrolled() const { return view.content->AnchoredPosition().y; }

    ScrollView& view = ScrollView::Build(Box(root, {300, 300}, {200, 400}), ScrollView::Axis::Vertical);
};

TEST_F(ScrollTest, ADragScrollsWithoutClickingAndAShakyTapStillClicks) {
    // A shift of a few pixels is still a tap, so this clicks Row0.
    Drag({300, 450}, {303, 455}, 0);
    Drag({300, 150}, {300, 350}, 0.3f);
    Run(1);
    EXPECT_NEAR(Scrolled(), 200, 1);
    // The content is 200 higher now, so Row2 stands where Row0 was. The next tap would meet Row1,
    // but that part lies above the window and must not answer.
    Tap({300, 450});
    Tap({300, 550});
    EXPECT_THAT(clicks, ElementsAre("Row0", "Row2"));

    view.SetEnabled(false);
    Drag({300, 150}, {300, 350}, 0.3f);
    EXPECT_NEAR(Scrolled(), 200, 1);
}

TEST_F(ScrollTest, AFlickGlidesOnAndTheEndsHold) {
    Drag({300, 150}, {300, 350}, 0);
    Run(3);
    // The finger moved 200, so the rest is the glide.
    EXPECT_GT(Scrolled(), 300);

    view.SetNormalizedPosition(1);
    Drag({300, 450}, {300, 150}, 0);
    // The content can be pulled past its end while the finger drags, but it has to come back to
    // exactly 0.
    EXPECT_LT(Scrolled(), 0);
    Run(2);
    EXPECT_EQ(Scrolled(), 0);

    // The wheel goes to what lies under the mouse, so the mouse is put over the view first.
    Send(PointerPhase::Move, {300, 300}, Input::kMouseId);
    Input::SendWheel(-100);
    Frames(1);
    // Twenty rows of 100 behind a window of 400 leave 1600 to scroll, however far the wheel is
    // turned.
    EXPECT_EQ(Scrolled(), 1600);
    EXPECT_EQ(view.NormalizedPosition(), 0);
}

TEST_F(ScrollTest, AScriptCanDragAnyRowIntoView) {
    // The first row is found by scrolling down, the second by scrolling back up.
    for (const char* id : {"Row19", "Row3"}) {
        EXPECT_FALSE(Ui::FindTappable(id));
        for (int i = 0; i < 20; ++i) {
            // Once the row is in view there is nothing left to swipe, and the remaining rounds do
            // nothing.
            if (const auto swipe = Ui::SwipeToReveal(id)) Drag(swipe->from, swipe->to, 0.25f);
        }
        const std::optional<Ui::Tappable> row = Ui::FindTappable(id);
        ASSERT_TRUE(row);
        Tap(row->point);
    }
    EXPECT_THAT(clicks, ElementsAre("Row19", "Row3"));
}

} // namespace
