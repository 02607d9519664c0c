/*
 * Sends pointer, key and focus changes and checks what the game gets to see of them. What is sent
 * between frames comes out in the next one, so each test sends first, then runs frames and only
 * then asks. Key presses are counted per frame and per physics step, as the two run at different
 * rates.
 */
#include "engine/platform/Input.h"

#include "engine/platform/Device.h"
#include "support/EngineTest.h"

namespace {

using enum PointerPhase;
using testing::ElementsAre;
using testing::Pair;

class InputTest : public EngineTest {
protected:
    static std::vector<std::pair<PointerPhase, int>> Events() {
        std::vector<std::pair<PointerPhase, int>> events;
        for (const PointerEvent& event : Input::PointerEvents()) events.emplace_back(event.phase, event.id);
        return events;
    }
};

struct PressCounter : Component {
    void OnPhysicsStep() override { inSteps += Input::WasKeyPressed(Key::Space); }
    void OnUpdate() override { inFrames += Input::WasKeyPressed(Key::Space); }
    int inSteps = 0;
    int inFrames = 0;
};

TEST_F(InputTest, TwoPointersMoveApartAndAQuickTapIsNotLost) {
    Input::SendPointer(Move, Input::kMouseId, {5, 6});
    Input::SendPointer(Down, 0, {10, 10});
    Input::SendPointer(Down, 1, {500, 10});
    Input::SendPointer(Up, 7, {0, 0});
    Frames(1);
    // Pointer 7 was never down, so its Up gives no event. The mouse's move gives none either, but
    // still sets its position.
    EXPECT_THAT(Events(), ElementsAre(Pair(Down, 0), Pair(Down, 1)));
    EXPECT_EQ(Input::MousePosition(), Vec2(5, 6));

    Input::SendPointer(Move, 1, {510, 10});
    Input::SendPointer(Down, 2, {0, 0});
    Input::SendPointer(Up, 2, {0, 0});
    Input::SendPointer(Move, 1, {530, 15});
    Frames(1);
    EXPECT_THAT(Events(), ElementsAre(Pair(Move, 1), Pair(Down, 2), Pair(Up, 2), Pair(Move, 1)));
    EXPECT_TRUE(Input::AnyPointerPressed());
    // Pointer 2 went down and up within this frame: both events are kept, but it no longer counts
    // as a pointer.
    ASSERT_EQ(Input::Pointers().size(), 2u);
    EXPECT_EQ(Input::FindPointer(0)->delta, Vec2(0, 0));
    // Both moves of the frame add up: 530 - 500 = 30 and 15 - 10 = 5.
    EXPECT_EQ(Input::FindPointer(1)->delta, Vec2(30, 5));

    Frames(1);
    EXPECT_FALSE(Input::AnyPointerPressed());
    EXPECT_EQ(Input::FindPointer(1)->delta, Vec2(0, 0));
}

TEST_F(InputTest, APressIsSeenByOneFrameAndOnePhysicsStepAtAnyFrameRate) {
    for (const float frame : {0.004f, kFrame, 0.09f}) {
        const PressCounter& counter = Spawn<PressCounter>();
        Input::SendKey(Key::Space, true);
        Input::SendKey(Key::Space, false);
        // A frame of 0.004 may pass without a physics step, so the press has to wait for one; in a
        // frame of 0.09 several steps can run, and just one may see it.
        for (int i = 0; i < 20; ++i) engine->Frame(frame);
        EXPECT_EQ(counter.inFrames, 1) << frame;
        EXPECT_EQ(counter.inSteps, 1) << frame;
    }
}

TEST_F(InputTest, APressWhileTimeStandsStillReachesNoLaterStep) {
    const PressCounter& counter = Spawn<PressCounter>();
    Time::SetScale(0);
    Input::SendKey(Key::Space, true);
    Frames(1);
    Time::SetScale(1);
    Frames(5);
    // The press belongs to the frozen frame and must not be saved up for the first step after it.
    EXPECT_EQ(counter.inSteps, 0);
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    Input::SendPointer(Down, 0, {10, 10});
    Input::SendKey(Key::W, true);
    Frames(1);
    EXPECT_TRUE(Input::IsKeyHeld(Key::W));

    Device::SetFocus(false);
    Input::SendPointer(Up, 0, {10, 10});
    Frames(1);
    // Losing focus has already cancelled pointer 0, so the Up sent afterwards adds nothing.
    EXPECT_THAT(Events(), ElementsAre(Pair(Cancel, 0)));
    EXPECT_FALSE(Input::IsKeyHeld(Key::W));
    EXPECT_TRUE(Input::WasKeyReleased(Key::W));
}

} // namespace
