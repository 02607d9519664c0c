/*
 * Processes are launched on a ProcessManager that the tests advance by hand, then judged by their
 * reported values, their State and the manager's Count. Step moves the engine and the manager
 * together, one frame at a time, for processes that depend on either. The pause test lets only the
 * engine run, and the fade test gives the manager its seconds directly. Finished and cancelled
 * processes must leave the manager, which is why several tests end by counting.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/core/CountDownProcess.h"
#include "framework/core/TimedProcess.h"
#include "framework/core/VectorProcesses.h"
#include "support/EngineTest.h"

namespace {

struct Processes : EngineTest {
    /// Steps the manager as the frames go by.
    void Step(float seconds) {
        // The small tolerance keeps the rounding error of repeated subtraction from adding one
        // more frame.
        for (float left = seconds; left > 1e-4f; left -= kFrame) {
            Frames(1);
            manager.UpdateProcesses(kFrame);
        }
    }
    ProcessManager manager;
};

} // namespace

TEST_F(Processes, ACountDownReportsEachSecondAndEndsOnItsLastNumber) {
    auto countDown = std::make_shared<CountDownProcess>(3, 0);
    std::vector<int> heard;
    countDown->TimeUpdateCallback.push_back([&](int number) { heard.push_back(number); });
    manager.LaunchProcess(countDown);
    // The first number is reported by the launch itself, before any update.
    EXPECT_EQ(heard, std::vector<int>({3}));
    // Two whole seconds have passed, giving 2 and 1. The extra 0.1 keeps the check clear of the
    // moment when a number changes.
    Step(2.1f);
    EXPECT_EQ(heard, std::vector<int>({3, 2, 1}));
    Step(1);
    EXPECT_EQ(heard, std::vector<int>({3, 2, 1, 0}));
    // Reporting 0 and ending happen within the same second, with no further wait after the last
    // number.
    EXPECT_EQ(countDown->State, ProcessState::TERMINATED);
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(Processes, TimeAwayDuringAPauseIsTakenOffTheCount) {
    auto countDown = std::make_shared<CountDownProcess>(5, 0);
    manager.LaunchProcess(countDown);
    manager.PauseProcesses(true);
    // Ten seconds away are more than the five on the count, so it stops at 0 instead of -5 and
    // ends on resuming, without an update.
    Run(10);
    manager.PauseProcesses(false);
    EXPECT_EQ(countDown->Current, 0);
    EXPECT_EQ(countDown->State, ProcessState::TERMINATED);

    auto shorter = std::make_shared<CountDownProcess>(9, 0);
    manager.LaunchProcess(shorter);
    manager.PauseProcesses(true);
    // Four of the nine seconds pass during the pause, which leaves 5.
    Run(4);
    manager.PauseProcesses(false);
    EXPECT_EQ(shorter->Current, 5);
}

TEST_F(Processes, AFinishedProcessStartsWhatIsAttachedOnTheNextUpdate) {
    auto first = std::make_shared<TimedProcess>(0.5f);
    auto second = std::make_shared<TimedProcess>(1);
    auto third = std::make_shared<TimedProcess>(1);
    first->Attach(second);
    // A second Attach adds to the first instead of replacing it: both start once the first process
    // is over, so the manager then holds two.
    first->Attach(third);
    int ended = 0;
    first->AddTerminateCallback([&] { ++ended; });
    manager.LaunchProcess(first);
    Step(0.55f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(second->State, ProcessState::STARTED);
    EXPECT_EQ(third->State, ProcessState::STARTED);
    EXPECT_EQ(manager.Count(), 2);
}

TEST_F(Processes, AValueStepThatJumpsOverItsEndStopsThere) {
    auto value = std::make_shared<LinearInterpolateProcess>(0, 1, 36, 0.01f);
    std::vector<float> heard;
    value->TimeUpdateCallback.push_back([&](float current) { heard.push_back(current); });
    manager.LaunchProcess(value);
    Step(0.2f);
    EXPECT_EQ(value->State, ProcessState::TERMINATED);
    EXPECT_FLOAT_EQ(heard.back(), 1);
    // Looks at every reported value, since an overshoot corrected only at the end would still pass
    // the check of the last one.
    EXPECT_THAT(heard, testing::Each(testing::Le(1.0f)));
}

TEST_F(Processes, EasesMoveObjectsAndCancelWhenTheyAreGone) {
    SceneObject& box = SceneObject::Create("Box");
    auto move = std::make_shared<TransformInterpolateProcess>();
    bool done = false;
    // The move takes 1 second after a wait of 0.5. One second in, half of the move is done, so x
    // is 2 of 4, and it ends at 1.5.
    move->SetInfo(box, {0, 0, 0}, {4, 0, 0}, 1, true, 0.5f, {}, [&] { done = true; });
    manager.LaunchProcess(move);
    Step(1);
    EXPECT_TRUE(Near(box.Position(), {2, 0, 0}, 0.1f));
    Step(0.55f);
    EXPECT_TRUE(done);
    EXPECT_TRUE(Near(box.Position(), {4, 0, 0}));

    SceneObject& doomed = SceneObject::Create("Doomed");
    auto grow = std::make_shared<TransformScaleProcess>();
    grow->SetInfo(doomed, Vec3{1}, Vec3{2}, 1);
    manager.LaunchProcess(grow);
    // The target goes away before the first update, so the process has to notice that and cancel
    // instead of scaling it.
    doomed.Destroy();
    Step(0.1f);
    EXPECT_EQ(grow->State, ProcessState::CANCELLED);
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(Processes, FadesStartAndEndWhereTheirFormSays) {
    Image& image = SceneObject::Create("Picture").Add<Image>();
    // Returns the alpha just after the start and at the end. The 0.4 set beforehand differs from
    // the fixed starts, so a result of 0.4 shows that the fade began from the current alpha. It is
    // set before make and the launch, so both find it in place.
    const auto endsOf = [&](auto make) {
        image.color.a = 0.4f;
        auto fade = make();
        manager.LaunchProcess(fade);
        // A tiny update shows the start: a fade from 1 to 0 reads 0.999, which the rounding below
        // turns back into 1. The next update of 1 second passes the end.
        manager.UpdateProcesses(0.001f);
        const float start = image.color.a;
        manager.UpdateProcesses(1);
        return std::pair(std::round(start * 100) / 100, image.color.a);
    };
    using Ends = std::pair<float, float>;
    // FadeInProcess runs towards 0 by default and FadeOutProcess towards 1. A lone number sets the
    // end, true starts from the current alpha, and two numbers are start and end, so the
    // argument's type decides what it means.
    EXPECT_EQ(endsOf([&] { return std::make_shared<FadeInProcess>(1, image); }), Ends(1, 0));
    EXPECT_EQ(endsOf([&] { return std::make_shared<FadeInProcess>(1, image, true); }), Ends(0.4f, 0));
    EXPECT_EQ(endsOf([&] { return std::make_shared<FadeInProcess>(1, image, 0.5f); }), Ends(1, 0.5f));
    EXPECT_EQ(endsOf([&] { return std::make_shared<FadeInProcess>(1, image, 0.5f, true); }), Ends(0.4f, 0.5f));
    EXPECT_EQ(endsOf([&] { return std::make_shared<FadeInProcess>(1, image, 0.2f, 0.8f); }), Ends(0.2f, 0.8f));
    EXPECT_EQ(endsOf([&] { return std::make_shared<FadeOutProcess>(1, image); }), Ends(0, 1));
    EXPECT_EQ(endsOf([&] { return std::make_shared<FadeOutProcess>(1, image, true); }), Ends(0.4f, 1));
    EXPECT_EQ(endsOf([&] { return std::make_shared<FadeOutProcess>(1, image, 0.5f); }), Ends(0, 0.5f));
}

TEST_F(Processes, DelayedFadesAndEasesHoldStillThenRunAndEndOnce) {
    SpriteRenderer& sprite = SceneObject::Create("Sprite").Add<SpriteRenderer>();
    sprite.color.a = 1;
    int ends = 0;
    auto fade = std::make_shared<SpriteFadeProcess>();
    fade->SetInfo(sprite, 0, 1, 0.5f, [&] { ++ends; });
    auto ease = std::make_shared<Vector3InterpolateProcess>();
    ease->SetInfo(Vec3{0}, Vec3{10, 0, 0}, 1, 0.5f, {}, [&] { ++ends; });
    manager.LaunchProcess(fade);
    manager.LaunchProcess(ease);

    // Still inside the wait of 0.5, so neither value may have moved.
    Step(0.4f);
    EXPECT_EQ(sprite.color.a, 1) << "still waiting";
    EXPECT_EQ(ease->Value(), Vec3{0});
    // One second in total is half a second into the run, so alpha is near 0.5 and x near 5. The
    // tolerances leave room for a frame more or less.
    Step(0.6f);
    EXPECT_NEAR(sprite.color.a, 0.5f, 0.05f);
    EXPECT_NEAR(ease->Value().x, 5, 0.5f);
    Step(0.6f);
    EXPECT_EQ(sprite.color.a, 0);
    EXPECT_EQ(ease->Value(), (Vec3{10, 0, 0}));
    // Both callbacks share this counter, so a process that ended twice would push it above 2.
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(manager.Count(), 0);
}
