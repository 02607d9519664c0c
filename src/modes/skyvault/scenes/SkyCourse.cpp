// The course, stage by stage. Each stretch has a theme and a landmark, and each stage asks for something
// the one before did not. Jumps stay within four fifths of what the player can clear: 2 m high, 5.7 m far
// on the flat at full run.
#include "modes/skyvault/scenes/SkyCourse.h"

#include "engine/scene/Scenes.h"
#include "game/data/SceneIndex.h"
#include "game/scenery/FallCatcher.h"
#include "modes/skyvault/Runners.h"
#include "modes/skyvault/SkyvaultController.h"
#include "modes/skyvault/scenes/SkyTrack.h"

namespace {

constexpr SkyTheme kMeadow{Color::Hex(0xBFE98C), Color::Hex(0x6FBF4A), Color::Hex(0xC98A4B)};
constexpr SkyTheme kCandy{Color::Hex(0xFFD3EC), Color::Hex(0xFF74BC), Color::Hex(0xA76BFF)};
constexpr SkyTheme kHarbour{Color::Hex(0xF3E2C0), Color::Hex(0xC98A4B), Color::Hex(0x35A8FF)};
constexpr SkyTheme kClockwork{Color::Hex(0xFFE2A8), Color::Hex(0xE0A030), Color::Hex(0x8C6A3C)};
constexpr SkyTheme kPeaks{Color::Hex(0xEEF5FF), Color::Hex(0x9CC7F0), Color::Hex(0x7C8BB8)};
constexpr SkyTheme kTemple{Color::Hex(0xF6DFA4), Color::Hex(0xFFCB2B), Color::Hex(0xF08A5D)};

/// Checkpoints 0 to 4: wide blocks, small gaps, the first stairs and the first red strip.
void Meadow(SkyTrack& t) {
    t.Theme(kMeadow);
    t.Beside("sv_meadow_island", {-14, -4, 6}, 20);
    t.Checkpoint(); // 0
    t.course.Hops({.count = 3, .gap = 1.5f});
    t.Beside("tree", {-4, 0, -2}).Beside("bush", {3.5f, 0, -6});
    t.Checkpoint(); // 1
    t.course.Stairs(5).Hops({.count = 2, .gap = 2, .rise = 0.3f});
    t.Checkpoint(); // 2
    t.course.Turn(-40).Walk(6, 2).Walk(3).Turn(70).Walk(6, 2);
    t.Beside("windmill", {-7, -1, -4}, 90, 1.3f);
    t.Checkpoint(); // 3
    t.course.Ramp(5, 1.5f).Hops({.count = 3, .gap = 2, .rise = 0.4f, .size = {2.5f, 1, 2.5f}});
    t.Checkpoint(); // 4
    t.KillGap(1.2f).KillGap(1.6f);
    t.Beside("tree", {6, 0, -3}, 40);
}

/// Checkpoints 5 to 9: ladders, narrower blocks, and red strips to weave round.
void Candy(SkyTrack& t) {
    t.Theme(kCandy);
    t.course.Walk(4).Turn(-90);
    t.Beside("sv_candy_tower", {-16, -12, 18}, 30);
    t.Checkpoint(); // 5
    t.course.Ladder(3).Walk(2).Hops({.count = 2, .gap = 2.5f});
    t.Checkpoint(); // 6
    t.Zigzag(3, 3);
    t.Checkpoint(); // 7
    t.course.Hops({.count = 2, .gap = 2.5f, .rise = 0.5f, .size = {2, 1, 2}})
        .Walk(3)
        .Turn(45)
        .Hops({.count = 2, .gap = 2.5f, .rise = 0.5f, .size = {2, 1, 2}});
    t.Checkpoint(); // 8
    t.course.Walk(5, 1.2f);
    t.KillGap(1.8f);
    t.course.Walk(5, 1.2f);
    t.Checkpoint(); // 9
    t.course.Ladder(4).Walk(2).Stairs(4, 0.3f);
    t.Beside("balloon", {-6, 3, 0});
}

/// Checkpoints 10 to 14: platforms that never rest, sideways and up.
void Harbour(SkyTrack& t) {
    t.Theme(kHarbour);
    t.course.Walk(4).Turn(90);
    t.Beside("sv_airship", {16, -3, 14}, -70, 1.2f);
    t.Checkpoint(); // 10
    t.Mover(7, 3);
    t.Checkpoint(); // 11
    t.Lift(4, 3);
    t.Checkpoint(); // 12
    t.Mover(9, 3.5f);
    t.course.Hops({.count = 2, .gap = 2.5f});
    t.Checkpoint(); // 13
    t.Mover(7, 2.5f).Mover(7, 2.2f);
    t.Checkpoint(); // 14
    t.Lift(3, 2.5f).Mover(8, 2.6f);
    t.Beside("balloon", {-7, 2, 0}, 0, 1.2f);
}

/// Checkpoints 15 to 19: spinning discs, and doors of which only one lets through.
void Clockwork(SkyTrack& t) {
    t.Theme(kClockwork);
    t.course.Walk(4).Turn(90);
    t.Beside("sv_clock_tower", {-24, -16, 26}, 160, 1.3f);
    t.Checkpoint(); // 15
    t.Turntable(3, 10);
    t.Checkpoint(); // 16
    t.Doors(2);
    t.Checkpoint(); // 17
    t.Turntable(3.5f, 7);
    t.course.Hops({.count = 2, .gap = 2.8f, .rise = 0.4f});
    t.Checkpoint(); // 18
    t.Doors(0);
    t.KillGap(2);
    t.Checkpoint(); // 19
    t.Turntable(2.5f, 6).Doors(1);
}

/// Checkpoints 20 to 24: narrow beams with turns, long hops, high stairs.
void Peaks(SkyTrack& t) {
    t.Theme(kPeaks);
    t.course.Walk(4).Turn(-90);
    t.Beside("sv_peak", {15, -8, 22}).Beside("sv_peak", {-18, -12, 40}, 60, 1.3f);
    t.Checkpoint(); // 20
    t.course.Walk(5, 0.9f).Walk(3).Turn(-45).Walk(5, 0.9f).Walk(3).Turn(45).Walk(4, 0.9f);
    t.Checkpoint(); // 21
    t.course.Hops({.count = 4, .gap = 3, .rise = 0.6f, .size = {1.8f, 1, 1.8f}});
    t.Checkpoint(); // 22
    t.course.Stairs(6, 0.35f).Hops({.count = 3, .gap = 2.8f, .size = {1.5f, 1, 1.5f}});
    t.Checkpoint(); // 23
    t.Zigzag(4, 2.4f);
    t.KillGap(2.2f);
    t.Checkpoint(); // 24
    t.course.Ladder(5).Walk(2).Hops({.count = 3, .gap = 3.5f});
    t.Beside("pine", {-6.5f, 0, -3}).Beside("pine", {4, 0, -5});
}

/// Checkpoints 25 to 30, and the finish: everything at once, and the longest jumps.
void Temple(SkyTrack& t) {
    t.Theme(kTemple);
    t.course.Walk(4).Turn(-90);
    t.Checkpoint(); // 25
    t.Mover(9, 2.2f);
    t.course.Hops({.count = 2, .gap = 3.5f});
    t.Checkpoint(); // 26
    t.Doors(1).Turntable(3, 5);
    t.Checkpoint(); // 27
    t.course.Hops({.count = 4, .gap = 3, .rise = 0.8f, .size = {1.5f, 1, 1.5f}});
    t.Checkpoint(); // 28
    t.Lift(4, 2.2f);
    t.course.Walk(4, 0.8f);
    t.KillGap(2.4f);
    t.Checkpoint(); // 29
    t.course.Hops({.count = 3, .gap = 4, .size = {2, 1, 2}});
    t.Checkpoint(); // 30
    t.Zigzag(3, 2).Mover(8, 2);
    t.KillGap(2.5f);
    t.Beside("sv_temple", {0, -12, 19.5f}, 0, 1.2f);
    t.Finish();
}

} // namespace

void BuildSkyCourse(SceneObject& root) {
    root.Add<SkyvaultController>();
    SkyTrack track(root, {0, 20, 0}, 0);
    Meadow(track);
    Candy(track);
    Harbour(track);
    Clockwork(track);
    Peaks(track);
    Temple(track);
    // A last net, far below everything.
    KillFloor(root, {0, -60, 0}, {2000, 2000}).Get<FallCatcher>().onFell = [](SceneObject&) {
        if (SkyvaultController::Instance) SkyvaultController::Instance->KillPlayer();
    };
    auto& runners = root.AddChild("EnemyManager").Add<SkyvaultEnemyManager>();
    root.Get<SkyvaultController>().enemyManager = runners;
    BakeNavigation(root);
}

void BuildCardCourse(SceneObject& stage) {
    Course course(stage, {0, 0, 0}, 0, 3);
    course.landingColor = kMeadow.landing;
    course.Hops({.count = 1, .gap = 2.2f, .rise = 0.6f, .size = {2.6f, 1, 2.6f}});
    CheckpointFlag(stage, {0, 0.6f, 4.5f}, 0, 2.6f);
    Dress(stage, "cloud", {1.5f, -2.2f, 2.5f}, 0, 1.2f);
}

void RegisterSkyvaultCourse() { Scenes::Register({SceneIndex::Skyvault, "Skyvault", BuildSkyCourse}); }
