/*
 * Runs FramePacer on a made-up clock and checks the waits and frame lengths it returns.
 */
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

namespace {

constexpr double kPeriod = 1.0 / 60;

TEST(FramePacerTest, UnevenWorkGivesEvenFramesAndAStallIsNotRacedAfter) {
    double now = 100;
    FramePacer pacer(now);
    const auto frameAfter = [&](double work, int rate = 60) {
        const FramePacer::Turn turn = pacer.Next(now += work, rate);
        now += turn.wait;
        return turn;
    };
    // The third work, 0.019, overruns its period of 0.0167, but the short one after it catches up:
    // four frames end after four periods.
    for (const double work : {0.002, 0.015, 0.019, 0.001}) EXPECT_NEAR(frameAfter(work).length, kPeriod, 1e-9);
    EXPECT_NEAR(now, 100 + 4 * kPeriod, 1e-9);

    EXPECT_NEAR(frameAfter(0.5).length, 0.5, 1e-9);
    // The schedule starts anew where the stall ended, so this wait is not shortened.
    EXPECT_NEAR(frameAfter(0.001).wait, kPeriod - 0.001, 1e-9);

    const FramePacer::Turn uncapped = frameAfter(0.003, 0);
    EXPECT_EQ(uncapped.wait, 0);
    EXPECT_NEAR(uncapped.length, 0.003, 1e-9);
}

} // namespace
