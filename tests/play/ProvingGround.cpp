/*
 * Builds a small park out of scenery pieces and runs it as a game mode, with a controller, a HUD
 * flow and a pilot of its own. Start registers the flow and the scene once the game has started,
 * while the fixture registers the pilot in its constructor and puts the earlier one back in its
 * destructor. Selecting the mode loads the scene through Build, which adds the controller to the
 * root. The controller places the player, and on a win event ends the game and fills the panel
 * that the pilot waits for.
 */
#include "play/ProvingGround.h"

#include "app/App.h"
#include "engine/scene/Scenes.h"
#include "framework/core/EventManager.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/GameConfig.h"
#include "game/data/SceneIndex.h"
#include "game/hub/LoadingInGame.h"
#include "game/hub/WinPanel.h"
#include "game/manager/Game.h"
#include "game/manager/GameBase.h"
#include "game/manager/ModeFlow.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/scenery/Course.h"
#include "game/scenery/FallCatcher.h"
#include "game/scenery/Route.h"
#include "game/ui/Hud.h"
#include "game/ui/InGameBase.h"
#include "game/ui/Panels.h"
#include "playtest/Pilot.h"
#include "playtest/Steering.h"

namespace {

constexpr int kWinGold = 25;

class ParkController final : public GameBase<ParkController> {
public:
    ParkController() : GameBase(ProvingGround::kMode) {}

private:
    void OnStart() override {
        Player& player = Game::Player();
        Game::Config().playerConfigCollection.SetPlayerConfig(GameType, player);
        player.SetInfo();
        // The scene must hold a spawn point, as the pointer is used at once. Of its rotation only
        // the turn about y reaches the player.
        const SceneObject* spawn = FindSpawnPoint(Object());
        player.PlaceAt(spawn->Position(), spawn->EulerAngles().y);
        FollowPlayer::Instance->SetInfo();
        LoadGame();
        EventManager::Instance().AddListener(*this, &ParkController::OnWin);
    }
    // The registration made in OnStart names this object, so it has to end before the object does,
    // which is when the scene is unloaded.
    void OnDestroy() override { EventManager::Instance().RemoveListener(*this, &ParkController::OnWin); }
    void OnWin(const GameWinEvent&) {
        EndGame(true);
        Game::Ui().WinPanel->SetInfo(GameType, kWinGold);
    }
};

/// The buttons that every mode's HUD has.
class ParkHud final : public InGameBase {
public:
    void OnJump() { Game::Player().playerMove->Jump(); }
};

class ParkFlow final : public ModeFlow {
    void BuildPanels(UIManager& ui) override {
        hud = AddHudPanel<ParkHud>(ui, "ParkHud");
        SceneObject& edges = AddSafeArea(*hud);
        AddSettingsButton(edges, {"ParkHud.OnSetting", *hud, &ParkHud::OnSetting});
        AddJumpButton(edges, {"ParkHud.OnJump", *hud, &ParkHud::OnJump});
    }
    void OnSelect() override {
        // The HUD appears only in the callback, once the park is loaded. The callback holds this
        // flow, which therefore has to outlive the loading.
        Game::Ui().LoadingInGame->LoadScene(SceneIndex::Skyvault, [this](SceneOperation&) { hud->Show(); });
    }
    void OnHome() override {
        hud->Hide();
        Game::Ui().LoadingInGame->UnloadScene(SceneIndex::Skyvault);
    }

    // Set by BuildPanels, which must have run before OnSelect or OnHome uses it.
    Ref<ParkHud> hud;
};

class ParkPilot final : public Pilot {
    void Win(Steering& steer) override {
        const PilotRoute& route = *Scenes::FindFirst<PilotRoute>();
        // The controls go when the round is decided.
        const auto isOver = [&] { return !steer.Character().playerMove->useJoystick; };
        // Each try starts from the step nearest to where the player now stands, so a walk that was
        // broken off resumes there and not at the beginning. The loop has no limit of its own: it
        // ends when the route is done or the controls are gone.
        while (!steer.FollowRoute(route, Steering::NearestStep(route, steer.Character().Position())) && !isOver()) {
            steer.Wait(0.5f);
        }
        steer.WaitForControlEnding("WinPanel.NoThankButton", 10);
    }
    void Lose(Steering& steer) override {
        // The result of the walk is not looked at, since the death that is wanted can cut it
        // short; what counts is isDie in the wait that follows.
        steer.WalkTo(ProvingGround::kTrap + kForward);
        steer.WaitFor([&] { return steer.Character().isDie; }, "the trap did not kill", 5);
    }
};

void AddTestSpots(SceneObject& root) {
    using namespace ProvingGround;
    // A little proud of the grass, which would otherwise show through.
    Lava(root, {.at = kLava + kUp * 0.03f, .size = {6, 1, 6}});
    // The two positions are 6 apart along z, the same as a pool's depth, so the pools touch
    // without overlapping. Changing either size or spot opens a gap or an overlap.
    Lava(root, {.at = kLavaBeside + kUp * 0.03f, .size = {6, 1, 6}});
    Kerb(root, {.at = kKerb, .size = {4, 0.3f, 2}, .color = Paint::Sand});
    Ramp(root, {.at = kSlope, .size = {4, 2, 4}, .color = Paint::Sand});
    Ladder(root, {.at = kLadderFoot, .height = kLadderHeight});
    // Half the wall's depth of 3 is 1.5, so its near face stands 0.12 behind the ladder's foot:
    // the middle is at z = -8 + 1.62 = -6.38, the faces at -7.88 and -4.88. The camera test stands
    // the player at -4.5, just off the far face.
    Wall(root, {.at = kLadderFoot + Vec3{0, 0, 0.12f + 1.5f}, .size = {4, kLadderHeight, 3}, .color = Paint::Brick});
    Zone(root, Tag::Trap, {.at = kTrap, .size = {3, 1, 3}, .color = Paint::Danger});
    Zone(root, Tag::GroundDie, {.at = kGroundDie, .size = {3, 1, 3}, .color = Paint::Toy});
    // The four props stand at x = 16, 22, 28 and 34, all at z = -50.
    for (std::size_t i = 0; i < std::size(kProps); ++i) {
        Prop(root, kProps[i].model, kPropRow + Vec3{kPropSpacing * float(i), 0, 0});
    }
}

void Dressing(SceneObject& root) {
    // Trees alternate between the two sides, at three distances from the middle line, and go 9
    // further along z each time. For i = 4 the side is -1 and i % 3 is 1, which gives a "tree" at
    // x = -33, z = 16, turned by 160.
    for (int i = 0; i < 8; ++i) {
        const float side = i % 2 == 0 ? -1 : 1;
        Dress(root, i % 3 == 0 ? "pine" : "tree", {side * (30 + float(i % 3) * 3), 0, float(i) * 9 - 20},
              float(i) * 40);
    }
    Dress(root, "windmill", {-30, 0, 40}, 200, 1.5f);
    Dress(root, "balloon", {24, 9, 30});
    Dress(root, "cloud", {-10, 16, 50}, 0, 2);
    Dress(root, "cloud", {18, 20, 70}, 30, 2.5f);
    for (int i = 0; i < 6; ++i) Dress(root, "fence", {-39 + float(i) * 3, 0, -39.5f});
    Prop(root, "boulder", {22, 0, -22}, 20);
    Dress(root, "rock", {-6, 0, -6});
    Dress(root, "bush", {5, 0, -4});
    Dress(root, "bush", {-4, 0, 5}, 90);
}

} // namespace

void ProvingGround::Build(SceneObject& root) {
    root.Add<ParkController>();
    Ground(root, {.at = {0, 0, 0}, .size = {80, 1, 160}, .color = Paint::Grass});
    Border(root, {0, 0, 0}, {80, 20, 160});
    KillFloor(root, {0, -20, 0}, {400, 400});

    Course course(root, kSpawn + Vec3{0, 1, 0});
    course.Walk(6).Checkpoint();
    course.Hops({.count = 3, .gap = 2.5f, .rise = 0.5f});
    course.Walk(3).Stairs(4).Ladder(3).Walk(3);
    course.Ferry({.distance = 9, .seconds = 2.5f});
    course.Ramp(5, 1).Checkpoint().Finish();
    course.Beside("tree", {-5, -1, -3}).Beside("bush", {4, -1, -8});
    // Below the hops and the ferry, a fall is a fall.
    Zone(root, Tag::Trap, {.at = {0, 0, 20}, .size = {6, 0.5f, 60}, .color = Paint::Danger});

    AddTestSpots(root);
    Dressing(root);
    // Comes last so that every piece added to the root above is there when the navigation is
    // baked.
    BakeNavigation(root, {.cellSize = 0.3f});
}

void ProvingGround::Start() {
    // Over the game's own, which it stands in for until the game starts again; the hub that offers it is
    // built on a later frame.
    StartGame();
    Modes::Register(kMode, std::make_unique<ParkFlow>());
    Scenes::Register({SceneIndex::Skyvault, "ProvingGround", Build});
}

// Register hands back the maker that was there before, which is kept for the destructor. The start
// function has to be in the settings before the game is first run.
ProvingGroundTest::ProvingGroundTest()
    : replacedPilot(Pilots::Register(ProvingGround::kMode,
                                     []() -> std::unique_ptr<Pilot> { return std::make_unique<ParkPilot>(); })) {
    settings.start = ProvingGround::Start;
}

// Pilots are registered for the whole process and not for one game, so without this a later test
// of the same mode would be played by ParkPilot.
ProvingGroundTest::~ProvingGroundTest() { Pilots::Register(ProvingGround::kMode, replacedPilot); }

Player& ProvingGroundTest::EnterPark() {
    Enter(ProvingGround::kMode);
    return Game::Player();
}
