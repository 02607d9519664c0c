#include "play/ProvingGround.h"
#include "support/PlayTest.h"

namespace {

TEST_F(ProvingGroundTest, ThePilotWalksTheCourseToTheWinPanel) {
    Do("enter Skyvault");
    Do("autoplay win 120");
    EXPECT_THAT(Controls(), testing::Contains("WinPanel.NoThankButton"));
}

} // namespace
