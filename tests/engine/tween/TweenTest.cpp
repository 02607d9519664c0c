/*
 * Checks easing curves and tweens by letting a known time pass and comparing the box with a value
 * worked out by hand. The fixture supplies an owner, a box to move and a maker tied to the owner.
 * Tweens start by themselves once made, and their handles turn false when they are over or their
 * target is gone.
 */
#include "engine/base/EnumNames.h"
#include "engine/tween/TweenAnimation.h"
#include "support/EngineTest.h"

namespace {
struct Tweening : EngineTest {
    Component& owner = Spawn<Component>();
    SceneObject& box = SceneObject::Create("Box");
    // Declared after the owner, since members are built in this order and the maker comes from it.
    TweenMaker tweens = owner.Tweens();
};
} // namespace

TEST(Ease, EveryEaseRunsWithoutAJumpFrom0To1) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int i = 0; i < 1000; ++i) {
            // Samples lie 0.001 apart, so a slope of up to 30 passes while a jump of more than
            // 0.03 fails.
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.03f) << EnumName(ease) << " " << i;
        }
    }
}

TEST_F(Tweening, StartsFromWhereTheTargetIsAfterTheDelayAndEasesOutQuad) {
    int completed = 0;
    tweens.Move(box, {10, 0, 0}, 1).SetDelay(0.5f).OnComplete([&] { ++completed; });
    Run(0.25f);
    box.SetPosition({2, 0, 0});
    Run(0.75f);
    // The move begins at 0.5 seconds from x = 2, so at 1 second it is half done. Easing out quad
    // gives 0.75 there, and 2 + 8 * 0.75 = 8.
    EXPECT_TRUE(Near(box.Position(), {8, 0, 0}));
    Run(1);
    EXPECT_TRUE(Near(box.Position(), {10, 0, 0}));
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweening, Loops) {
    const std::pair<LoopType, float> cases[] = {
        {LoopType::Restart, 1}, {LoopType::Yoyo, 3}, {LoopType::Incremental, 5}};
    for (const auto& [type, expected] : cases) {
        box.SetPosition({});
        tweens.MoveY(box, 4, 4).SetSpeedBased().SetEase(Ease::Linear).SetLoops(Tween::kForever, type);
        // At a speed of 4 a loop takes 1 second, so this stops a quarter into the second loop: at
        // 1 from the start, 3 on the way back, or 4 + 1 = 5.
        Run(1.25f);
        EXPECT_NEAR(box.Position().y, expected, 1e-3f) << EnumName(type);
        Tween::Kill(box);
    }
}

TEST_F(Tweening, TurnsTheShortWayUnlessAskedForWholeTurns) {
    tweens.Rotate(box, Vec3{0, 270, 0}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    // The short way to 270 is 90 degrees backwards, and half of that is -45, or 315.
    EXPECT_NEAR(box.EulerAngles().y, 315, 0.1f);
    Tween::Kill(box);
    tweens.LocalRotate(box.SetRotation({}), {0, 360, 0}, 1, RotateMode::Beyond360).SetEase(Ease::Linear);
    // A full turn ends where it began, so the short way would not move at all; here a quarter of
    // it is 90.
    Run(0.25f);
    EXPECT_NEAR(box.EulerAngles().y, 90, 0.1f);
}

TEST_F(Tweening, DelayedCallsCountRealTimeAndCanBePaused) {
    int calls = 0;
    Time::SetScale(0);
    tweens.Move(box, kUp, 0.1f);
    Tween call = owner.DelayedCall(1, [&] { ++calls; });
    Run(0.5f);
    call.Pause();
    Run(2);
    EXPECT_EQ(calls, 0);
    call.Play();
    // Half a second before the pause and half after it make up the 1 second; the paused time does
    // not count.
    Run(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(box.Position(), Vec3{});
}

TEST_F(Tweening, ATimelinePlaysItsStepsInOrderOnEveryLoop) {
    int calls = 0;
    const Tween timeline = tweens.Timeline()
                               .Append(tweens.Scale(box, 2, 0.5f))
                               .Join(tweens.MoveY(box, 1, 0.25f))
                               .AppendInterval(0.25f)
                               .Append(tweens.Scale(box, 1, 0.25f))
                               .AppendCallback([&] { ++calls; })
                               .SetLoops(2);
    // One loop lasts 0.5 + 0.25 + 0.25 = 1 second, as the joined move runs beside the first
    // scaling. At 0.6 it is in the interval, with both done.
    Run(0.6f);
    EXPECT_TRUE(Near(box.LocalScale(), Vec3{2}) && Near(box.Position(), kUp));
    EXPECT_EQ(calls, 0);
    Run(1.5f);
    EXPECT_TRUE(Near(box.LocalScale(), Vec3{1}));
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(timeline);
}

TEST_F(Tweening, EndsWithItsTarget) {
    // Losing the target ends the tween without completing it, so the callback must not run.
    const Tween tween = tweens.Jump(box, kForward, 2, 1, 1).OnComplete([] { FAIL(); });
    box.Destroy();
    Run(2);
    EXPECT_FALSE(tween);
}

TEST_F(Tweening, AnAnimationPlaysOnceUntilRewound) {
    auto& slide = box.Add<TweenAnimation>(TweenAnimation::Settings{.to = kUp, .relative = true});
    for (int i = 0; i < 2; ++i) {
        slide.Play();
        Run(1.5f);
    }
    // The move is relative, so a second run would have ended at twice this height.
    EXPECT_TRUE(Near(box.Position(), kUp));
    slide.Rewind();
    EXPECT_TRUE(Near(box.Position(), {}));
}
