/*
 * Checks the way back to the home screen and the loader behind it. The tests enter the practice
 * mode, put the player in a bad state or under an object of the mode's scene, and then leave
 * through the settings panel or by unloading the scene. ExpectPlayerAtHome holds the state that
 * both ways must end in.
 */
#include "engine/base/Time.h"
#include "engine/ui/Image.h"
#include "game/hub/HomeStage.h"
#include "game/hub/LoadingInGame.h"
#include "game/hub/SettingPanel.h"
#include "support/PracticeMode.h"

namespace {

using testing::Contains;
using testing::Not;

using ReturnHomeTest = PracticeTest;

// A failed ASSERT leaves only this helper, so the caller goes on with its own checks.
void ExpectPlayerAtHome() {
    Player* player = Game::FindPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Object().Parent(), nullptr);
    // With no parent and the Hub as its scene, the player no longer depends on the scene of the
    // mode that was left.
    EXPECT_EQ(player->Object().GetScene().Name(), "Hub");
    EXPECT_TRUE(player->Object().IsActive());
    EXPECT_TRUE(player->playerTrans->IsActive());
    EXPECT_FALSE(player->IsDie());
    EXPECT_FALSE(player->isCannotMove);
    EXPECT_FALSE(player->rb->IsKinematic());
    EXPECT_EQ(Time::Scale(), 1);
}

// Whatever the mode did to the player, the home screen gets it back whole.
TEST_F(ReturnHomeTest, GoingHomeLeavesThePlayerAliveFreeVisibleAndTimeRunning) {
    Enter();
    Player& player = Game::Player();
    // The lift belongs to the mode, so a player still hanging from it would be destroyed along
    // with it.
    player.Object().SetParent(PracticeController::Instance->lift.Get());
    player.Die(PopupType::None);
    player.isCannotMove = true;
    player.rb->SetKinematic(true);
    player.playerTrans->SetActive(false);
    player.Object().SetActive(false);
    // Stopped time must hold up neither the settings panel nor the way home.
    Time::SetScale(0);

    Game::Ui().SettingPanel->SetInfo();
    Do("until SettingPanel.OnHome 2 \n tap SettingPanel.OnHome \n wait 2");
    ExpectPlayerAtHome();
    EXPECT_THAT(State()["scenes"].AsList<std::string>(), testing::ElementsAre("Hub"));
    EXPECT_LT(Distance(player.Position(), Scenes::FindFirst<HomeStage>()->pedestal->Position()), 0.05f);
}

// A level that reloads itself, for one, unloads its scene under the player's feet.
TEST_F(ReturnHomeTest, ThePlayerOutlivesTheSceneThatItStoodIn) {
    Enter();
    Game::Player().Object().SetParent(PracticeController::Instance->lift.Get());
    Game::Ui().LoadingInGame->UnloadScene(PracticeController::kScene);
    Do("wait 1");
    ExpectPlayerAtHome();
    Do("wait 0.5");
    EXPECT_FALSE(PracticeController::Instance);
}

TEST_F(ReturnHomeTest, ALoadOrUnloadWithNothingToDoEndsAndHidesThePanel) {
    Do("wait 6");
    LoadingInGame& loader = *Game::Ui().LoadingInGame;
    // The count before the calls is the measure for afterwards: a request with nothing to do must
    // leave no sequence waiting.
    const int sequences = State()["sequences"].As<int>();
    int called = 0;
    loader.LoadScene(99, [&](SceneOperation&) { ++called; });
    loader.LoadScene("Nowhere", [&](SceneOperation&) { ++called; });
    // The scene is not loaded yet, so the callback stays silent here. The same call further down,
    // after a real load, does call back.
    loader.UnloadScene("Practice", [&] { ++called; });
    loader.UnloadScene(PracticeController::kScene);
    Do("wait 0.5");
    EXPECT_FALSE(loader.IsVisible());
    EXPECT_EQ(called, 0);
    EXPECT_EQ(State()["sequences"].As<int>(), sequences);

    // A real load calls back once it is done, and the panel goes half a second later.
    loader.LoadScene(PracticeController::kScene, [&](SceneOperation& operation) {
        EXPECT_TRUE(operation.isDone);
        ++called;
    });
    Do("wait 0.2");
    EXPECT_EQ(called, 1);
    // At 0.2 seconds the load has already called back while the panel still stands. Another 0.5
    // brings it to 0.7, past the half second that it lingers.
    EXPECT_TRUE(loader.IsVisible());
    EXPECT_LT(loader.loadingBar->fillAmount, 1);
    Do("wait 0.5");
    EXPECT_FALSE(loader.IsVisible());
    loader.UnloadScene("Practice", [&] { ++called; });
    Do("wait 0.5");
    // One call came from the load and one from the unload, and the four idle requests added none.
    EXPECT_EQ(called, 2);
    EXPECT_THAT(State()["scenes"].AsList<std::string>(), testing::ElementsAre("Hub"));
}

} // namespace
