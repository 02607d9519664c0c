/*
 * Pins down the signs and ranges of the angle helpers that other code relies on.
 */
#include "support/EngineTest.h"

TEST(Math, PositivePitchLooksDownAndPositiveYawTurnsRight) {
    EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, kDown));
    EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
    // Equally far right and down: yaw 90, pitch 45.
    EXPECT_TRUE(Near(LookRotation({1, -1, 0}) * kForward, Euler(45, 90, 0) * kForward));
    EXPECT_TRUE(Near(LookRotation(kDown) * kForward, kDown));
}

TEST(Math, EulerAnglesAreReadBackFrom0To360) {
    // Negative angles wrap, so -30 reads as 330, and 360 reads as 0.
    const std::pair<Vec3, Vec3> cases[] = {
        {{30, 200, 10}, {30, 200, 10}}, {{-30, -90, 0}, {330, 270, 0}}, {{90, 40, 0}, {90, 40, 0}}, {{0, 360, 0}, {}}};
    for (const auto& [given, read] : cases) EXPECT_TRUE(Near(ToEuler(Euler(given)), read, 0.05f));
}
