/*
 * Waits for the home scene, grants gold by a debug command and checks that it survives a Kill.
 */
#include "support/PlayTest.h"

namespace {

using LaunchTest = PlayTest;

TEST_F(LaunchTest, TheGameReachesTheHubAndGoldOutlivesAKill) {
    Do("wait 10");
    EXPECT_THAT(State()["scenes"].AsList<std::string>(), testing::ElementsAre("Hub"));
    EXPECT_EQ(State()["gameType"].As<std::string>(), "None");
    EXPECT_EQ(State()["music"].As<std::string>(), "Home");

    const int gold = State()["gold"].As<int>();
    Do("debug AddGold");
    Kill();
    EXPECT_EQ(State()["gold"].As<int>(), gold + 100);
    // An unknown debug name is refused with an error that mentions AddGold.
    EXPECT_THAT(ErrorOf("debug Fly"), testing::HasSubstr("AddGold"));
}

} // namespace
