// A small mode of one floor and a lift, on which the hub's screens and the way home can be tried before
// the real modes stand. It takes the place of Hide and Seek, which the rating prompt passes over.
#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "game/hub/LoadingInGame.h"
#include "game/manager/GameBase.h"
#include "game/manager/GameController.h"
#include "game/manager/GameManager.h"
#include "game/manager/ModeFlow.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "support/PlayTest.h"

class PracticeController final : public GameBase<PracticeController> {
public:
    static constexpr SingletonAttribute kSingleton{"PracticeController", false};
    static constexpr int kScene = 90;

    PracticeController() : GameBase(GameType::HideAndSeek) {}

    Ref<SceneObject> lift;

private:
    void Init() override {
        GameBase::Init();
        GameController::Instance->indexScene = kScene;
        Player& player = Game::Player();
        player.PlaceAt({0, 0, 0}, 0);
        player.SetInfo();
    }
};

/// What the hub asked of the mode.
struct PracticeFlow final : ModeFlow {
    void OnSelect() override { Game::Ui().LoadingInGame->LoadScene(PracticeController::kScene); }
    void OnHome() override { Game::Ui().LoadingInGame->UnloadScene(GameController::Instance->indexScene); }
    void OnWinContinued(int gold, bool doubled) override {
        if (doubled) return Game::Profile().AddGold(gold);
        GameManager::Instance->AddGoldFx(gold, *PracticeController::Instance, [this] { ++nextLevels; });
    }
    void OnRetry() override {
        Game::Ui().LoadingInGame->UnloadScene(PracticeController::kScene).LoadScene(PracticeController::kScene);
    }
    void OnRevive() override { ++revives; }
    void OnReviveDeclined() override { ++declines; }

    int nextLevels = 0, revives = 0, declines = 0;
};

inline void BuildPracticeScene(SceneObject& root) {
    auto& controller = root.AddChild("PracticeController").Add<PracticeController>();
    root.AddChild("Floor").Add<BoxCollider>(Vec3{30, 1, 30}, Vec3{0, -0.5f, 0});
    controller.lift = root.AddChild("Lift", {4, 0, 0});
}

/// The whole game, with the practice mode behind the Hide and Seek card.
class PracticeTest : public PlayTest {
protected:
    static constexpr const char* kCard = "HomeItem.OnSelect:HideAndSeek";

    PracticeTest() {
        settings.start = [this] {
            StartGame();
            auto flow = std::make_unique<PracticeFlow>();
            practice = flow.get();
            Modes::Register(GameType::HideAndSeek, std::move(flow));
            Scenes::Register({PracticeController::kScene, "Practice", BuildPracticeScene});
        };
    }

    /// Boots, and taps the card; the mode's scene is then loaded and the panel gone.
    void Enter() {
        Do(fmt::format("until {} 20 \n tap {} \n wait 2.5", kCard, kCard));
        ASSERT_TRUE(PracticeController::Instance);
    }
    bool IsShowing(const std::string& control) { return std::ranges::count(Controls(), control) > 0; }

    PracticeFlow* practice = nullptr;
};
