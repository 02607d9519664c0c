/*
 * Connects the hub's events to the round. Load must come first, since it makes the config and
 * registers the arenas that the other steps use; selecting the mode then loads the arena for the
 * current level. Settings, revive and home go to the running round if there is one, while winning,
 * retrying and declining a revive all lead to ReloadArena.
 */
#include "modes/toilet_war/ToiletWarFlow.h"

#include "engine/base/Content.h"
#include "game/data/GameConfig.h"
#include "game/hub/LoadingInGame.h"
#include "game/hub/WinPanel.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "modes/toilet_war/TWConfig.h"
#include "modes/toilet_war/ToiletWarController.h"
#include "modes/toilet_war/scenes/ArenaKit.h"
#include "modes/toilet_war/scenes/Templates.h"
#include "modes/toilet_war/ui/ToiletWarPanel.h"

namespace {

ToiletWarController* Round() { return ToiletWarController::Instance.Get(); }

/// Leaves the arena that is loaded and enters it, or the next one, afresh.
void ReloadArena() {
    LoadingInGame& loader = *Game::Ui().LoadingInGame;
    // The arena to leave is named by the round itself, the one to enter by the level, which has
    // already risen after a win. With no round there is nothing to unload.
    if (const ToiletWarController* round = Round()) loader.UnloadScene(round->NameCurrentScene());
    loader.LoadScene(Game::Config().twConfig->GetSceneByLevel());
}

class ToiletWarFlow final : public ModeFlow {
    void Load(GameManager& manager) override {
        auto config = std::make_shared<TWConfig>(ContentNode::Load("tables/toilet_war.json"));
        // The templates are filled through a reference to the config, so this comes before the
        // pointer is moved away.
        FillToiletWarTemplates(*manager.Pool, *config);
        manager.GameConfig->twConfig = std::move(config);
        RegisterToiletWarArenas();
    }
    void BuildPanels(UIManager& ui) override { BuildToiletWarPanel(ui); }
    void EquipPlayer(Player& player) override { AddCameramanPoints(player); }
    TexturePtr CardPicture() const override { return ToiletWarCardPicture(); }

    void OnSelect() override { Game::Ui().LoadingInGame->LoadScene(Game::Config().twConfig->GetSceneByLevel()); }

    void OnHome() override {
        if (ToiletWarController* round = Round()) {
            // Pooled bots and boxes go back while the round still exists and its lists can name
            // them; the scene is unloaded after that.
            round->DestroyAllBot();
            Game::Ui().LoadingInGame->UnloadScene(round->NameCurrentScene());
        }
        Game::Ui().ToiletWarPanel->Hide();
    }

    void OnSettingsOpened() override {
        if (ToiletWarController* round = Round()) round->Pause();
    }
    void OnSettingsClosed() override {
        if (ToiletWarController* round = Round()) round->Resume();
    }

    void OnWinContinued(int gold, bool) override {
        GameManager::Instance->AddGoldFx(gold);
        Game::Ui().WinPanel->TWNewGame();
    }
    void OnRetry() override { ReloadArena(); }
    void OnRevive() override {
        if (ToiletWarController* round = Round()) round->Revive();
    }
    void OnReviveDeclined() override { ReloadArena(); }
};

} // namespace

void WinPanel::TWNewGame() { ReloadArena(); }

std::unique_ptr<ModeFlow> MakeToiletWarFlow() { return std::make_unique<ToiletWarFlow>(); }
