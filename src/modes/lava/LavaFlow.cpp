/*
 * Ties the lava mode to the hub's events. Selecting the mode opens the map vote, and the player's
 * later choices lead back to that vote, to the same map again or home. Each way out of a map first
 * stops the round through StopRound and then unloads the scene, because the round and its bots
 * live in that scene.
 */
#include "modes/lava/LavaFlow.h"

#include "engine/base/Content.h"
#include "game/data/GameConfig.h"
#include "game/hub/LoadingInGame.h"
#include "game/hub/LosePanel.h"
#include "game/manager/Game.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "modes/lava/LMConfig.h"
#include "modes/lava/LMEnemyManager.h"
#include "modes/lava/LMGameController.h"
#include "modes/lava/Lava.h"
#include "modes/lava/scenes/MapKit.h"
#include "modes/lava/scenes/Templates.h"
#include "modes/lava/ui/LMInGamePanel.h"
#include "modes/lava/ui/LMMapRandom.h"

namespace LavaMode {

namespace {

// Can be null, as when no round is on, so the callers test it.
LMGameController* Round() { return LMGameController::Instance.Get(); }

/// The map that the last vote chose.
std::string ChosenMap() { return LMConfig::SceneName(Game::Profile().LavaModeProfile.Level); }

/// Ends what the round still had coming: the lava, the end delays and the bots.
void StopRound() {
    if (LMGameController* round = Round()) {
        round->Lava().Stop();
        round->StopEndDelays();
        round->Enemies().DestroyAllEnemy();
    }
}

/// The round ends, its map goes, and a new vote opens.
void BackToTheVote() {
    StopRound();
    // The map's name is taken here, before the new vote can change Level, and the vote opens from
    // the callback.
    Game::Ui().LoadingInGame->UnloadScene(ChosenMap(), [] { Game::Ui()._lmRandomMap->SetInfo(); });
}

class LavaFlow final : public ModeFlow {
    void Load(GameManager& manager) override {
        manager.GameConfig->LMConfig = std::make_shared<LMConfig>(ContentNode::Load("tables/lava.json"));
        FillLavaTemplates(*manager.Pool);
        RegisterLavaMaps();
    }
    void BuildPanels(UIManager& ui) override {
        BuildLavaPanel(ui);
        BuildMapVotePanel(ui);
    }
    TexturePtr CardPicture() const override { return LavaCardPicture(); }

    void OnSelect() override { Game::Ui()._lmRandomMap->SetInfo(); }

    void OnHome() override {
        StopRound();
        Game::Ui().LmInGamePanel->HidePanel();
        Game::Ui().LoadingInGame->UnloadScene(ChosenMap());
        Game::Ui().LosePanel->Hide();
    }

    void OnSettingsClosed() override {
        if (LMGameController* round = Round()) round->Resume();
    }

    void OnWinContinued(int gold, bool) override {
        GameManager::Instance->AddGoldFx(gold);
        BackToTheVote();
    }

    void OnRetry() override {
        // Level is not changed here, so both calls below name the same map, which is loaded afresh
        // instead of being reset in place.
        StopRound();
        Game::Ui().LoadingInGame->UnloadScene(ChosenMap());
        Game::Ui().LoadingInGame->LoadScene(ChosenMap());
    }
    void OnSkip() override { BackToTheVote(); }
};

} // namespace

} // namespace LavaMode

std::unique_ptr<ModeFlow> MakeLavaFlow() { return std::make_unique<LavaMode::LavaFlow>(); }
