#include "play/ProvingGround.h"
#include "support/PlayTest.h"

namespace {

class ProvingGroundTest : public PlayTest {
protected:
    ProvingGroundTest() { settings.start = ProvingGround::Start; }
};

TEST_F(ProvingGroundTest, ThePilotWalksTheCourseToTheWinPanel) {
    Do("enter Skyvault");
    Do("autoplay win 120");
    EXPECT_THAT(Controls(), testing::Contains("WinPanel.NoThankButton"));
}

} // namespace
