// The commands that take a script into a mode and out again, and the pilot that plays it, on the park.
#include "play/ProvingGround.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Faults.h"
#include "engine/render/Camera.h"
#include "game/data/Tags.h"
#include "game/manager/Game.h"
#include "game/manager/ModeFlow.h"
#include "game/player/Player.h"
#include "playtest/Steering.h"
#include "support/EngineTest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

TEST_F(ProvingGroundTest, ThePilotWalksTheCourseToTheWinPanelTheSameWayEveryTime) {
    std::vector<float> finishes;
    for (int run = 0; run < 2; ++run) {
        Enter(ProvingGround::kMode);
        Do("autoplay win 120");
        WaitForControl("WinPanel.NoThankButton", 0);
        EXPECT_TRUE(WaitForText("YOU WIN!", 0));
        finishes.push_back(State()["time"].As<float>());
        Restart();
    }
    EXPECT_EQ(finishes[0], finishes[1]);
}

TEST_F(ProvingGroundTest, ThePilotLosesOnATrap) {
    Enter(ProvingGround::kMode);
    Do("autoplay lose 30");
    EXPECT_TRUE(PlayerState()["dead"].As<bool>());
}

TEST_F(ProvingGroundTest, EnterGoesThroughTheCardAndTheAdAndHomeComesBackFromInsideTheMode) {
    Do("ads manual");
    const ContentNode entered = Do("enter Skyvault");
    EXPECT_THAT(entered["scenes"].AsList<std::string>(), Contains("ProvingGround"));
    EXPECT_EQ(State()["gameType"].As<std::string>(), "Skyvault");
    EXPECT_THAT(Controls(), Contains("FloatingJoystick"));

    Do("teleport 3 4 5");
    EXPECT_TRUE(Near(PlayerPosition(), {3, 4, 5}, 0.05f));
    Do("home");
    const ContentNode home = State();
    EXPECT_EQ(home["gameType"].As<std::string>(), "None");
    EXPECT_THAT(home["scenes"].AsList<std::string>(), testing::Not(Contains("ProvingGround")));
    EXPECT_FALSE(home["player"]["dead"].As<bool>());
    EXPECT_THAT(Controls(), Contains("HomeItem.OnSelect:Skyvault"));

    // From the win panel, without the gold; and from a dead player with the settings already open.
    Do("enter Skyvault");
    Do("autoplay win 120");
    GoHome();
    EXPECT_EQ(State()["gameType"].As<std::string>(), "None");
    EXPECT_EQ(State()["gold"].As<int>(), 0);
    Do("enter Skyvault");
    Do("autoplay lose 30");
    Do("key Escape");
    Do("home");
    EXPECT_EQ(State()["gameType"].As<std::string>(), "None");

    // Entering from inside a mode goes home first, and comes back in by the card.
    Do("enter Skyvault");
    Do("teleport 3 4 5");
    Do("enter Skyvault");
    EXPECT_EQ(State()["gameType"].As<std::string>(), "Skyvault");
    EXPECT_GT(Distance(PlayerPosition(), {3, 4, 5}), 2);
}

TEST_F(ProvingGroundTest, ACameraPushedCloserThanThePlayerHidesItsModelSteadilyAndShowsItAgainInTheOpen) {
    Player& player = EnterPark();
    Steering steer(Running(), 30);
    steer.LookAlong({0, 0, 1});
    const auto hidden = [] { return (Camera::Main()->cullingMask & MaskOf(Layer::Player)) == 0; };
    const auto nearness = [&] { return Distance(Camera::Main()->Object().Position(), player.pointLookAt->Position()); };
    Do("wait 0.5");
    EXPECT_FALSE(hidden());
    EXPECT_GT(nearness(), 3);

    // With its back to the wall by the ladder, the camera has no room behind the player's head.
    Do("teleport 14 0 -4.5\nwait 1");
    EXPECT_LT(nearness(), 1);
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(hidden()) << "blinks after " << i << " looks";
        Do("wait 0.05");
    }
    Do("teleport -24 0 -20\nwait 1");
    EXPECT_FALSE(hidden());
    EXPECT_GT(nearness(), 3);
}

TEST_F(ProvingGroundTest, APlayerBelowEveryFloorForTenSecondsIsAFaultAndAShortDropIsNot) {
    EnterPark();
    // Far beyond the park and its kill floor, where nothing catches a fall; back in time, it is no hole.
    Do("teleport 900 0 900\nwait 6\nteleport 0 0 0\nwait 6");
    EXPECT_EQ(Faults::Count(), 0);
    Do("teleport 900 0 900\nwait 9");
    EXPECT_EQ(Faults::Count(), 0);
    Do("wait 2");
    ASSERT_EQ(Faults::Count(), 1);
    EXPECT_THAT(Faults::Messages().front(), HasSubstr("below the floor"));
    Do("wait 15");
    EXPECT_EQ(Faults::Count(), 1) << "one fall is one fault";
    Faults::Clear();
}

TEST_F(ProvingGroundTest, SteeringTurnsTheCameraAndRunsWhereItIsToldWhateverTheCameraDoes) {
    Enter(ProvingGround::kMode);
    Steering steer(Running(), 30);
    const Vec3 east{1, 0, 0};
    steer.LookAlong(east);
    EXPECT_GT(glm::dot(Normalized(Flat(Camera::Main()->Object().Forward())), east), 0.95f);
    steer.TurnCamera(-130);
    const Vec3 target = ProvingGround::kOpenSky;
    EXPECT_TRUE(steer.WalkTo(target));
    EXPECT_LT(Length(Flat(PlayerPosition() - target)), 0.5f);
}

TEST_F(ProvingGroundTest, ModesThatAreNotOfferedAndPilotsThatAreMissingFailClearly) {
    // The modes are offered once the game has started.
    Running();
    for (int type = int(GameType::Skyvault); type <= int(GameType::BikeMaster); ++type) {
        if (GameType(type) == ProvingGround::kMode || Modes::IsOffered(GameType(type))) continue;
        const std::string name(EnumName(GameType(type)));
        EXPECT_THAT(ErrorOf("enter " + name), HasSubstr(name + " is not offered yet"));
        break;
    }
    EXPECT_THAT(ErrorOf("enter Nowhere"), HasSubstr("is not one of"));
    EXPECT_THAT(ErrorOf("autoplay win 5"), HasSubstr("no mode is being played"));
    Do("home");
    EXPECT_THAT(Controls(), Contains("HomePanel.OnSetting"));
}

} // namespace
