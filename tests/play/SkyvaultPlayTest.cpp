// Skyvault from its card, played by its pilot: the whole course to the win and home, and a death and back.

#include "game/manager/Game.h"
#include "game/player/Player.h"
#include "game/profiles/PlayerProfile.h"
#include "modes/skyvault/SkyvaultController.h"
#include "modes/skyvault/SkyvaultStageManager.h"
#include "support/EngineTest.h"
#include "support/PlayTest.h"

namespace {

using testing::Contains;
using testing::Not;

using SkyvaultPlay = PlayTest;

TEST_F(SkyvaultPlay, ThePilotRunsTheWholeCourseFromTheFirstCheckpointToTheRewardAndHome) {
    Do("enter Skyvault");
    EXPECT_EQ(SkyvaultStageManager::Instance->CurrentStageIndex, 0);
    Do("autoplay win 900");
    EXPECT_EQ(Game::Profile().SkyvaultProfile.Level, 30);
    const int gold = State()["gold"].As<int>();
    // Thirty checkpoints at 50 each make 1500, which is a lower bound here. The exact sum is kept,
    // so that the panel's reward can be measured as a difference.
    EXPECT_GE(gold, 30 * 50) << "every checkpoint paid";
    EXPECT_EQ(Heard("check_point_complete"), 30);
    EXPECT_EQ(Heard("AdsReward_Displayed"), 0) << "played, not skipped nor boosted";
    Do("tap WinPanel.NoThankButton\nwait 3");
    // The final reward comes on top of the checkpoints' gold and only after the panel is answered:
    // 1500 would become 2500.
    EXPECT_EQ(State()["gold"].As<int>(), gold + 1000);
    EXPECT_TRUE(SkyvaultController::Instance->IsPlaying());
    Do("home");
    const ContentNode home = State();
    EXPECT_EQ(home["gameType"].As<std::string>(), "None");
    EXPECT_THAT(home["scenes"].AsList<std::string>(), Not(Contains("Skyvault")));
    EXPECT_THAT(Controls(), Contains("HomeItem.OnSelect:Skyvault"));
    EXPECT_EQ(State()["faults"].As<int>(), 0);
}

TEST_F(SkyvaultPlay, ADeathSendsThePlayerBackToTheCheckpointToPlayOn) {
    Do("enter Skyvault");
    const Vec3 start = PlayerPosition();
    // Unlike the park's pilot, which leaves the player dead, this run ends with the player alive
    // again. CountDie is therefore what proves that there was a death, and the position that the
    // player was sent back.
    Do("autoplay lose 30");
    EXPECT_FALSE(PlayerState()["dead"].As<bool>());
    EXPECT_TRUE(Near(PlayerPosition(), start, 0.3f));
    EXPECT_EQ(SkyvaultController::Instance->CountDie, 1);
    // And on into the course.
    Do("stick 0 1\nwait 1\nstick 0 0");
    // Shows that the stick moves the player again after the return.
    EXPECT_GT(Distance(PlayerPosition(), start), 2);
    EXPECT_EQ(State()["faults"].As<int>(), 0);
}

} // namespace
