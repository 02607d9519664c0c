/*
 * Drives the playtest commands against a small screen built here instead of the game. BuildDesk
 * lays out a touch field, a stick, a jump button, a scrolling list and a hidden cover, and Desk
 * records the clicks and drags that arrive. The fixture installs that scene through
 * settings.start, so it must do so before the game first runs. Each test then sends command lines
 * and compares what Desk recorded, or what the commands report, with what a finger could have
 * done.
 */
#include "support/PlayTest.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace {

using testing::HasSubstr;

/// Counts what reaches a small screen of controls.
struct Desk : Component, PointerHandler {
    void OnPointerDrag(const PointerEventData& event) override { dragged += event.delta; }
    // Kept in Prefs because the component itself is gone after a restart, while the saved count
    // carries on.
    void OnAppQuit() override { Prefs::SetInt("quits", Prefs::GetInt("quits") + 1); }

    Ref<FloatingJoystick> joystick;
    Ref<Button> jump;
    Ref<Image> cover;
    std::map<std::string, int> clicks;
    Vec2 dragged;
};

Button& AddButton(SceneObject& parent, Desk& desk, const std::string& id, Vec2 anchor, Vec2 offset) {
    Button& button = Rect::Create(parent, id).Place(anchor, offset, {100, 100}).Object().Add<Button>();
    button.id = id;
    button.onClick.Connect(desk, [&desk, id] { ++desk.clicks[id]; });
    return button;
}

void BuildDesk(SceneObject& root) {
    root.Add<Canvas>().GetRect();
    SceneObject& area = Rect::Create(root, "Area").Object();
    area.Add<Control>().id = "TouchField";
    Desk& desk = area.Add<Desk>();

    desk.joystick = Rect::Create(root, "Stick").Fill({}, {0, 0}, {0.4f, 0.5f}).Object().Add<FloatingJoystick>();
    desk.joystick->id = "Joystick";
    desk.jump = AddButton(root, desk, "Desk.Jump", Anchor::BottomRight, {-100, 100});
    desk.jump->keys = {Key::Space};

    SceneObject& window = Rect::Create(root, "List").Place(Anchor::TopRight, {-100, -150}, {150, 250}).Object();
    Rect& rows = *ScrollView::Build(window, ScrollView::Axis::Vertical).content;
    // The rows are 2000 high in a window of 250, so the button at their bottom starts far out of
    // view and needs scrolling.
    rows.size.y = 2000;
    AddButton(rows.Object(), desk, "Desk.LastRow", Anchor::Bottom, {0, 60});

    desk.cover = Rect::Create(root, "Cover").Object().SetActive(false).Add<Image>();
    desk.cover->takesTouches = true;
    desk.cover->color = {1, 0, 0};
}

class PlaytestTest : public PlayTest {
protected:
    PlaytestTest() {
        settings.start = [] {
            Scenes::Register({0, "Desk", BuildDesk});
            Scenes::Load(0);
        };
    }
    Desk& TheDesk() {
        // Makes sure the game is up before looking. The desk is looked up anew each time, because
        // a restart replaces it and an old reference would dangle.
        Running();
        return *Scenes::FindFirst<Desk>();
    }
};

TEST_F(PlaytestTest, ThreeFingersSteerTurnAndJumpAtOnce) {
    Do("resize 640x480 \n stick 0.5 -0.25 \n press Desk.Jump \n drag 120 -40");
    EXPECT_LT(Distance(TheDesk().joystick->Direction(), {0.5f, -0.25f}), 1e-3f);
    EXPECT_LT(Distance(TheDesk().dragged, {120, -40}), 1e-2f);
    EXPECT_TRUE(TheDesk().jump->IsPressed());

    Do("release Desk.Jump \n key space \n stick 0 0");
    // One click comes from the press and release, the other from the space key bound to the same
    // button.
    EXPECT_EQ(TheDesk().clicks["Desk.Jump"], 2);
    EXPECT_EQ(TheDesk().joystick->Direction(), Vec2{});

    // Losing focus lifts the finger from the stick, and the stick must take a new one afterwards.
    Do("stick 1 0 \n focus off \n focus on");
    EXPECT_EQ(TheDesk().joystick->Direction(), Vec2{});
    Do("stick 0 1");
    EXPECT_NEAR(TheDesk().joystick->Direction().y, 1, 1e-3f);
    EXPECT_TRUE(Running().Passed());
}

TEST_F(PlaytestTest, OnlyWhatAFingerCanReachIsTapped) {
    EXPECT_THAT(Controls(), testing::Not(testing::Contains("Desk.LastRow")));
    // The row is not among the reachable controls, yet tap works, since it scrolls the list first.
    Do("tap Desk.LastRow");
    EXPECT_EQ(TheDesk().clicks["Desk.LastRow"], 1);

    const Ref<Image> cover = TheDesk().cover;
    cover->Object().SetActive(true);
    for (const char* line : {"tap Desk.Jump", "until Desk.Jump 0.5", "stick 1 0", "drag 10 0"}) {
        EXPECT_NE(ErrorOf(line), "") << line;
    }
    // The cover goes after 1 s, within the 2 s that until allows. The refused lines above must
    // have left no click behind, so the count is one.
    TheDesk().DelayedCall(1, [cover] { cover->Object().SetActive(false); });
    Do("until Desk.Jump 2 \n tap Desk.Jump");
    EXPECT_EQ(TheDesk().clicks["Desk.Jump"], 1);
    EXPECT_FALSE(Running().Passed());
}

TEST_F(PlaytestTest, ABadLineIsAnsweredAndRunsNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"fly", "no command"},
        {"\xff\"\\", "no command"},
        {"wait", "usage: wait S"},
        {"state now", "usage: state"},
        {"wait 1 2", "not a number"},
        {"wait inf", "not a number"},
        {"wait -1", "negative"},
        {"key Q", "Escape"},
        {"network maybe", "off, on"},
        {"resize 0x0", "not a size"},
        {"release Desk.Jump", "not pressed"},
    };
    const float before = State()["time"].As<float>();
    for (const auto& [line, reason] : cases) EXPECT_THAT(ErrorOf(line), HasSubstr(reason)) << line;
    // Unchanged game time shows that a refused line did not run even one frame.
    EXPECT_EQ(State()["time"].As<float>(), before);
}

TEST_F(PlaytestTest, ReportsAndShotsShowTheScreenAsItIs) {
    EXPECT_EQ(Do("find Button")["found"].Items().size(), 2u);
    EXPECT_EQ(Do("find Control")["found"].Items().size(), 5u);
    std::map<std::string, std::vector<int>> rects;
    for (const ContentNode& control : State()["controls"].Items()) {
        rects[control["id"].As<std::string>()] = control["rect"].AsList<int>();
    }
    // Left, top, width and height in pixels from the top left. On a 1280x720 screen the button's
    // centre is 100 in from the right and bottom, at 1180, 620, and half its size less gives 1130,
    // 570.
    EXPECT_THAT(rects["Desk.Jump"], testing::ElementsAre(1130, 570, 100, 100));

    TheDesk().cover->Object().SetActive(true);
    for (const int width : {320, 480}) {
        Do(fmt::format("resize {}x240 \n shot {}", width, data.Path("a shot.png")));
        const Bitmap shot = Bitmap::Load(data.Path("a shot.png"));
        EXPECT_EQ(shot.width, width);
        // Red minus green tells the red cover from white, where red alone would be just as high.
        EXPECT_GT(shot.At(width - 2, 2).r - shot.At(width - 2, 2).g, 0.9f);
    }
    EXPECT_NE(ErrorOf("shot " + data.Path("missing/shot.png")), "");
}

TEST_F(PlaytestTest, TheMonkeyFollowsItsSeedAndARestartKeepsTheSave) {
    // The seed is set before the restart, so that the new run starts with it. Clicks and drags
    // together are the run's fingerprint.
    const auto play = [this](int seed) {
        settings.seed = seed;
        Restart();
        Do("monkey 30");
        EXPECT_TRUE(Input::Pointers().empty());
        return std::pair(TheDesk().clicks, TheDesk().dragged);
    };
    const auto first = play(5);
    EXPECT_FALSE(first.first.empty());
    EXPECT_EQ(play(5), first);
    EXPECT_NE(play(6), first);
    // Three restarts but two quits, because nothing was running yet at the first.
    EXPECT_EQ(Prefs::GetInt("quits"), 2);
}

} // namespace
