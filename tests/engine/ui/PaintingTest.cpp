/*
 * Draws small scenes into a bitmap and checks single pixels, and in one case the number of draw
 * calls. The fixture lays a black sheet over the screen, on which each test puts boxes, letters or
 * pictures before it takes a Shot. Tests of the 3D world hide that sheet or make it clear, as it
 * would cover what the camera sees. Pixels are picked well inside a shape or clearly outside it,
 * so that smoothed edges do not matter.
 */
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/DrawingTest.h"

namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

/// A black screen on which a unit is a pixel.
class PaintingTest : public DrawingTest {
protected:
    PaintingTest() {
        root.Add<Canvas>();
        root.Add<Image>().color = kBlack;
    }
    /// Measured from the upper left corner, as pictures are.
    SceneObject& Box(Vec2 center, Vec2 size) {
        // The layout's y axis points up and the picture's points down, hence the sign.
        return Rect::Create(root, "Box").Place(Anchor::TopLeft, {center.x, -center.y}, size).Object();
    }

    SceneObject& root = SceneObject::Create("Canvas");
};

TEST_F(PaintingTest, ShapesAreRoundedFilledFadedAndMasked) {
    Image& sheet = Box({200, 200}, {300, 300}).Add<Image>();
    sheet.radius = 60;
    sheet.outline = 10;
    sheet.outlineColor = kRed;
    sheet.Object().Add<CanvasGroup>().alpha = 0.5f;
    Image& clock = Box({500, 100}, {100, 100}).Add<Image>();
    clock.fillFrom = Image::FillFrom::Radial;
    clock.fillAmount = 0.3f;
    SceneObject& window = Box({700, 100}, {100, 100});
    window.Add<Mask>();
    // The picture sticks out 40 beyond the window on each side, so there is something for the mask
    // to cut off.
    Rect::Create(window, "Picture").Fill(Margins::All(-40)).Object().Add<Image>().texture =
        Texture::Painted(16, 16, [](Vec2 uv) { return uv.y < 0.5f ? kRed : kBlue; });

    const Bitmap shot = Shot();
    // The sheet spans 50 to 350: 55, 55 lies outside its rounded corner, 55, 200 on the outline
    // and 65, 200 just within it, all at half strength. The clock is filled for 108 degrees
    // clockwise from the top, so of its three points the upper right one is white. The last point
    // is on the picture but 10 below the window.
    const std::tuple<int, int, Color> expected[] = {
        {55, 55, kBlack},
        {55, 200, {0.5f, 0, 0}},
        {200, 200, {0.5f, 0.5f, 0.5f}},
        {65, 200, {0.5f, 0.5f, 0.5f}},
        {530, 70, kWhite},
        {510, 140, kBlack},
        {470, 70, kBlack},
        {700, 60, kRed},
        {700, 140, kBlue},
        {700, 160, kBlack},
    };
    for (const auto& [x, y, color] : expected) EXPECT_TRUE(NearColor(shot.At(x, y), color)) << x << ", " << y;
}

TEST_F(PaintingTest, LettersAndIconsStandInTheMiddleWithTheirOutline) {
    Text& text = Box({200, 200}, {300, 300}).Add<Text>();
    text.text = "<color=#0000FF>H</color>";
    text.fontSize = 200;
    Icon& icon = Box({600, 200}, {240, 240}).Add<Icon>("checkbox-blank-circle");
    icon.outline = 0.1f;
    icon.outlineColor = kRed;

    const Bitmap shot = Shot();
    EXPECT_TRUE(NearColor(shot.At(200, 200), kBlue));
    // Above the crossbar and between the posts of the H, so the letter is centred in height too.
    EXPECT_TRUE(NearColor(shot.At(200, 150), kBlack));
    // The same distances in all four directions show that the circle is in the middle and its
    // outline even.
    for (const glm::ivec2& way : {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        EXPECT_TRUE(NearColor(shot.At(600 + 96 * way.x, 200 + 96 * way.y), kWhite));
        EXPECT_TRUE(NearColor(shot.At(600 + 110 * way.x, 200 + 110 * way.y), kRed));
    }
}

TEST_F(PaintingTest, WhatDoesNotOverlapSharesDrawCallsAndWhatOverlapsKeepsItsOrder) {
    for (int i = 0; i < 6; ++i) {
        SceneObject& button = Box({100 + 150.0f * float(i), 100}, {120, 80});
        button.Add<Image>().radius = 20;
        // Each label overlaps its own button alone, so drawing all the buttons and then all the
        // labels looks the same as one pair after another.
        Text& label = Rect::Create(button, "Label").Fill(Margins::All(0)).Object().Add<Text>();
        label.text = "A";
        label.color = kBlue;
    }
    Text& letter = Box({200, 400}, {300, 300}).Add<Text>();
    letter.text = "H";
    letter.fontSize = 200;
    letter.color = kBlue;
    Box({200, 400}, {60, 60}).Add<Image>().color = kRed;

    const Bitmap shot = Shot();
    EXPECT_TRUE(NearColor(shot.At(200, 400), kRed));
    // Between the posts of the letter and above the square, which ends at 370.
    EXPECT_TRUE(NearColor(shot.At(200, 350), kBlack));
    EXPECT_TRUE(NearColor(shot.At(850, 70), kWhite));
    // The sheet, the buttons, and the letters with the square that lies on one.
    EXPECT_EQ(Renderer::Stats().drawCalls, 3);
}

TEST_F(PaintingTest, APictureMadeInMidFrameLeavesWhatFollowsIntact) {
    const ObjectTemplate block("Block", [](SceneObject& object) { AddShape(object, {.color = kRed}); });
    // Making the picture draws a scene of its own while the interface is being drawn; the blue box
    // after it shows whether the state was put back.
    Box({200, 200}, {200, 200}).Add<Image>().texture = PictureOf(block);
    Box({500, 200}, {50, 50}).Add<Image>().color = kBlue;
    const Bitmap shot = Shot();
    // The block is lit, so its red is not the full colour and is only held to a lower bound.
    EXPECT_GT(shot.At(200, 200).r, 0.4f);
    EXPECT_TRUE(NearColor(shot.At(500, 200), kBlue));
}

TEST_F(PaintingTest, ACanvasInTheWorldFacesTheCameraAndHidesBehindWalls) {
    root.SetActive(false);
    SceneObject::Create("Camera").SetPosition({0, 0, -5}).Add<Camera>();
    // The wall reaches from x = -2 to 0 and stands between the camera and the sign, so it hides
    // the sign's left half.
    AddShape(SceneObject::Create("Wall"), {.position = {-1, 0, -2}, .size = {2, 2, 0.1f}, .color = kRed});
    // Turned by 90 degrees the sign would be seen edge on and show nothing if the canvas did not
    // face the camera.
    SceneObject& sign = SceneObject::Create("Sign").SetLocalScale(0.01f).SetEuler({0, 90, 0});
    sign.Add<Rect>().size = {200, 100};
    sign.Add<Canvas>(Canvas::Space::World);
    sign.Add<Image>().color = kBlue;
    const Bitmap shot = Shot();
    EXPECT_TRUE(NearColor(shot.At(700, 360), kBlue));
    EXPECT_LT(shot.At(580, 360).b, 0.3f);
}

// Name tags over a crowd: the one that ranks higher, or else the nearer, is drawn, and none under a control.
TEST_F(PaintingTest, LabelsInTheWorldThatKeepApartDoNotOverlapEachOtherOrTheControls) {
    // The sheet stays, but it must let the world show through.
    root.Get<Image>().color = kClear;
    SceneObject::Create("Camera").SetPosition({0, 0, -5}).Add<Camera>().background = kBlack;
    const auto sign = [](Vec3 at, Color color, int rank) -> Canvas& {
        // At this scale a sign of 100 by 40 is 1 by 0.4 in the world.
        SceneObject& object = SceneObject::Create("Sign").SetPosition(at).SetLocalScale(0.01f);
        object.Add<Rect>().size = {100, 40};
        Canvas& canvas = object.Add<Canvas>(Canvas::Space::World);
        canvas.keepsApart = true;
        canvas.apartRank = rank;
        object.Add<Image>().color = color;
        return canvas;
    };
    sign({0, 0, 0}, kBlue, 1);
    // One unit nearer to the camera than the blue sign, but of lower rank, so rank has to count
    // before distance.
    sign({0.1f, 0, -1}, kRed, 0);
    sign({-3, 1.5f, 0}, kWhite, 0);
    // A control that draws nothing, such as a swipe area, is not in the way.
    Rect::Create(root, "Swipe").Fill().Object().Add<Button>();
    Bitmap shot = Shot();
    // The nearer red one would cover the blue one's middle.
    EXPECT_TRUE(NearColor(shot.At(660, 360), kBlue));
    EXPECT_TRUE(NearColor(shot.At(265, 173), kWhite));

    // Under a control the label is left out.
    SceneObject& control = Box({300, 173}, {20, 20});
    // The image is clear, yet with it the button counts as being in the way, unlike the swipe
    // area, which has none.
    control.Add<Image>().color = kClear;
    control.Add<Button>();
    shot = Shot();
    // This point is on the label but 60 pixels left of the control, so the whole label is gone and
    // not just the part beneath.
    EXPECT_TRUE(NearColor(shot.At(230, 173), kBlack));
}

} // namespace
