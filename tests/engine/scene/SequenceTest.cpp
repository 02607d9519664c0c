/*
 * Drives coroutines through timed waits and checks when they resume, on which clock they count and
 * what ends them. Stepper counts in steps how far its sequences got, and nested sequences let a
 * test see waits and exceptions pass from the inner to the outer one. The handle returned by
 * StartSequence turns false once its sequence has ended.
 */
#include "support/EngineTest.h"

namespace {

struct Stepper : Component {
    Sequence Step(Wait wait) {
        co_await wait;
        ++steps;
    }
    Sequence Walk() {
        ++steps;
        co_await Step(Wait{1});
        co_await Until([&] { return go; });
        co_await DelayedCall(0.5f, [] {});
        ++steps;
    }
    Sequence Vanish() {
        Object().SetActive(false).SetActive(true);
        ++steps;
        co_await Step(NextFrame);
    }
    Sequence Trip() {
        co_await NextFrame;
        throw std::runtime_error("tripped");
    }
    Sequence TripInside() {
        co_await Trip();
        ++steps;
    }

    int steps = 0;
    bool go = false;
};

using Sequences = EngineTest;

} // namespace

TEST_F(Sequences, RunAtOnceToTheFirstWaitAndThenAsTheirWaitsEnd) {
    Stepper& stepper = Spawn<Stepper>();
    const SequenceHandle walk = stepper.StartSequence(stepper.Walk());
    // The frames are a sixtieth of a second long, so a wait of 1 second ends in the 60th and not
    // before.
    Frames(59);
    EXPECT_EQ(stepper.steps, 1);
    Frames(1);
    EXPECT_EQ(stepper.steps, 2);
    Run(1);
    stepper.go = true;
    Run(0.4f);
    EXPECT_TRUE(walk);
    Run(0.2f);
    EXPECT_EQ(stepper.steps, 3);
    EXPECT_FALSE(walk);
}

TEST_F(Sequences, CountTheClockTheyName) {
    Stepper &game = Spawn<Stepper>(), &real = Spawn<Stepper>();
    game.StartSequence(game.Step({0.5f}));
    real.StartSequence(real.Step({0.5f, Clock::Real}));
    Time::SetScale(0);
    engine->SetSuspended(true);
    Run(1);
    engine->SetSuspended(false);
    // The suspended second does not count on the real clock: 0.4 is still short of 0.5, and 0.6 is
    // past it.
    Run(0.4f);
    EXPECT_EQ(real.steps, 0);
    Run(0.2f);
    EXPECT_EQ(real.steps, 1);
    EXPECT_EQ(game.steps, 0);
}

TEST_F(Sequences, EndWithTheirOwnerOrWithTheObjectTheyAreAMemberOf) {
    Stepper &owner = Spawn<Stepper>(), &lender = Spawn<Stepper>();
    owner.StartSequence(owner.Vanish());
    // The owner runs this one, but its body uses the lender's members, so it has to end when the
    // lender dies.
    const SequenceHandle borrowed = owner.StartSequence(lender.Step({1}));
    lender.Object().Destroy();
    Frames(2);
    EXPECT_FALSE(borrowed);
    Run(2);
    // Vanish counted once and then ended at its wait, although its object was active again by
    // then.
    EXPECT_EQ(owner.steps, 1);
}

TEST_F(Sequences, AnExceptionEndsTheWholeSequenceAsOneFault) {
    Stepper& stepper = Spawn<Stepper>();
    stepper.StartSequence(stepper.TripInside());
    Frames(3);
    EXPECT_EQ(Faults::Count(), 1);
    EXPECT_EQ(stepper.steps, 0);
    Faults::Clear();
}
