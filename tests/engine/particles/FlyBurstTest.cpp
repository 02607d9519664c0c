/*
 * Plays two bursts half a second apart while the time scale is 0, hides their object and counts
 * the callbacks.
 */
#include "engine/particles/FlyBurst.h"

#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

using Fly = EngineTest;

TEST_F(Fly, EachBurstReportsItsArrivalOnceEvenIfTimeStopsAndItIsHidden) {
    FlyBurst& burst = Rect::Create(Spawn<Canvas>().Object(), "Coins").Object().Add<FlyBurst>();
    int first = 0, second = 0;
    Time::SetScale(0);
    burst.Play(*engine, [&] { ++first; });
    Run(0.5f);
    burst.Play(*engine, [&] { ++second; });
    burst.Object().SetActive(false);
    Run(FlyBurst::kArrivalSeconds - 0.1f);
    // The first burst is now 0.4 seconds past its arrival, the second 0.1 seconds short of it.
    EXPECT_EQ(std::pair(first, second), std::pair(1, 0));
    Run(3);
    EXPECT_EQ(std::pair(first, second), std::pair(1, 1));
}
